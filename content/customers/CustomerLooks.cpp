#include "content/customers/CustomerLooks.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content {

using engine::Color;
using engine::Mat4;
using engine::Mesh;
using engine::Primitives;
using engine::Quat;
using engine::Vec3;

namespace {

using Hair = CustomerLook::Hair;
using Bottom = CustomerLook::Bottom;

Color C(unsigned rgb) { return Color::Hex(rgb); }

CustomerLook Man(unsigned skin, unsigned hair, unsigned top, unsigned bottom, unsigned shoes, Hair style,
                 Bottom bottomStyle, float height, bool thief = true) {
  return {true, C(skin), C(hair), C(top), C(bottom), C(shoes), style, bottomStyle, height, thief};
}
CustomerLook Woman(unsigned skin, unsigned hair, unsigned top, unsigned bottom, unsigned shoes, Hair style,
                   Bottom bottomStyle, float height, bool thief = true) {
  return {false, C(skin), C(hair), C(top), C(bottom), C(shoes), style, bottomStyle, height, thief};
}

void Put(Mesh& body, const Mesh& part, Vec3 at, Color color, Vec3 scale = Vec3::One(), Quat turn = {}) {
  body.Append(part, Mat4::TRS(at, turn, scale), color);
}

}  // namespace

const std::array<CustomerLook, kCustomerCount>& CustomerLooks() {
  static const std::array<CustomerLook, kCustomerCount> looks = {
      Man(0xF1C27D, 0x3B2A1A, 0x1E88E5, 0x37474F, 0x212121, Hair::Short, Bottom::Trousers, 1.02f),
      Woman(0xE0AC69, 0x6D4C41, 0xE91E63, 0x283593, 0xFFFFFF, Hair::Long, Bottom::Trousers, 0.96f),
      Man(0x8D5524, 0x111111, 0xFFFFFF, 0x1565C0, 0x5D4037, Hair::Cap, Bottom::Shorts, 1.0f),
      Woman(0xFFDBAC, 0xF4D03F, 0x7E57C2, 0x7E57C2, 0xC62828, Hair::Bun, Bottom::Dress, 0.94f, false),
      Man(0xC68642, 0x4E342E, 0x43A047, 0x6D4C41, 0x3E2723, Hair::Short, Bottom::Trousers, 1.05f),
      Woman(0x8D5524, 0x1B1B1B, 0xFFB300, 0x212121, 0x212121, Hair::Long, Bottom::Skirt, 0.98f),
      Man(0xFFDBAC, 0xB0BEC5, 0x6D4C41, 0x455A64, 0x000000, Hair::Short, Bottom::Trousers, 0.97f, false),
      Woman(0xF1C27D, 0xA1887F, 0x26A69A, 0xECEFF1, 0x8D6E63, Hair::Bun, Bottom::Trousers, 0.95f),
      Man(0xE0AC69, 0x212121, 0xD32F2F, 0x263238, 0xFFFFFF, Hair::Cap, Bottom::Trousers, 1.03f),
      Woman(0xC68642, 0x5D4037, 0xF06292, 0xF06292, 0xFFFFFF, Hair::Long, Bottom::Dress, 0.97f),
      Man(0x8D5524, 0x3E2723, 0xFFEB3B, 0x1A237E, 0x424242, Hair::Short, Bottom::Shorts, 0.99f),
      Woman(0xFFDBAC, 0xD84315, 0x5C6BC0, 0x3E2723, 0x000000, Hair::Short, Bottom::Skirt, 0.93f),
      Man(0xF1C27D, 0x795548, 0x00897B, 0x9E9E9E, 0x6D4C41, Hair::Short, Bottom::Trousers, 1.06f),
      Woman(0xE0AC69, 0x000000, 0xFFFFFF, 0xAD1457, 0xAD1457, Hair::Bun, Bottom::Skirt, 0.96f),
  };
  return looks;
}

