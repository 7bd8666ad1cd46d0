/*
 * Measures a physics step and a raycast over one shared scene. BuildScene places the boxes and
 * steps the world until the resting ones have settled, so both benchmarks start from the same
 * state. Circler then keeps 50 bodies awake by setting their velocity on every fixed step.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// Keeps its body circling so that it never sleeps.
struct Circler : Component {
  float phase = 0;
  void FixedUpdate() override {
    phase += 0.02f;
    // The speed stays 3 while the direction turns 0.02 radians a step, so a circle closes after
    // about 314 steps.
    gameObject().GetComponent<Rigidbody>()->SetVelocity({3 * std::cos(phase), 0, 3 * std::sin(phase)});
  }
};

GameObject* MakeBox(World& world, Vec3 position, Vec3 size) {
  GameObject* o = world.CreateObject("box");
  o->transform().SetPosition(position);
  o->AddComponent<BoxCollider>()->SetSize(size);
  return o;
}

// A shop-sized floor with 500 boxes resting on it and 50 sliding about.
void BuildScene(World& world) {
  MakeBox(world, {0, -0.5f, 0}, {60, 1, 60});
  for (int i = 0; i < 500; ++i)
    MakeBox(world, {-20 + (i % 25) * 1.2f, 0.2f, -20 + (i / 25) * 1.0f}, {0.4f, 0.4f, 0.4f})
        ->AddComponent<Rigidbody>();
  for (int i = 0; i < 50; ++i) {
    GameObject* o = MakeBox(world, {-20 + (i % 10) * 4.0f, 0.2f, 10 + (i / 10) * 3.0f}, {0.4f, 0.4f, 0.4f});
    o->AddComponent<Rigidbody>();
    // Different starting phases keep the circles out of step with one another.
    o->AddComponent<Circler>()->phase = static_cast<float>(i);
  }
  for (int i = 0; i < 150; ++i) world.Step(0.02f);  // let the resting boxes fall asleep
}

void BM_PhysicsStep500Resting50Moving(benchmark::State& state) {
  World world;
  BuildScene(world);
  for (auto _ : state) world.Step(0.02f);  // exactly one fixed step per frame
}
BENCHMARK(BM_PhysicsStep500Resting50Moving)->Unit(benchmark::kMicrosecond);

void BM_RaycastAcrossTheScene(benchmark::State& state) {
  World world;
  BuildScene(world);
  float x = 0;
  for (auto _ : state) {
    // The origin sweeps from -20 to just past 20, so successive rays differ.
    x = x > 20 ? -20 : x + 0.37f;
    // The ray drops 0.05 per unit forward: from 1.6 it would meet the floor 32 units on, at z = 7.
    benchmark::DoNotOptimize(Physics::Raycast({x, 1.6f, -25}, {0, -0.05f, 1}, 50));
  }
}
BENCHMARK(BM_RaycastAcrossTheScene)->Unit(benchmark::kMicrosecond);

}  // namespace
