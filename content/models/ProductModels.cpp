#include "content/models/ProductModels.h"

#include <cmath>
#include <map>

#include "content/models/Shapes.h"
#include "content/templates/Geometry.h"
#include "engine/render/Primitives.h"

namespace content {

using engine::Color;
using engine::Mesh;
using engine::Primitives;
using engine::Vec3;

namespace {

const Color kHangerWood = Color::Hex(0x8D6E63);
const Color kHook = Color::Hex(0xB0B0B0);

// A wooden hanger below its hook: the hook at the point, the shoulders 0.1 m lower. Trousers
// and skirts hang from the bar between the shoulders.
void Hanger(Mesh& m, bool bar) {
  m.Append(Primitives::Cylinder(0.005f, 0.05f, 6), At({0, -0.025f, 0}), kHook);
  m.Append(Primitives::Cylinder(0.012f, 0.012f, 6), At({0, -0.012f, 0.012f}, {90, 0, 0}), kHook);
  for (float side : {-1.0f, 1.0f})
    m.Append(Primitives::Box({0.22f, 0.018f, 0.012f}), At({side * 0.1f, -0.085f, 0}, {0, 0, side * -17}),
             kHangerWood);
  if (bar) m.Append(Primitives::Box({0.4f, 0.01f, 0.01f}), At({0, -0.12f, 0}), kHangerWood);
}

// Tops: body, sleeves and neckline by kind, the shoulders on the hanger at y = -0.11.
void Top(Mesh& m, const std::string& model, Color main, Color second) {
  constexpr float kShoulder = -0.11f;
  const bool jacket = model == "jacket", tee = model == "tshirt", sweater = model == "sweater",
             turtleneck = model == "turtleneck";
  const float length = jacket ? 0.66f : sweater || turtleneck ? 0.6f : 0.58f;
  const float width = jacket ? 0.44f : 0.4f;
  TaperedBox(m, {0, kShoulder - length * 0.5f, 0}, {width * 0.92f, length, 0.07f}, 1.08f, main);
  // Shoulders sloping to the sleeves.
  for (float side : {-1.0f, 1.0f})
    m.Append(Primitives::Box({width * 0.36f, 0.05f, 0.07f}),
             At({side * width * 0.3f, kShoulder - 0.015f, 0}, {0, 0, side * -14}), main);
  // Sleeves hang along the sides, a T-shirt's short ones stand out a little.
  const float sleeve = tee ? 0.17f : jacket ? 0.6f : 0.56f;
  for (float side : {-1.0f, 1.0f}) {
    const float tilt = tee ? 28.0f : 7.0f;
    const Vec3 top{side * (width * 0.5f + 0.01f), kShoulder - 0.03f, 0};
    const engine::Quat turn = engine::Quat::Euler({0, 0, side * tilt});
    const Vec3 mid = top + turn * Vec3{0, -sleeve * 0.5f, 0};
    TaperedBox(m, mid, {tee ? 0.1f : 0.085f, sleeve, 0.065f}, tee ? 1.3f : 1.15f, main, {0, 0, side * tilt});
    if (sweater || turtleneck || jacket) {  // ribbed or turned-back cuffs
      const Vec3 cuff = top + turn * Vec3{0, -sleeve + 0.02f, 0};
      m.Append(Primitives::Box({0.09f, 0.04f, 0.07f}), At(cuff, {0, 0, side * tilt}), second);
    }
  }
  if (turtleneck) {
    m.Append(Primitives::Cylinder(0.065f, 0.09f, 12), At({0, kShoulder + 0.02f, 0}, {}, {1, 1, 0.6f}), second);
  } else if (tee || sweater) {  // a round neckline
    m.Append(Primitives::Cylinder(0.07f, 0.015f, 12), At({0, kShoulder - 0.02f, 0.03f}, {70, 0, 0}), second);
  } else {  // collar points, then a placket with buttons or a jacket's lapels
    for (float side : {-1.0f, 1.0f})
      m.Append(Primitives::Box({0.08f, 0.06f, 0.012f}), At({side * 0.04f, kShoulder - 0.03f, 0.04f}, {0, 0, side * 35}),
               second);
    if (jacket) {
      for (float side : {-1.0f, 1.0f}) {
        m.Append(Primitives::Box({0.07f, 0.22f, 0.01f}),
                 At({side * 0.06f, kShoulder - 0.14f, 0.04f}, {0, 0, side * 18}), second);
        m.Append(Primitives::Box({0.11f, 0.012f, 0.01f}), At({side * 0.11f, kShoulder - 0.47f, 0.04f}), second);
      }
      m.Append(Primitives::Box({0.008f, length - 0.2f, 0.01f}), At({0, kShoulder - 0.1f - length * 0.5f, 0.04f}),
               Shade(main, 0.6f));
    } else {
      m.Append(Primitives::Box({0.03f, length - 0.06f, 0.008f}), At({0, kShoulder - length * 0.5f - 0.03f, 0.038f}),
               Shade(main, 0.85f));
      for (int i = 0; i < 5; ++i)
        m.Append(Primitives::Box({0.012f, 0.012f, 0.006f}), At({0, kShoulder - 0.1f - 0.1f * i, 0.044f}), second);
    }
  }
  if (sweater || turtleneck)
    m.Append(Primitives::Box({width, 0.05f, 0.075f}), At({0, kShoulder - length + 0.025f, 0}), second);
}

// Trousers hang from the bar by the waistband, the legs apart below the seat.
void Trousers(Mesh& m, const std::string& model, Color main, Color second) {
  constexpr float kWaist = -0.13f;
  const bool jeans = model == "jeans", pants = model == "underwear";
  const float leg = jeans ? 0.78f : pants ? 0.1f : 0.34f;
  m.Append(Primitives::Box({0.38f, 0.05f, 0.07f}), At({0, kWaist - 0.025f, 0}), second);
  TaperedBox(m, {0, kWaist - 0.12f, 0}, {0.38f, 0.14f, 0.065f}, 1.0f, main);  // the seat
  for (float side : {-1.0f, 1.0f}) {
    const float spread = jeans ? 2.0f : 6.0f;
    TaperedBox(m, {side * 0.1f, kWaist - 0.18f - leg * 0.5f, 0}, {0.17f, leg, 0.065f}, jeans ? 0.8f : 1.1f, main,
               {0, 0, side * spread});
    if (jeans) {  // side seams, back pockets and turned-up hems
      m.Append(Primitives::Box({0.006f, leg, 0.068f}), At({side * 0.185f, kWaist - 0.18f - leg * 0.5f, 0}, {0, 0, side * spread}),
               second);
      m.Append(Primitives::Box({0.1f, 0.1f, 0.006f}), At({side * 0.1f, kWaist - 0.11f, 0.036f}), second);
      m.Append(Primitives::Box({0.15f, 0.04f, 0.07f}), At({side * 0.11f, kWaist - 0.18f - leg + 0.02f, 0}), second);
    }
  }
}

// Dresses and skirts flare from the waist: a bodice with straps for a dress, a waistband for a
// skirt.
void FlaredGarment(Mesh& m, const std::string& model, Color main, Color second) {
  const bool dress = model == "dress" || model == "skirt_suit";
  float waist = -0.13f;
  if (dress) {
    waist = -0.42f;
    const Color bodice = model == "dress" ? main : second;
    TaperedBox(m, {0, -0.27f, 0}, {0.27f, 0.3f, 0.08f}, 1.15f, bodice);
    for (float side : {-1.0f, 1.0f})
      m.Append(Primitives::Box({0.035f, 0.06f, 0.02f}), At({side * 0.1f, -0.1f, 0}), bodice);
    m.Append(Primitives::Box({0.28f, 0.03f, 0.085f}), At({0, waist, 0}), model == "dress" ? second : main);
  } else {
    m.Append(Primitives::Box({0.3f, 0.05f, 0.07f}), At({0, waist - 0.025f, 0}), second);
  }
  const float length = model == "dress"       ? 0.62f
                       : model == "skirt_suit"  ? 0.5f
                       : model == "long_skirt"  ? 0.78f
                       : model == "short_skirt" ? 0.3f
                                                : 0.5f;
  const float flare = model == "short_skirt" ? 0.22f : 0.3f;
  Frustum(m, {0, waist - 0.04f - length * 0.5f, 0}, 0.14f, flare, length, {1, 1, 0.35f}, main);
  if (model == "layered_skirt")
    Frustum(m, {0, waist - 0.04f - length * 0.32f, 0}, 0.15f, flare * 0.95f, length * 0.55f, {1, 1, 0.4f},
            second);
  if (model == "dress")  // a hem band
    Frustum(m, {0, waist - 0.04f - length + 0.02f, 0}, flare * 0.97f, flare * 1.01f, 0.04f, {1, 1, 0.37f}, second);
}

void Hat(Mesh& m, Color main, Color second) {
  m.Append(Primitives::Cylinder(0.19f, 0.015f, 20), At({0, -0.26f, 0}), main);
  Frustum(m, {0, -0.19f, 0}, 0.11f, 0.095f, 0.13f, {1, 1, 1}, main);
  m.Append(Primitives::Cylinder(0.112f, 0.03f, 20), At({0, -0.235f, 0}), second);
  m.Append(Primitives::Cylinder(0.005f, 0.13f, 6), At({0, -0.065f, 0}), kHook);  // hung by a loop
}

// Knitwear shows its stitches; shoes are leather and rubber.
engine::Fabric FabricOf(const std::string& model, bool shoes) {
  if (shoes) return engine::Fabric::None;
  return model == "sweater" || model == "turtleneck" ? engine::Fabric::Knit : engine::Fabric::Woven;
}

bool IsTop(const std::string& model) {
  return model == "shirt" || model == "tshirt" || model == "jacket" || model == "sweater" || model == "turtleneck";
}

// The garment itself below its point, front along +z.
Mesh Garment(const std::string& model, Color main, Color second) {
  Mesh m;
  if (model == "hat")
    Hat(m, main, second);
  else if (IsTop(model))
    Top(m, model, main, second);
  else if (model == "shorts" || model == "underwear" || model == "jeans")
    Trousers(m, model, main, second);
  else
    FlaredGarment(m, model, main, second);  // dresses and skirts of every length
  return m;
}

// Garments hang from their point, the hook at the top, the garment below it. They face along
// +x, the way of the rails, so that a rail shows them side by side as shops hang them.
Mesh Hanging(const std::string& model, const Mesh& garment) {
  Mesh m;
  if (model != "hat") Hanger(m, !IsTop(model));
  m.Append(garment);
  Mesh turned;
  turned.Append(m, At({}, {0, 90, 0}));
  turned.RecalculateBounds();
  return turned;
}

// Worn on a mannequin: the hanging garment filled out round the body, a hat raised to the head.
Mesh Worn(const std::string& model, const Mesh& garment) {
  Mesh m;
  if (model == "hat")
    m.Append(garment, At({0, 0.47f, 0}, {}, {1.05f, 1, 1.05f}));
  else if (IsTop(model))  // a top's hem lies over the waistband below it
    m.Append(garment, At({}, {}, {1.08f, 1, 3.45f}));
  else
    m.Append(garment, At({}, {}, {1.03f, 1, 3.1f}));
  m.RecalculateBounds();
  return m;
}

// Folded on a table, in the carry stack and in boxes: the front panel on top with its collar or
// waistband showing, as a folded garment lies.
Mesh Folded(const std::string& model, Color main, Color second) {
  Mesh m;
  m.Append(Primitives::Box({0.3f, 0.045f, 0.24f}), At({0, 0.0225f, 0}), main);
  for (float y : {0.015f, 0.032f})  // the folds' edges
    m.Append(Primitives::Box({0.302f, 0.003f, 0.242f}), At({0, y, 0}), Shade(main, 0.82f));
  if (IsTop(model)) {
    m.Append(Primitives::Cylinder(0.05f, 0.008f, 12), At({0, 0.048f, -0.08f}, {}, {1, 1, 0.7f}), second);
    m.Append(Primitives::Box({0.012f, 0.004f, 0.16f}), At({0, 0.047f, 0.02f}), second);
  } else {
    m.Append(Primitives::Box({0.3f, 0.006f, 0.035f}), At({0, 0.048f, -0.1f}), second);
  }
  m.RecalculateBounds();
  return m;
}

// One shoe, toes along +z, standing on y = 0.
void Shoe(Mesh& m, const std::string& model, float x, Color main, Color second) {
  if (model == "high_heels" || model == "platforms") {
    // The toe rests on the ground, the arch climbs to the raised heel, which stands on a thin
    // post (a block on platforms); a low vamp over the toes and a counter round the heel.
    const bool platform = model == "platforms";
    const float sole = platform ? 0.04f : 0.008f, heel = 0.085f;
    const float toeFront = 0.13f, archStart = 0.03f, heelBack = -0.1f;
    m.Append(Primitives::Box({0.07f, sole, toeFront - archStart}), At({x, sole * 0.5f, (toeFront + archStart) * 0.5f}),
             second);
    const float rise = heel, run = archStart - heelBack;
    const float arch = std::atan2(rise, run) * engine::kRad2Deg, length = std::hypot(rise, run);
    const Vec3 archMid{x, sole + rise * 0.5f, (archStart + heelBack) * 0.5f};
    m.Append(Primitives::Box({0.062f, 0.008f, length}), At(archMid, {arch, 0, 0}), second);
    m.Append(Primitives::Capsule(0.036f, 0.12f, 10, 3),
             At({x, sole + 0.012f, toeFront - 0.055f}, {90, 0, 0}, {0.95f, 1, 0.42f}), main);
    for (float side : {-1.0f, 1.0f})  // the sides along the arch
      m.Append(Primitives::Box({0.006f, 0.022f, length * 0.7f}),
               At(archMid + Vec3{side * 0.03f, 0.014f, -0.01f}, {arch, 0, 0}), main);
    m.Append(Primitives::Box({0.064f, 0.035f, 0.008f}), At({x, heel + sole + 0.02f, heelBack + 0.004f}), main);
    if (platform)
      m.Append(Primitives::Box({0.055f, heel + sole, 0.04f}), At({x, (heel + sole) * 0.5f, heelBack + 0.02f}),
               second);
    else
      m.Append(Primitives::Cone(0.011f, heel + sole, 8),
               At({x, (heel + sole) * 0.5f, heelBack + 0.012f}, {180, 0, 0}), second);
  } else if (model == "sandals" || model == "slippers") {
    m.Append(Primitives::Capsule(0.045f, 0.25f, 10, 3), At({x, 0.012f, 0}, {90, 0, 0}, {1, 1, 0.25f}), second);
    if (model == "slippers")
      m.Append(Primitives::Capsule(0.044f, 0.15f, 10, 3), At({x, 0.035f, 0.04f}, {90, 0, 0}, {1, 1, 0.5f}), main);
    else
      for (float z : {0.06f, -0.02f})
        m.Append(Primitives::Box({0.09f, 0.02f, 0.025f}), At({x, 0.032f, z}), main);
  } else {  // trainers, casual and formal shoes, boots
    const bool boots = model == "boots", sneakers = model == "sneakers";
    m.Append(Primitives::Capsule(0.05f, 0.28f, 12, 3), At({x, 0.014f, 0}, {90, 0, 0}, {1, 1, 0.28f}),
             sneakers ? Color::Hex(0xF5F5F5) : second);
    m.Append(Primitives::Capsule(0.046f, 0.26f, 12, 3), At({x, 0.055f, 0}, {90, 0, 0}, {1, 1, 0.75f}), main);
    if (boots) m.Append(Primitives::Cylinder(0.05f, 0.14f, 12), At({x, 0.14f, -0.06f}, {}, {1, 1, 1.15f}), main);
    if (sneakers || model == "casual")  // laces
      for (int i = 0; i < 3; ++i)
        m.Append(Primitives::Box({0.05f, 0.006f, 0.012f}), At({x, 0.093f - 0.008f * i, 0.05f - 0.03f * i}), second);
  }
}

// A pair side by side, standing on its point.
Mesh ShoePair(const std::string& model, Color main, Color second) {
  Mesh m;
  for (float side : {-0.06f, 0.06f}) Shoe(m, model, side, main, second);
  m.RecalculateBounds();
  return m;
}

}  // namespace

const ProductMeshes& MeshesFor(const ProductEntry& product) {
  static std::map<game::ClotheDataType, ProductMeshes> cache;
  auto it = cache.find(product.type);
  if (it != cache.end()) return it->second;
  const Color main = product.look.colors.front();
  const Color second = product.look.colors.size() > 1 ? product.look.colors[1] : main;
  ProductMeshes meshes;
  const bool shoes = product.wearType == game::ClotheWearType::Shoes;
  meshes.material.fabric = FabricOf(product.look.model, shoes);
  if (shoes) {
    meshes.hanging = std::make_shared<const Mesh>(ShoePair(product.look.model, main, second));
  } else {
    const Mesh garment = Garment(product.look.model, main, second);
    meshes.hanging = std::make_shared<const Mesh>(Hanging(product.look.model, garment));
    meshes.worn = std::make_shared<const Mesh>(Worn(product.look.model, garment));
    meshes.packed = std::make_shared<const Mesh>(Folded(product.look.model, main, second));
  }
  return cache.emplace(product.type, std::move(meshes)).first->second;
}

}  // namespace content
