/*
 * Runs a patch of dirt from its random look to its removal. While enabled it follows the aim event
 * to show its highlight and tap hints. Interact takes a held mop and starts two routines side by
 * side: Sweep moves the mop, returns it, counts the cleaning and destroys the dirt, while Fade
 * thins out the stains. The cleaning_ flag ties these together, blocking a second start and
 * telling OnDisable whether a mop must be returned.
 */
#include "game/premises/Dirt.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/DB.h"
#include "game/core/events/PlayerEvents.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/premises/Dust.h"
#include "game/premises/StandAnimation.h"
#include "game/premises/StoreItem.h"

namespace game {

namespace E = EventsManager;

namespace {

// Shows the first n of a shuffled copy of the list (each place swapped with a random later one).
void ShowRandom(std::vector<engine::Handle<engine::GameObject>> objects, int n) {
  for (size_t i = 0; i < objects.size(); ++i)
    std::swap(objects[i], objects[static_cast<size_t>(
                              engine::Random::Range(static_cast<int>(i), static_cast<int>(objects.size())))]);
  // With n = 3 and five objects, places 0 to 2 are shown and 3 and 4 hidden; an n beyond the size
  // shows them all.
  for (size_t i = 0; i < objects.size(); ++i)
    if (objects[i]) objects[i]->SetActive(static_cast<int>(i) < n);
}

StoreItem* HeldTool() {
  Pl_InteractionsManager* hands = E::GetPl_InteractionManager();
  return hands && hands->singleItem ? hands->singleItem->gameObject().GetComponent<StoreItem>() : nullptr;
}

}  // namespace

void Dirt::OnEnable() {
  E::OnItemInteract.Add(this, &Dirt::OnItemCrosshair);
  ShowRandom(dirtObjects, engine::Random::Range(0, static_cast<int>(dirtObjects.size())));
  ShowRandom(tinCanObjects, kTinCans);
}

void Dirt::OnDisable() {
  E::OnItemInteract.Remove(this, &Dirt::OnItemCrosshair);
  // Stopped half-way (the day's dirt cleared at once): the mop is not left lying here.
  if (cleaning_ && item) item->ResetToOriginalState();
}

void Dirt::SetAimed(bool aimed, bool toolInHand) {
  SetHighlighter(aimed);
  SetObjectActive(touchInputObject, aimed);
  SetObjectActive(taptoClean, aimed && toolInHand);
}

void Dirt::OnItemCrosshair(Item* aimed) { SetAimed(aimed == this && !cleaning_, HeldTool() != nullptr); }

void Dirt::Interact() {
  if (cleaning_) return;
  StoreItem* tool = HeldTool();
  if (!tool || tool->GetItemType() != ItemType::Mop) return;
  auto* pickable = tool->gameObject().GetComponent<PickableItem>();
  // Both calls precede the reparenting, so nothing they do to the tool can undo its placing at the
  // start point.
  pickable->StopHandFlight();
  pickable->ResetPickableItem();
  cleaning_ = true;
  item = tool;
  mop = &tool->gameObject();
  mop->transform().SetParent(startPoint ? &startPoint->transform() : &transform(), false);
  // SetParent kept the old local offset; zeroing it puts the mop exactly on the start point.
  mop->transform().SetLocalPosition({});
  if (tool->triggerTrash) tool->triggerTrash->SetEnabled(true);

  // Four durations match the four strokes of Sweep.
  if (dust) dust->Play(4 * moveDuration);
  StartCoroutine(Sweep());
  StartCoroutine(Fade());
  if (dirtHighlightCollider) dirtHighlightCollider->SetEnabled(false);
  if (tool->highlightCollider) tool->highlightCollider->SetEnabled(false);
  // The detector announces only changes of aim, so a player who keeps looking here would cause no
  // event to switch these off.
  SetAimed(false, false);
  E::DoFireOnUpdateStoreItemBtn(false);
}

engine::Routine Dirt::Sweep() {
  // Out and back twice. A missing point ends the strokes early, yet the mop is still returned and
  // the cleaning counted.
  const engine::Handle<engine::GameObject> strokes[] = {targetPoint1, startPoint, targetPoint2, startPoint};
  for (const auto& point : strokes) {
    if (!mop || !point) break;
    engine::Transform& t = mop->transform();
    const engine::Vec3 from = t.position();
    const engine::Quat fromRotation = t.rotation();
    engine::Vec3 along = point->transform().position() - from;
    // Flattened so that the mop turns about the vertical axis and does not tilt towards a higher
    // or lower point.
    along.y = 0;
    const engine::Quat facing =
        along.Length() > 1e-4f ? engine::Quat::LookRotation(along.Normalized()) : fromRotation;
    for (float elapsed = 0; elapsed < moveDuration;) {
      co_await engine::NextFrame{};
      // The reference t belongs to the mop, so the mop is checked after each wait before t is
      // used.
      if (!mop || !point) break;
      elapsed += engine::Time::deltaTime();
      const float k = elapsed / moveDuration;
      // The last frame usually overshoots moveDuration; the clamp makes the stroke end exactly on
      // the point.
      t.SetPosition(engine::Lerp(from, point->transform().position(), engine::Clamp01(k)));
      // The turn runs rotationSpeed times as fast as the move: a value of 4 completes it in the
      // first quarter of the stroke.
      t.SetRotation(engine::Quat::Slerp(fromRotation, facing, engine::Clamp01(k * rotationSpeed)));
    }
  }
  if (item) {
    if (item->standAnimation) item->standAnimation->ResetLerping();
    item->ResetToOriginalState();
  }
  co_await engine::WaitForSeconds{kRestAfterSweep};
  // Cleared before the destruction, so that OnDisable does not reset the already returned mop
  // again.
  cleaning_ = false;
  DB::SetMopUsedCount(DB::MopUsedCount() + 1);
  // Read after the increment, so the cleaning that reaches the limit already changes the state.
  if (DB::MopUsedCount() >= kCleaningsPerMop) DB::SetMopState(0);
  engine::Destroy(&gameObject());
}

engine::Routine Dirt::Fade() {
  std::vector<float> from;
  // A missing stain still adds an entry, keeping from[i] in line with dirtSpriteObjects[i]. Each
  // stain fades from its own alpha: one at 0.8 stands at 0.4 halfway.
  for (const auto& stain : dirtSpriteObjects) from.push_back(stain ? stain->material.baseColor.a : 0);
  for (float elapsed = 0; elapsed < kFadeSeconds;) {
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime();
    const float k = engine::Clamp01(elapsed / kFadeSeconds);
    for (size_t i = 0; i < dirtSpriteObjects.size(); ++i)
      if (dirtSpriteObjects[i]) dirtSpriteObjects[i]->material.baseColor.a = engine::Lerp(from[i], 0.0f, k);
  }
}

void TincanRemover::OnTriggerEnter(engine::Collider& other) {
  // The tag test lets other colliders touch the can without removing it.
  if (other.gameObject().CompareTag(StoreItem::kTrashTag)) engine::Destroy(&gameObject());
}

}  // namespace game
