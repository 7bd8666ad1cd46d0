/*
 * Builds physics scenes for the tests: the helpers create a named object in the world of
 * `TestWorld`, place it and give it a collider but no Rigidbody, so it stays fixed until a test
 * adds one. Tests advance time with `Steps`, in frames of 0.02 s, so 50 steps make one second.
 */
#pragma once
// A test world with helpers that build simple physics scenes.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

class PhysicsFixture : public TestWorld {
 protected:
  static constexpr float kStep = 0.02f;  // one fixed step per frame

  engine::GameObject* Box(const std::string& name, engine::Vec3 position, engine::Vec3 size,
                          const char* layer = "Default") {
    engine::GameObject* o = world().CreateObject(name);
    o->layer = engine::Layers::NameToLayer(layer);
    o->transform().SetPosition(position);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    return o;
  }
  engine::GameObject* Ball(const std::string& name, engine::Vec3 position, float radius) {
    engine::GameObject* o = world().CreateObject(name);
    o->transform().SetPosition(position);
    o->AddComponent<engine::SphereCollider>()->SetRadius(radius);
    return o;
  }
  // A floor whose top is at y = 0.
  engine::GameObject* Floor(float halfSize = 20) {
    // The centre sits half the thickness of 1 below zero, which puts the top at -0.5 + 0.5 = 0;
    // the default gives a 40 by 40 floor.
    return Box("Floor", {0, -0.5f, 0}, {2 * halfSize, 1, 2 * halfSize}, "Ground");
  }
  void Steps(int count) { StepFrames(count, kStep); }
};

inline void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float eps = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace testing_support
