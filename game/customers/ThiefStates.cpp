/*
 * Runs the two ways a theft can end. The sneaking state sends the customer to the walk end point
 * and, once it is no longer walking, clears its goods and resets it. The fall state turns the
 * customer to the player, drops its goods as loose items and plays the hit after a delay; it
 * resets the customer when its timer runs out. Both states switch the customer's thief mode off
 * again through ThiefUpdate.
 */
#include "game/customers/ThiefStates.h"

#include "engine/core/Time.h"
#include "game/core/DB.h"
#include "game/core/GameplayManager.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/customers/AiThought.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomerStateManager.h"
#include "game/player/PickableItem.h"
#include "game/settings/SFX.h"
#include "game/stock/ClotheData.h"
#include "game/stock/ItemSpawner.h"

namespace game {

namespace {

engine::GameObject* Player() {
  GameplayManager* manager = EventsManager::DoFireGetGameplayManager();
  return manager ? manager->player.get() : nullptr;
}

}  // namespace

// ---- Thief ----

void C_ThiefState::EnterState(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  DB::ThiefCstmrEnabled = true;
  if (ai.thought) ai.thought->ResetBubble();
  ai.ThiefUpdate(true);
  // With no end point set, the goal is the thief's own position, so it has nowhere to walk.
  ai.AgentAnimUpdate(true, CustomerAI::kSneaking,
                     ai.walkEndPoint ? ai.walkEndPoint->transform().position() : ai.transform().position(),
                     kSneakSpeed);
}

void C_ThiefState::UpdateState(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  // A thief whose way is blocked gets away all the same.
  if (ai.TravelStatus() == CustomerAI::Travel::Walking) return;
  ai.ResetShoppedList();
  ai.ThiefUpdate(false);
  ai.ResetCustomer();
}

void C_ThiefState::ExitState(CustomerStateManager& m) {
  m.AI->AgentAnimUpdate(false, CustomerAI::kSneaking, {}, 0);
}

// ---- Fall ----

void C_FallState::EnterState(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  timer = 0;
  screamEnabled = false;
  playerTrans.Reset(Player());
  if (playerTrans) {
    ai.transform().LookAt(playerTrans->transform().position());
    // LookAt also tilts the body when the player's position is higher or lower; keeping only the
    // yaw leaves the customer upright.
    ai.transform().SetEulerAngles({0, ai.transform().eulerAngles().y, 0});
    ai.PlayerBatUpdate(true, *playerTrans);
  }
  DropGoods(m);
  if (ai.anim) ai.anim->SetTrigger(CustomerAI::kFalling);
}

void C_FallState::DropGoods(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  ItemSpawner* spawner = EventsManager::DOFireGetItemSpawner();
  engine::Transform* looseItems =
      spawner && spawner->clotheDataParent ? &spawner->clotheDataParent->transform() : nullptr;
  // Each item leaves the customer before the list is emptied: it gets the loose-item parent (null
  // without a spawner), full scale, and physics if it can be picked up.
  for (auto& product : ai.shoppedProducts) {
    if (!product) continue;
    engine::Transform& item = product->transform();
    item.SetParent(looseItems, true);
    item.SetLocalScale(engine::Vec3::One());
    product->gameObject().SetActive(true);
    if (product->pickable) product->pickable->UpdatePhysics(true);
  }
  // The goods now lie loose, so the customer must no longer list them when ResetCustomer runs at
  // the end of the fall.
  ai.shoppedProducts.clear();
}

void C_FallState::UpdateState(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  timer += engine::Time::deltaTime();
  // The flag makes the sounds play once, in the first update past 1 second; the reset follows past
  // 2.7. The return keeps the two apart even after one long frame: a step of 3 seconds screams now
  // and resets in the next update.
  if (!screamEnabled && timer > kHitTime) {
    screamEnabled = true;
    PlaySfx(&SFX::thiefBatHit_clip);
    PlaySfx(ai.isMale ? &SFX::maleScream_clip : &SFX::femaleScream_clip);
    return;
  }
  if (screamEnabled && timer > kFallTime) ai.ResetCustomer();
}

void C_FallState::ExitState(CustomerStateManager& m) {
  CustomerAI& ai = *m.AI;
  timer = 0;
  if (ai.anim) ai.anim->Rebind();
  ai.ThiefUpdate(false);
}

}  // namespace game
