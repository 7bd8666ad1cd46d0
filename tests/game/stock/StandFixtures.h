#pragma once
// Stands built in code for the rack tests: a root with a Storage and racks of a few points, each
// rack with an outline and optionally a price label, a shoe display or a mannequin spot.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Highlight.h"
#include "engine/render/WorldText.h"
#include "game/core/EventsManager.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/InfoLabel.h"
#include "game/stock/InfoLabelItem.h"
#include "game/stock/MannequinClothe.h"
#include "game/stock/MannequinSpot.h"
#include "game/stock/ShoeDisplay.h"
#include "game/stock/Storage.h"

namespace stock_fixtures {

// The defaults describe a three-point rack with a price label, which lets a test name only the
// fields it cares about.
struct RackSpec {
  int points = 3;
  bool label = true;
  bool foldClothe = false;
  bool shoeDisplay = false;
};

inline game::HangerContainer* AddRack(engine::World& world, game::Storage& stand, const RackSpec& spec) {
  // The number of racks already on the stand serves as the name suffix, so the first is Rack0 and
  // the next Rack1. This works because the new rack is added to the list only at the end.
  auto* rackObj =
      world.CreateObject("Rack" + std::to_string(stand.HangerContainers.size()), &stand.transform());
  auto* rack = rackObj->AddComponent<game::HangerContainer>();
  rack->infoName = "Rack";
  rack->foldClothe = spec.foldClothe;
  rack->highlighter = rackObj->AddComponent<engine::Highlight>();
  rack->highlighter->SetEnabled(false);
  for (int i = 0; i < spec.points; ++i) {
    auto* point = world.CreateObject("Point" + std::to_string(i), &rackObj->transform());
    // Points run along x in steps of 0.2 at height 1.5: three points lie at x = 0, 0.2 and 0.4.
    point->transform().SetLocalPosition({0.2f * static_cast<float>(i), 1.5f, 0});
    rack->Points.emplace_back(point);
  }
  if (spec.label) {
    auto* labelObj = world.CreateObject("Label", &rackObj->transform());
    auto* label = labelObj->AddComponent<game::InfoLabel>();
    label->price = world.CreateObject("Price", &labelObj->transform())->AddComponent<engine::WorldText>();
    label->productImg =
        world.CreateObject("Product", &labelObj->transform())->AddComponent<engine::MeshRenderer>();
    auto* tap = world.CreateObject("LabelItem", &labelObj->transform());
    label->OnPriceLabelInteract = tap->AddComponent<game::InfoLabelItem>();
    // Hidden only after its text, image and tap target are attached. Without a label in the spec,
    // the rack's infoLabel is left as it was constructed.
    labelObj->SetActive(false);
    rack->infoLabel = label;
  }
  if (spec.shoeDisplay) {
    auto* display = rackObj->AddComponent<game::ShoeDisplay>();
    display->DisplayPoint = world.CreateObject("Display", &rackObj->transform());
  }
  stand.HangerContainers.emplace_back(rack);
  return rack;
}

// Racks keep the order of the specs, and an empty list gives a stand with no racks.
inline game::Storage* MakeStand(engine::World& world, const std::vector<RackSpec>& racks,
                                game::StorageType kind = game::StorageType::ClothStand,
                                game::ClotheDataType type = game::ClotheDataType::ClothesRack1) {
  auto* stand = world.CreateObject("Stand")->AddComponent<game::Storage>();
  stand->productType = type;
  stand->storageType = kind;
  for (const RackSpec& spec : racks) AddRack(world, *stand, spec);
  return stand;
}

// Gives a rack spot mannequin models of the given types.
inline game::MannequinSpot* MakeMannequinSpot(engine::World& world, game::HangerContainer& rack,
                                              game::ClotheWearType wear,
                                              const std::vector<game::ClotheDataType>& models) {
  // The spot goes on the rack's own object, while each model is a child of it. Models start
  // inactive, and a type listed twice gets two models.
  auto* spot = rack.gameObject().AddComponent<game::MannequinSpot>();
  spot->wearType = wear;
  for (game::ClotheDataType type : models) {
    auto* model = world.CreateObject("Model", &rack.transform());
    auto* clothe = model->AddComponent<game::MannequinClothe>();
    clothe->type = type;
    model->SetActive(false);
    spot->clothes.emplace_back(clothe);
  }
  return spot;
}

// Answers the product query from a fixed template table, as the item spawner does.
class ProductSource : public engine::Component {
 public:
  std::vector<std::pair<game::ClotheDataType, const engine::Template*>> templates;
  // Registration follows the enabled state, so a disabled source gives no answers and leaves no
  // handler behind.
  void OnEnable() override { game::EventsManager::OnGetProduct.Add(this, &ProductSource::Get); }
  void OnDisable() override { game::EventsManager::OnGetProduct.Remove(this, &ProductSource::Get); }
  // Searches in table order, so the first entry wins if a type appears twice. An unlisted type or
  // an empty table gives null.
  const engine::Template* Get(game::ClotheDataType type) {
    for (auto& [t, tmpl] : templates)
      if (t == type) return tmpl;
    return nullptr;
  }
};

}  // namespace stock_fixtures
