/*
 * Puts a flat, dark, see-through oval under an object. SoftOval computes the fading picture once,
 * and AddContactShadow hangs a stretched plane bearing it on the parent, so the shadow follows
 * when the parent moves.
 */
#include "content/models/ContactShadow.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/Primitives.h"

namespace content {

namespace {

constexpr float kLift = 0.006f;  // above the floor, below anything standing on it

// Black, opaque in the middle and fading smoothly to nothing at the rim.
std::shared_ptr<const engine::Picture> SoftOval() {
  constexpr int kSize = 64;
  engine::Picture p;
  p.width = p.height = kSize;
  // Zeros make every pixel black and clear; the loop then writes only the alpha byte.
  p.rgba.assign(kSize * kSize * 4, 0);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
      const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
      // Falls from 1 in the middle to 0 at the rim. The clamp keeps the corners, more than 1 from
      // the centre, at zero.
      const float t = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      // The curve is level at both ends, so neither middle nor rim shows an edge; halfway out, t =
      // 0.5 gives alpha 127.
      p.rgba[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4 + 3] =
          static_cast<std::uint8_t>(t * t * (3 - 2 * t) * 255);
    }
  return std::make_shared<const engine::Picture>(std::move(p));
}

}  // namespace

void AddContactShadow(engine::GameObject& parent, engine::Vec2 size, float darkness) {
  static const auto mesh = std::make_shared<const engine::Mesh>(engine::Primitives::Plane(1, 1));
  static const auto picture = SoftOval();
  engine::GameObject* shadow = engine::World::Current().CreateObject("ContactShadow", &parent.transform());
  shadow->transform().SetLocalPosition({0, kLift, 0});
  // The plane measures 1 by 1, so the scale is the size itself; size.y runs along z.
  shadow->transform().SetLocalScale({size.x, 1, size.y});
  engine::Material material;
  material.baseColor = engine::Color{0, 0, 0, darkness};
  material.picture = picture;
  auto* renderer = shadow->AddComponent<engine::MeshRenderer>(mesh, material);
  renderer->castShadows = false;
}

}  // namespace content
