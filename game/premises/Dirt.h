#pragma once
// One dirt patch on the shop floor: a random few of its pieces, its stains and three tin cans.
// Tapped while the player holds the mop, the mop leaves the hand and sweeps the patch in four
// strokes while the stains fade and dust rises; then it goes home worn by one cleaning (five
// wear it out) and the patch is gone. A patch being cleaned takes no second tap.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/stock/Item.h"

namespace game {

class Dust;
class StoreItem;

class Dirt : public Item {
 public:
  static constexpr int kTinCans = 3;
  static constexpr float kFadeSeconds = 3;
  static constexpr float kRestAfterSweep = 0.1f;
  static constexpr int kCleaningsPerMop = 5;

  engine::Handle<engine::GameObject> touchInputObject;
  std::vector<engine::Handle<engine::GameObject>> dirtObjects;          // pieces, hidden at first
  std::vector<engine::Handle<engine::MeshRenderer>> dirtSpriteObjects;  // stains that fade
  std::vector<engine::Handle<engine::GameObject>> tinCanObjects;        // hidden at first
  engine::Handle<engine::Collider> dirtHighlightCollider;               // the aim volume
  engine::Handle<engine::GameObject> taptoClean;  // hint while aimed at with a tool in hand
  engine::Handle<Dust> dust;
  engine::Handle<engine::GameObject> startPoint, targetPoint1, targetPoint2;  // the sweep
  engine::Handle<engine::GameObject> mop;                                     // the mop while it cleans
  float moveDuration = 1.25f;                                                 // seconds per stroke
  float rotationSpeed = 2.5f;
  engine::Handle<StoreItem> item;  // the tool that cleans

  void OnEnable() override;
  void OnDisable() override;

  void OnItemCrosshair(Item* aimed);
  void Interact() override;
  void SetHighlighter(bool activeStatus) override { SwitchOutline(activeStatus); }
  bool IsBeingCleaned() const { return cleaning_; }

 private:
  engine::Routine Sweep();
  engine::Routine Fade();
  void SetAimed(bool aimed, bool toolInHand);
  bool cleaning_ = false;
};

// Lets the sweeping mop's trash trigger clear a tin can it touches.
class TincanRemover : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
