#include "app/shop-sim/AutoplayCleaning.h"

#include "app/shop-sim/AutoplayTill.h"
#include "app/shop-sim/ScriptPlayer.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "game/core/DB.h"
#include "game/player/ButtonsInteractionManager.h"
#include "game/player/Pl_InteractionsDetector.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/premises/Dirt.h"
#include "game/premises/StoreItem.h"
#include "game/purchasing/ItemUI.h"

namespace sim {

namespace {

constexpr float kReach = 1.2f;
constexpr float kPickTime = 1.0f;   // the mop flies into the hand

game::Dirt* PatchToClean(const engine::World& world) {
  for (game::Dirt* dirt : world.FindObjectsOfType<game::Dirt>())
    if (!dirt->IsBeingCleaned() && dirt->touchInputObject) return dirt;
  return nullptr;
}

}  // namespace

void AutoplayCleaning::StepSeconds(float seconds) { driver_.Step(static_cast<int>(seconds / frame_)); }

bool AutoplayCleaning::FetchTheMop(std::string& error) {
  auto* hands = world_.FindObjectOfType<game::Pl_InteractionsManager>();
  if (hands->GetStoreItem()) return true;
  if (game::DB::MopState() != 1) {
    // The shop screen's own tool tile, at its price from the data; the bot does not yet walk
    // to the laptop for it.
    auto* tile = world_.FindObjectOfType<game::ItemUI>(true);
    if (!tile || tile->itemType != game::ItemType::Mop) {
      error = "the shop screen has no mop tile";
      return false;
    }
    tile->Purchase();
    if (game::DB::MopState() != 1) {
      error = "no mop, and no cash for a new one";
      return false;
    }
    ++stats_.mopsBought;
    driver_.Step(2);
  }
  auto* mop = world_.FindObjectOfType<game::StoreItem>();
  if (!mop) {
    error = "the mop is not at its home";
    return false;
  }
  engine::Handle<game::StoreItem> target(mop);
  if (!player_.WalkTo(mop->gameObject(), kReach, error) || !target ||
      !player_.Aim(target->gameObject(), error))
    return false;
  driver_.Hold(game::Pl_InteractionsDetector::kInteractButton);
  driver_.Release(game::Pl_InteractionsDetector::kInteractButton);
  StepSeconds(kPickTime);
  if (hands->GetStoreItem()) return true;
  error = "the mop did not come to hand";
  return false;
}

bool AutoplayCleaning::HasWork() const {
  auto* hands = world_.FindObjectOfType<game::Pl_InteractionsManager>();
  // Something else in hand is put away first.
  return hands && hands->IsStackEmpty() && (!hands->singleItem || hands->GetStoreItem()) && PatchToClean(world_);
}

bool AutoplayCleaning::CleanAPatch(std::string& error) {
  if (!HasWork()) return false;
  engine::Handle<game::Dirt> target(PatchToClean(world_));
  if (!LeaveTheTill(world_, driver_, frame_, error) || !FetchTheMop(error)) return false;
  // The mop is in hand only on the way to a patch: it blocks the till, the boxes and the loose
  // items, so a patch not reached or not tapped sends it home at once rather than keep it for a
  // retry while customers wait.
  auto tap = [&] {
    if (!target || !player_.WalkTo(target->gameObject(), kReach, error) || !target ||
        !player_.Aim(target->gameObject(), error))
      return false;
    driver_.Step(2);
    return target && player_.TapInScene(*target->touchInputObject, error);
  };
  if (!tap()) {
    std::string notPutBack;
    if (!PutBackTheMop(notPutBack)) error += (error.empty() ? "" : "; ") + notPutBack;
    return !target && error.empty();  // a patch gone meanwhile is no failure
  }
  const int frames = static_cast<int>(kSweepTimeout / frame_);
  for (int f = 0; f < frames && target; ++f) driver_.Step();
  if (target) {
    error = "the tapped patch was not cleaned";
    return false;
  }
  ++stats_.patchesCleaned;
  return true;
}

bool AutoplayCleaning::PutBackTheMop(std::string& error) {
  auto* hands = world_.FindObjectOfType<game::Pl_InteractionsManager>();
  if (!hands || !hands->GetStoreItem()) return true;
  auto* buttons = world_.FindObjectOfType<game::ButtonsInteractionManager>();
  if (!buttons || !buttons->pickDismissButton ||
      !driver_.Tap(ObjectPath(buttons->pickDismissButton->gameObject()))) {
    error = "the Put Back button did not show with the mop in hand";
    return false;
  }
  driver_.Step(2);
  if (!hands->GetStoreItem()) return true;
  error = "the mop stayed in hand after Put Back";
  return false;
}

}  // namespace sim
