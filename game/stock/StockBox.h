#pragma once
// A store-room stock box: one licensed product type's spare stock as a pile. Its count is always
// the stored stock amount of the type.
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "game/core/ClotheDataType.h"
#include "game/stock/ItemData.h"

namespace game {

class StockItemStack;

class StockBox : public engine::Component {
 public:
  static constexpr float kFlightDuration = 0.25f;
  static constexpr float kFlightHeight = 0.25f;

  ClotheDataType type = ClotheDataType::None;
  engine::Handle<StockItemStack> items;
  ProductTemplate product;
  engine::Handle<engine::WorldText> amountTxt;
  engine::Handle<engine::MeshRenderer> brandIcon, productIcon, genderIcon;
  bool isAlreadySpawned = false;

  void OnEnable() override;
  void OnDisable() override;

  void SetData(const ProductTemplate& template_);
  // Fills the box from the stored stock amount, once.
  void SpawnItems(const ProductTemplate& template_);
  void UpdateAmountInBox();
  void AddToStack(ClotheData& clothe);
  // Stores the pile's size as the type's stock amount (every stock box then refreshes).
  void UpdateQuantity();
  void AddToBox(ClotheData& clothe);
  // The top item out of the box; with `pickable` it goes to the player's carry stack, and stays
  // in the box (null is returned) when the stack refuses it.
  ClotheData* RemoveFromBox(bool pickable);
};

}  // namespace game
