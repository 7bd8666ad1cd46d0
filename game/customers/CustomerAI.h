#pragma once
// One customer: its data for a shop visit and the small operations every state shares (resets,
// the bubble; walking and arrival come with NavWalker). The states themselves live in the
// customer's CustomerStateManager.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "game/core/ClotheDataType.h"
#include "game/core/NavWalker.h"
#include "game/customers/ShoppingList.h"

namespace game {

class AiThought;
class CheckoutItem;
class ClotheData;
class CustomerStateManager;
class CustomersManager;
class FittingRoom;
class Storage;

class CustomerAI : public NavWalker {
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
};

}  // namespace game
