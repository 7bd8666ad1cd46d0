// One template per garment and shoe type, built from its catalogue entry: the packed and the
// hanging model (shoes have one model), the outline and the counter handle with its tap target.
#include <string>

#include "content/Content.h"
#include "content/models/ProductModels.h"
#include "content/player/PlayerTemplates.h"
#include "content/stock/StockParts.h"
#include "content/templates/Templates.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Highlight.h"
#include "engine/render/MeshRenderer.h"
#include "game/stock/ClotheCounter.h"
#include "game/stock/ClotheData.h"

namespace content {

using engine::GameObject;

namespace {

GameObject& Child(GameObject& parent, const char* name) {
  return *engine::World::Current().CreateObject(name, &parent.transform());
}

engine::MeshRenderer* Draw(GameObject& object, const std::shared_ptr<const engine::Mesh>& mesh,
                           const engine::Material& material) {
  return object.AddComponent<engine::MeshRenderer>(mesh, material);
}

// Fills in the data component first, then builds the models and the counter handle and links them
// to it. The references all point within this one object, so a product carries its own parts.
void BuildProduct(GameObject& root, const ProductEntry& product) {
  auto* data = root.AddComponent<game::ClotheData>();
  data->ClotheDataType = product.type;
  data->unit_Price = product.unitPrice;
  data->market_price = product.marketPrice;
  data->maximum_price = product.maximumPrice;
  data->Name = product.name;
  data->genderType = product.gender;
  data->wearType = product.wearType;
  data->TotalInBox = product.totalInBox;

  root.layer = engine::Layers::NameToLayer(game::ClotheData::kLayerLight);
  const ProductMeshes& meshes = MeshesFor(product);
  // Shoes set only `hangerMesh`; `packMesh` and `clotheRenderer` stay unset, so code that reads
  // those must allow for shoes.
  if (product.wearType == game::ClotheWearType::Shoes) {
    // The pair is the only model: shoe displays copy the hanger model's first child.
    GameObject& shoes = Child(root, "Shoes");
    // The mesh sits on a child and not on "Shoes" itself, because the copied first child must be
    // what is drawn.
    Draw(Child(shoes, "Pair"), meshes.hanging, meshes.material);
    data->hangerMesh.Reset(&shoes);
  } else {
    GameObject& pack = Child(root, "Packed");
    data->clotheRenderer.Reset(Draw(pack, meshes.packed, meshes.material));
    data->packMesh.Reset(&pack);
    GameObject& hanger = Child(root, "Hanger");
    // The same rule as for shoes: "Model" is the hanger's first child and carries the mesh below
    // it.
    Draw(Child(Child(hanger, "Model"), "Mesh"), meshes.hanging, meshes.material);
    hanger.SetActive(false);  // items come folded; a rack hangs them up
    data->hangerMesh.Reset(&hanger);
  }

  auto* outline = root.AddComponent<engine::Highlight>();
  // Off from the start; the counter gets it as its highlighter below.
  outline->SetEnabled(false);
  GameObject& handle = Child(root, "CounterHandle");
  auto* counter = handle.AddComponent<game::ClotheCounter>();
  // The counter and the data refer to each other: this is one direction, `data->clothe` below is
  // the other. Both must be set for either to reach its partner.
  counter->clotheData.Reset(data);
  counter->highlighter.Reset(outline);
  counter->touchInputObject.Reset(&AddTapTarget(handle, *counter, {0, 0.05f, 0}, {0.32f, 0.12f, 0.28f}));
  data->clothe.Reset(counter);
  AddPickableParts(root, *data);
}

}  // namespace

// The folder constant already ends in a slash, so the key name follows directly. Registration uses
// this function too, so a lookup through it matches the registered path.
std::string ProductTemplatePath(game::ClotheDataType type) {
  return std::string(kProductsFolder) + std::string(game::KeyName(type));
}

// Each builder holds its own copy of the catalogue entry, so it does not depend on the loop's
// references when it runs later. Entries changed after this call do not reach the templates.
void RegisterProducts() {
  for (const auto& [type, product] : Data().products)
    engine::Resources::Register(ProductTemplatePath(type),
                                [entry = product](GameObject& root) { BuildProduct(root, entry); });
}

}  // namespace content
