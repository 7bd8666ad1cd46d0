#include "content/models/ProductModels.h"

#include <map>

#include "content/templates/Geometry.h"
#include "engine/render/Primitives.h"

namespace content {

using engine::Color;
using engine::Mat4;
using engine::Mesh;
using engine::Primitives;
using engine::Quat;
using engine::Vec3;

namespace {

// Garments hang from their point: the hook at the top, the garment below it, front along +z.
Mesh Hanging(const std::string& model, Color main, Color second) {
  Mesh m;
  m.Append(Primitives::Box({0.36f, 0.02f, 0.02f}), At({0, -0.06f, 0}), Color::Hex(0x8D6E63));  // hanger bar
  const bool top = model == "shirt" || model == "tshirt" || model == "jacket" || model == "sweater" ||
                   model == "turtleneck";
  if (top) {
    const float length = model == "jacket" ? 0.62f : 0.55f;
    m.Append(Primitives::Box({0.4f, length, 0.12f}), At({0, -0.08f - length * 0.5f, 0}), main);
    const float sleeve = model == "tshirt" ? 0.18f : 0.5f;
    for (float side : {-1.0f, 1.0f})
      m.Append(Primitives::Box({0.1f, sleeve, 0.1f}),
               At({side * 0.25f, -0.1f - sleeve * 0.5f, 0}, {0, 0, side * 8}), main);
    const float collar = model == "turtleneck" ? 0.08f : 0.03f;
    m.Append(Primitives::Box({0.16f, collar, 0.13f}), At({0, -0.08f - collar * 0.5f, 0.005f}), second);
  } else if (model == "hat") {
    m.Append(Primitives::Cylinder(0.2f, 0.02f, 16), At({0, -0.25f, 0}), main);
    m.Append(Primitives::Cylinder(0.11f, 0.12f, 16), At({0, -0.18f, 0}), main);
    m.Append(Primitives::Cylinder(0.115f, 0.03f, 16), At({0, -0.22f, 0}), second);
  } else if (model == "dress" || model == "skirt_suit") {
    m.Append(Primitives::Box({0.32f, 0.3f, 0.12f}), At({0, -0.23f, 0}), model == "dress" ? main : second);
    m.Append(Primitives::Cone(0.28f, 0.6f, 16), At({0, -0.68f, 0}, {0, 0, 0}, {1, -1, 0.5f}), main);
  } else if (model == "shorts" || model == "underwear" || model == "jeans") {
    const float leg = model == "jeans" ? 0.75f : model == "shorts" ? 0.32f : 0.14f;
    m.Append(Primitives::Box({0.36f, 0.12f, 0.1f}), At({0, -0.14f, 0}), second);
    for (float side : {-1.0f, 1.0f})
      m.Append(Primitives::Box({0.16f, leg, 0.1f}), At({side * 0.09f, -0.2f - leg * 0.5f, 0}), main);
  } else {  // skirts of every length
    const float length = model == "long_skirt" ? 0.75f : model == "short_skirt" ? 0.3f : 0.5f;
    m.Append(Primitives::Box({0.3f, 0.05f, 0.1f}), At({0, -0.1f, 0}), second);
    m.Append(Primitives::Cone(0.26f, length, 16), At({0, -0.12f - length * 0.5f, 0}, {}, {1, -1, 0.45f}),
             main);
    if (model == "layered_skirt")
      m.Append(Primitives::Cone(0.3f, length * 0.6f, 16),
               At({0, -0.12f - length * 0.7f, 0}, {}, {1, -1, 0.5f}), second);
  }
  m.RecalculateBounds();
  return m;
}

Mesh Folded(Color main, Color second) {
  Mesh m;
  m.Append(Primitives::Box({0.3f, 0.05f, 0.24f}), At({0, 0.025f, 0}), main);
  m.Append(Primitives::Box({0.1f, 0.005f, 0.24f}), At({0, 0.052f, 0}), second);
  m.RecalculateBounds();
  return m;
}

// A pair side by side, toes along +z, standing on its point.
Mesh ShoePair(const std::string& model, Color main, Color second) {
  Mesh m;
  for (float side : {-0.06f, 0.06f}) {
    if (model == "high_heels" || model == "platforms") {
      const float sole = model == "platforms" ? 0.05f : 0.015f;
      m.Append(Primitives::Box({0.08f, sole, 0.24f}), At({side, 0.07f + sole * 0.5f, 0.02f}, {-15, 0, 0}),
               main);
      m.Append(Primitives::Box({0.02f, 0.08f, 0.02f}), At({side, 0.04f, -0.09f}), second);
    } else if (model == "sandals" || model == "slippers") {
      m.Append(Primitives::Box({0.09f, 0.025f, 0.25f}), At({side, 0.0125f, 0}), second);
      m.Append(Primitives::Box({0.09f, 0.03f, 0.08f}), At({side, 0.04f, 0.05f}), main);
    } else {  // closed shoes and boots
      const float height = model == "boots" ? 0.16f : model == "formal" ? 0.07f : 0.09f;
      m.Append(Primitives::Box({0.1f, 0.025f, 0.27f}), At({side, 0.0125f, 0}), second);
      m.Append(Primitives::Box({0.09f, height, 0.24f}), At({side, 0.025f + height * 0.5f, -0.01f}), main);
    }
  }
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
  if (product.wearType == game::ClotheWearType::Shoes) {
    meshes.hanging = std::make_shared<const Mesh>(ShoePair(product.look.model, main, second));
  } else {
    meshes.hanging = std::make_shared<const Mesh>(Hanging(product.look.model, main, second));
    meshes.packed = std::make_shared<const Mesh>(Folded(main, second));
  }
  return cache.emplace(product.type, std::move(meshes)).first->second;
}

}  // namespace content