namespace {

// The parts of a body, each in its joint's space (the limbs hang along -y from the joint),
// already scaled by the customer's height.
struct BodyParts {
  Mesh trunk, upperArm, lowerArm, upperLeg, lowerLeg;
  Vec3 shoulder, hip;         // the right-hand joints on the trunk; the left ones mirror x
  float elbow = 0, knee = 0;  // below the shoulder and the hip
};

constexpr float kShoulderHeight = 1.34f, kHipHeight = 0.82f;
constexpr float kUpperArm = 0.28f, kLowerArm = 0.28f, kUpperLeg = 0.38f;
constexpr float kPalm = 0.05f;  // below the wrist, inside the hand's ball

BodyParts MakeParts(const CustomerLook& look) {
  static const Mesh limb = Primitives::Cylinder(0.5f, 1, 8);
  static const Mesh box = Primitives::Box({1, 1, 1});
  static const Mesh ball = Primitives::Sphere(0.5f, 12, 8);
  static const Mesh cone = Primitives::Cone(0.5f, 1, 12);
  const float shoulders = look.isMale ? 0.4f : 0.34f;
  const bool bareShin = look.bottomStyle != Bottom::Trousers;
  const bool dress = look.bottomStyle == Bottom::Dress;

  BodyParts parts;
  // Legs and feet, from the hip down.
  Put(parts.upperLeg, limb, {0, -kUpperLeg * 0.5f, 0}, dress ? look.skin : look.bottom,
      {0.15f, kUpperLeg, 0.15f});
  Put(parts.lowerLeg, limb, {0, -0.22f, 0}, bareShin ? look.skin : look.bottom, {0.13f, 0.44f, 0.13f});
  Put(parts.lowerLeg, box, {0, -0.4f, 0.04f}, look.shoes, {0.11f, 0.08f, 0.24f});
  // Arms in sleeves, hands, from the shoulder down.
  Put(parts.upperArm, limb, {0, -kUpperArm * 0.5f, 0}, look.top, {0.1f, kUpperArm, 0.1f});
  Put(parts.lowerArm, limb, {0, -kLowerArm * 0.5f, 0}, look.top, {0.095f, kLowerArm, 0.095f});
  Put(parts.lowerArm, ball, {0, -kLowerArm - 0.03f, 0}, look.skin, {0.09f, 0.1f, 0.09f});
  // Skirt or dress over the legs.
  Mesh& m = parts.trunk;
  if (look.bottomStyle == Bottom::Skirt) Put(m, cone, {0, 0.7f, 0}, look.bottom, {0.5f, 0.42f, 0.4f});
  if (dress) Put(m, cone, {0, 0.62f, 0}, look.top, {0.58f, 0.7f, 0.46f});
  // Torso.
  Put(m, box, {0, 1.1f, 0}, look.top, {shoulders - 0.04f, 0.52f, 0.21f});
  Put(m, box, {0, 0.84f, 0}, dress ? look.top : look.bottom, {shoulders - 0.08f, 0.1f, 0.2f});
  // Neck, head, face.
  Put(m, limb, {0, 1.39f, 0}, look.skin, {0.1f, 0.1f, 0.1f});
  Put(m, ball, {0, 1.53f, 0}, look.skin, {0.23f, 0.26f, 0.24f});
  for (float side : {-1.0f, 1.0f})
    Put(m, box, {0.045f * side, 1.55f, 0.115f}, C(0x212121), {0.03f, 0.03f, 0.01f});
  Put(m, box, {0, 1.48f, 0.118f}, C(0xB71C1C), {0.05f, 0.012f, 0.01f});
  // Hair.
  switch (look.hairStyle) {
    case Hair::Short: Put(m, ball, {0, 1.59f, -0.015f}, look.hair, {0.25f, 0.17f, 0.26f}); break;
    case Hair::Long:
      Put(m, ball, {0, 1.59f, -0.015f}, look.hair, {0.25f, 0.17f, 0.26f});
      Put(m, box, {0, 1.42f, -0.08f}, look.hair, {0.25f, 0.36f, 0.09f});
      break;
    case Hair::Bun:
      Put(m, ball, {0, 1.59f, -0.015f}, look.hair, {0.25f, 0.17f, 0.26f});
      Put(m, ball, {0, 1.67f, -0.1f}, look.hair, {0.12f, 0.12f, 0.12f});
      break;
    case Hair::Cap:
      Put(m, limb, {0, 1.63f, 0}, look.top, {0.26f, 0.07f, 0.26f});
      Put(m, box, {0, 1.6f, 0.15f}, look.top, {0.2f, 0.015f, 0.12f});
      break;
  }
  // Everything scales with the customer's height.
  const float h = look.height;
  for (Mesh* part : {&parts.trunk, &parts.upperArm, &parts.lowerArm, &parts.upperLeg, &parts.lowerLeg}) {
    Mesh scaled;
    scaled.Append(*part, Mat4::TRS({}, {}, Vec3::One() * h));
    scaled.RecalculateBounds();
    *part = std::move(scaled);
  }
  parts.shoulder = Vec3{shoulders * 0.5f + 0.05f, kShoulderHeight, 0} * h;
  parts.hip = Vec3{0.09f, kHipHeight, 0} * h;
  parts.elbow = kUpperArm * h;
  parts.knee = kUpperLeg * h;
  return parts;
}

engine::GameObject& Limb(engine::GameObject& parent, const char* name, Vec3 joint,
                         const std::shared_ptr<const Mesh>& mesh) {
  engine::GameObject* limb = engine::World::Current().CreateObject(name, &parent.transform());
  limb->transform().SetLocalPosition(joint);
  limb->AddComponent<engine::MeshRenderer>(mesh, engine::Material{});
  return *limb;
}

}  // namespace

