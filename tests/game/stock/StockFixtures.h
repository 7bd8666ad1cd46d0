/*
 * Builds clothing and shoe items with the child objects that product code expects, either on a
 * given root or as a finished object in the world. BuildProduct does the assembly, MakeProduct
 * wraps it for direct use, and ScopedProductTemplate registers it as a loadable template that
 * disappears with the object.
 */
#pragma once
// Small product items built in code, shaped as the templates are: a packed model, a hanger model
// whose first child's first child carries the renderer (for shoes: whose first child is the shoe),
// an outline and a counter handle with its tap target.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Highlight.h"
#include "engine/render/MeshRenderer.h"
#include "game/stock/ClotheCounter.h"
#include "game/stock/ClotheData.h"

namespace stock_fixtures {

// Everything hangs below the given root, so the same function serves live objects and templates.
// With withHanger false, no hanger is created and hangerMesh is not assigned.
inline void BuildProduct(engine::GameObject& root, game::ClotheDataType type, game::ClotheWearType wear,
                         bool withHanger = true) {
  auto& world = root.world();
  auto* data = root.AddComponent<game::ClotheData>();
  data->ClotheDataType = type;
  data->wearType = wear;
  data->unit_Price = 1.5f;
  data->Name = std::string(game::DisplayName(type));
  auto* body = world.CreateObject("Body", &root.transform());
  data->clotheRenderer = body->AddComponent<engine::MeshRenderer>();
  data->packMesh = world.CreateObject("Pack", &root.transform());
  if (withHanger) {
    auto* hanger = world.CreateObject("Hanger", &root.transform());
    auto* model = world.CreateObject("Model", &hanger->transform());
    // Garments get Hanger, Model and Mesh, with the renderer on the third level. Shoes stop at
    // Model, so code that looks for a renderer one level deeper finds no child there.
    if (wear != game::ClotheWearType::Shoes) {
      auto* mesh = world.CreateObject("Mesh", &model->transform())->AddComponent<engine::MeshRenderer>();
      mesh->material.baseColor = engine::Color{0.2f, 0.4f, 0.6f, 1};
    }
    // Shoes start with this model visible, while garments start with it hidden.
    hanger->SetActive(wear == game::ClotheWearType::Shoes);
    data->hangerMesh = hanger;
  }
  auto* counterObj = world.CreateObject("Counter", &root.transform());
  auto* counter = counterObj->AddComponent<game::ClotheCounter>();
  counter->clotheData = data;
  // The outline sits on the product's root, not on the counter object, and is shared with the
  // pick-up part in the shop fixtures.
  counter->highlighter = root.AddComponent<engine::Highlight>();
  counter->highlighter->SetEnabled(false);
  counter->touchInputObject = world.CreateObject("Tap", &counterObj->transform());
  counter->touchInputObject->SetActive(false);
  // Completes the two-way link: the counter knows its data and the data knows its counter.
  data->clothe = counter;
}

// Creates the item directly in the world, without registering a template.
inline game::ClotheData* MakeProduct(engine::World& world, game::ClotheDataType type,
                                     game::ClotheWearType wear = game::ClotheWearType::Top,
                                     bool withHanger = true) {
  auto* root = world.CreateObject(std::string(game::KeyName(type)));
  BuildProduct(*root, type, wear, withHanger);
  return root->GetComponent<game::ClotheData>();
}

// Registers a product template for the life of the object.
class ScopedProductTemplate {
 public:
  ScopedProductTemplate(std::string path, game::ClotheDataType type,
                        game::ClotheWearType wear = game::ClotheWearType::Top)
      : path_(std::move(path)) {
    // Uses path_ because the path parameter has already been moved from. The lambda copies type
    // and wear, so it stays valid after the constructor returns.
    engine::Resources::Register(path_,
                                [type, wear](engine::GameObject& root) { BuildProduct(root, type, wear); });
  }
  ~ScopedProductTemplate() { engine::Resources::Unregister(path_); }
  // A copy would unregister the same path a second time and take the template away while the other
  // object still needs it.
  ScopedProductTemplate(const ScopedProductTemplate&) = delete;
  ScopedProductTemplate& operator=(const ScopedProductTemplate&) = delete;
  const engine::Template* get() const { return engine::Resources::Load(path_); }

 private:
  std::string path_;
};

}  // namespace stock_fixtures
