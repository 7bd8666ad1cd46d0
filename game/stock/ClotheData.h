#pragma once
// One product item: a garment or a pair of shoes copied from its product type's template. One
// item is one unit of stock; it travels between boxes, hands, racks, stock boxes, the floor,
// customers and the counter by being re-parented.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "game/core/ClotheDataType.h"
#include "game/core/Enums.h"
#include "game/core/GameTypes.h"

namespace game {

class ClotheCounter;

// What a product is: the same on its template, on every copy and in the spawner's catalogue.
struct ProductData {
  game::ClotheDataType ClotheDataType = game::ClotheDataType::None;
  float unit_Price = 0.23f;  // purchase price; the first selling price of the type
  float market_price = 3.47f;
  float maximum_price = 5.21f;  // highest selling price the price panel allows
  std::string Name;             // name on the store and price panels
  Gender genderType = Gender::Male;
  ClotheWearType wearType = ClotheWearType::Top;
  std::shared_ptr<const engine::Picture> icon, brand, gender;
  int TotalInBox = 0;  // units per delivery box, as the store panel shows it

  bool IsShoes() const { return wearType == ClotheWearType::Shoes; }
};

class ClotheData : public engine::Component, public ProductData {
 public:
  // Render layers of an item's models (names as the layer table has them).
  static constexpr std::string_view kLayerLight = "Light";                // on a rack or loose
  static constexpr std::string_view kLayerInPlayerHand = "InPlayerHand";  // carried
  static constexpr std::string_view kLayerStored = "Default";             // in a stock box
  static constexpr std::string_view kLayerTouchInput = "TouchInput";      // tap targets
  static constexpr std::string_view kSavingKeyPrefix = "Clothee_";

  engine::Handle<engine::MeshRenderer> clotheRenderer;                // wears the hanger model's material
  engine::Handle<engine::MeshRenderer> iconImg, brandImg, genderImg;  // tags showing the pictures
  engine::Handle<PickableItem> pickable;
  engine::Handle<ClotheCounter> clothe;  // the item's handle at the checkout counter
  // Shown while hanging on a rack. For shoes the shoe model, whose first child is what shoe
  // displays copy; for garments its first child's first child carries the renderer.
  engine::Handle<engine::GameObject> hangerMesh;
  engine::Handle<engine::GameObject> packMesh;  // the folded model, shown everywhere else
  std::string Pref_Key;

  void Start() override { SetVisualData(); }

  void SetVisualData();
  // Gives clotheRenderer the hanger model's material (garments only).
  void SetMat();
  static void AssignIcon(engine::MeshRenderer* spriteObj, const std::shared_ptr<const engine::Picture>& icon);
  // true: the hanger model as on a rack that does not fold; false: the packed model. Shoes keep
  // their one model.
  void AnimateClothe(bool isUnpacking);

  void SetSavingKey(int i);
  const std::string& GetSavingKey() const { return Pref_Key; }
};

}  // namespace game