void AddCustomerBody(engine::GameObject& root, engine::GameObject& model, const CustomerLook& look) {
  const BodyParts parts = MakeParts(look);
  const auto share = [](const Mesh& m) { return std::make_shared<const Mesh>(m); };
  model.AddComponent<engine::MeshRenderer>(share(parts.trunk), engine::Material{});
  const auto upperArm = share(parts.upperArm), lowerArm = share(parts.lowerArm);
  const auto upperLeg = share(parts.upperLeg), lowerLeg = share(parts.lowerLeg);

  auto* rig = root.AddComponent<engine::CharacterRig>();
  rig->SetLimb(engine::Limb::Hips, &model);  // the whole body: it bobs, crouches and tips over at the feet
  for (float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    const Vec3 mirror{side, 1, 1};
    engine::GameObject& arm =
        Limb(model, left ? "UpperArmL" : "UpperArmR", Scale(parts.shoulder, mirror), upperArm);
    arm.transform().SetLocalEulerAngles({0, 0, 6 * side});  // hanging a little away from the body
    engine::GameObject& forearm = Limb(arm, left ? "LowerArmL" : "LowerArmR", {0, -parts.elbow, 0}, lowerArm);
    engine::GameObject& thigh =
        Limb(model, left ? "UpperLegL" : "UpperLegR", Scale(parts.hip, mirror), upperLeg);
    engine::GameObject& shin = Limb(thigh, left ? "LowerLegL" : "LowerLegR", {0, -parts.knee, 0}, lowerLeg);
    rig->SetLimb(left ? engine::Limb::UpperArmLeft : engine::Limb::UpperArmRight, &arm);
    rig->SetLimb(left ? engine::Limb::LowerArmLeft : engine::Limb::LowerArmRight, &forearm);
    rig->SetLimb(left ? engine::Limb::UpperLegLeft : engine::Limb::UpperLegRight, &thigh);
    rig->SetLimb(left ? engine::Limb::LowerLegLeft : engine::Limb::LowerLegRight, &shin);
  }
}

Vec3 RightPalm(const CustomerLook& look) { return Vec3{0, -(kLowerArm + kPalm), 0} * look.height; }

}  // namespace content
