#pragma once
// One customer: its data for a shop visit and the small operations every state shares (walking
// with the navigation agent, arrival, resets, the bubble). The states themselves live in the
// customer's CustomerStateManager.
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/ClotheDataType.h"
#include "game/customers/ShoppingList.h"

namespace game {

class AiThought;
class CheckoutItem;
class ClotheData;
class CustomerStateManager;
class CustomersManager;
class FittingRoom;
class Storage;

class CustomerAI : public engine::Component {
 public:
  // Animation parameters of the customer's controller.
  static constexpr std::string_view kWalking = "isWalking";
  static constexpr std::string_view kShopping = "isShopping";
  static constexpr std::string_view kAngry = "isAngry";
  static constexpr std::string_view kWaitType = "WaitType";
  static constexpr std::string_view kWaiting = "isWaiting";
  static constexpr std::string_view kPaying = "isPaying";
  static constexpr std::string_view kSneaking = "isSneaking";
  static constexpr std::string_view kFalling = "isFalling";

  // The crowd keeps walkers apart, so a customer heading for a spot beside others (a queue
  // place, a busy stand) may be held short of it: stalled this long within kCloseEnough of its
  // target, it has arrived. Stalled this long anywhere else, the walk is given up.
  static constexpr float kSettleSeconds = 0.5f;
  static constexpr float kCloseEnough = 1.5f;
  static constexpr float kGiveUpSeconds = 20;

  enum class Travel { Walking, Arrived, Blocked };

  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::NavMeshAgent> agent;
  float walkSpeed = 5;
  engine::Vec3 target;  // the last destination given to the agent
  engine::Handle<engine::GameObject> walkStartPoint, walkEndPoint;
  BuyRange buyProductsRange;
  engine::Handle<engine::GameObject> shoppingBag;
  std::vector<ClotheDataType> clotheTypesToBuy;  // head first; may repeat a type
  engine::Handle<Storage> currentGoToStorage;
  std::vector<engine::Handle<ClotheData>> shoppedProducts;  // taken from stands, not yet scanned
  engine::Handle<engine::GameObject> productGrabPoint;
  engine::Handle<engine::GameObject> storageStandPoint;
  bool shopDataAssigned = false;
  engine::Handle<FittingRoom> fittingRoom;
  engine::Handle<engine::GameObject> checkoutCounterPoint;
  engine::Handle<CheckoutItem> checkoutCounter;
  // The card and the cash the customer pays with.
  std::vector<engine::Handle<engine::GameObject>> paymentItems;
  bool isInLine = false;
  bool canBecomeThief = true;
  const engine::Template* thiefBagPrefab = nullptr;
  engine::Handle<engine::GameObject> thiefBagPoint, thiefBag;
  engine::Handle<engine::GameObject> thiefItem;
  engine::Handle<engine::GameObject> thiefDisguise;  // worn while thieving
  const engine::Template* playerBatPrefab = nullptr;
  engine::Handle<engine::GameObject> playerBat;
  bool isMale = false;
  engine::Handle<AiThought> thought;
  // Set by SetData from the customer's own object, whose template always carries one: the till
  // dereferences it unchecked once the customer is in its queue.
  engine::Handle<CustomerStateManager> stateManager;
  bool dayEnded = false;

  void OnEnable() override;
  void OnDisable() override;

  // Called once when the customer is spawned: wires it to the shop and starts it walking.
  void SetData(CustomersManager& manager);
  void UpdateBuyingRange();

  // Every walking state starts the agent with true on entry and stops it with false on exit.
  void AgentAnimUpdate(bool activeStatus, std::string_view animBool, engine::Vec3 targetPoint,
                       float agentSpeed);
  void UpdateDestination(engine::Vec3 point);
  bool StopDistanceToTargetReached() const;
  // Arrival as StopDistanceToTargetReached, or Blocked when the target cannot be reached or
  // the walk has stalled; polled every frame by the walking states.
  Travel TravelStatus();
  // The last destination lies off the reachable mesh (as opposed to a walk held up in a jam).
  bool DestinationUnreachable() const { return destinationUnreachable_; }
  // Moves straight toward `point` without the agent (into and out of a fitting room, whose
  // cubicle the navigation mesh walks around). True once there.
  bool StepTowards(engine::Vec3 point, float speed);
  void SetAgentEnabled(bool enabled);
  // Turns toward `goal` by the smoothstep of `lerp` × 0.5, as customers do in front of a
  // stand or in a queue place.
  void TurnTowards(const engine::Quat& goal, float lerp);

  void ResetCommon();
  void ResetCustomer();
  void ResetCustomerData();
  void ResetShoppedList();
  void GoToShop();
  // Gives the visit up from wherever the customer is: frees its fitting room and queue place,
  // drops its list and goods and walks back out to the street.
  void LeaveShop();
  void EndDay() { dayEnded = true; }

  void SetThought(std::string_view text, int index);
  void SetChat();
  void SetShoppingBag(bool visible);
  void DisablePayements();

  void ThiefUpdate(bool enabled);
  void PlayerBatUpdate(bool enable, engine::GameObject& player);
  void ActiveFallingState();

 private:
  void ResetProgress();

  bool destinationUnreachable_ = false;
  float bestDistance_ = 0;
  float stalledFor_ = 0;
};

// Horizontal distance: customers stand on the floor, their targets are floor points.
float FlatDistance(engine::Vec3 a, engine::Vec3 b);
// smoothstep(0, 1, t)
float SmoothStep01(float t);

}  // namespace game
