#include "content/customers/CustomerLooks.h"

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

std::shared_ptr<const engine::Mesh> CustomerMesh(const CustomerLook& look) {
  static const Mesh limb = Primitives::Cylinder(0.5f, 1, 8);
  static const Mesh box = Primitives::Box({1, 1, 1});
  static const Mesh ball = Primitives::Sphere(0.5f, 12, 8);
  static const Mesh cone = Primitives::Cone(0.5f, 1, 12);
  const float shoulders = look.isMale ? 0.4f : 0.34f;

  Mesh m;
  // Legs and feet.
  for (float side : {-1.0f, 1.0f}) {
    const Vec3 hip{0.09f * side, 0, 0};
    const bool bareShin = look.bottomStyle != Bottom::Trousers;
    Put(m, limb, hip + Vec3{0, 0.22f, 0}, bareShin ? look.skin : look.bottom, {0.13f, 0.44f, 0.13f});
    Put(m, limb, hip + Vec3{0, 0.63f, 0}, look.bottomStyle == Bottom::Dress ? look.skin : look.bottom,
        {0.15f, 0.38f, 0.15f});
    Put(m, box, hip + Vec3{0, 0.04f, 0.04f}, look.shoes, {0.11f, 0.08f, 0.24f});
  }
  // Skirt or dress over the legs.
  if (look.bottomStyle == Bottom::Skirt) Put(m, cone, {0, 0.7f, 0}, look.bottom, {0.5f, 0.42f, 0.4f});
  if (look.bottomStyle == Bottom::Dress) Put(m, cone, {0, 0.62f, 0}, look.top, {0.58f, 0.7f, 0.46f});
  // Torso, arms, hands.
  Put(m, box, {0, 1.1f, 0}, look.top, {shoulders - 0.04f, 0.52f, 0.21f});
  Put(m, box, {0, 0.84f, 0}, look.bottomStyle == Bottom::Dress ? look.top : look.bottom,
      {shoulders - 0.08f, 0.1f, 0.2f});
  for (float side : {-1.0f, 1.0f}) {
    Put(m, limb, {(shoulders * 0.5f + 0.04f) * side, 1.06f, 0}, look.top, {0.1f, 0.56f, 0.1f},
        Quat::Euler(0, 0, 6 * side));
    Put(m, ball, {(shoulders * 0.5f + 0.07f) * side, 0.75f, 0}, look.skin, {0.09f, 0.1f, 0.09f});
  }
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
  // Everything above scales with the customer's height.
  Mesh scaled;
  scaled.Append(m, Mat4::TRS({}, {}, Vec3::One() * look.height));
  scaled.RecalculateBounds();
  return std::make_shared<const engine::Mesh>(std::move(scaled));
}

}  // namespace content
