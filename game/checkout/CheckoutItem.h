#pragma once
// The checkout counter, the single till of the shop. It owns the customer queue: a fixed row of
// queue places in front of it (place 0 at the till), the waiting customers in the order they took
// their places, head first, and the count of places handed out. The head customer is the one
// being served: its bag moves onto the counter and its items are laid out on the counter top.
// The player steps behind the till by tapping the counter; each tap on an item then scans it into
// the bag and bills its selling price. When the head has paid the counter frees it, counts it as
// served and moves the queue up. A hired cashier can run the till instead of the player.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "game/stock/ClotheCounter.h"
#include "game/stock/Item.h"

namespace game {

class ClotheData;
class CustomerAI;
class GameplayManager;
class Pl_Controller;
class Pl_InteractionsManager;
class Pl_UIManager;

class CheckoutItem : public Item, public ProductScanner {
 public:
  // Place points 0 to 44 take garments, 45 to 50 shoes, each in list order.
  static constexpr int kGarmentPlaces = 45;
  static constexpr int kPlaces = 51;
  static constexpr float kLayOutSeconds = 1;
  static constexpr int kTutorialTillStep = 7;   // stepping behind the till moves it on to 8
  static constexpr int kTutorialServeStep = 8;  // serving a customer moves it on to 9

  engine::Handle<engine::GameObject> touchInputObject;  // the counter's tap target
  engine::Handle<engine::GameObject> startPoint;        // where the player stands at the till
  engine::Handle<engine::GameObject> p_camTrans;        // the player's camera, taken at start
  engine::Vec3 startCameraRot;                          // camera local Euler at the till
  engine::Handle<engine::GameObject> leavePoint;        // where the player is put on leaving
  engine::Handle<engine::GameObject> frontPoint;        // customers walk here before taking a place
  std::vector<engine::Handle<engine::GameObject>> customerStandPoints;
  int cusStandPointsCount = 0;  // queue places handed out; the next customer takes this one
  std::vector<engine::Handle<engine::GameObject>> productsPlacePoints;
  engine::Handle<engine::GameObject> bagPoint;  // scanned items fly here; its parent is the bag
  engine::Handle<engine::Animator> bagAnim;
  engine::Handle<engine::GameObject> cardPoint;  // where a paying card is put
  std::vector<engine::Handle<CustomerAI>> waitingCustomers;
  bool customerSet = false;  // the head customer has been set up on the counter
  bool isScanning = false;   // a scanned item is in flight to the bag
  engine::Handle<GameplayManager> manager;
  engine::Handle<Pl_Controller> p_Controller;
  engine::Handle<Pl_UIManager> p_UIManager;
  engine::Handle<Pl_InteractionsManager> p_InteractionsManager;
  bool playerOnCounter = false;
  bool cashierOnCounter = false;  // a hired cashier works the till for the rest of the day
  engine::Handle<engine::GameObject> cashierStandPoint;
  engine::RoutineId Cor_Lerp = 0, Cor_ProductsPlacing = 0;
  engine::Handle<engine::Collider> counterCollider;  // off while the player stands behind the till

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  CheckoutItem* GetCheckoutItem() { return this; }
  bool HasFreeQueuePlace() const;
  CustomerAI* Head() const;

  // The player's aim: outline and tap target on exactly while the counter is aimed at with
  // empty hands (never while a cashier works the till).
  void OnItemCrosshair(Item* item);
  void SetHighlighter(bool activeStatus) override { SwitchOutline(activeStatus); }
  void SetTouchInput(bool activeStatus);
  // The player taps the counter: steps behind the till.
  void Interact() override;
  void CashierOnCounter() { cashierOnCounter = true; }

  void UpdateWaitingList(CustomerAI& ai, bool add);
  // Sets up the head customer once: its bag goes onto the counter and its items are laid out.
  void SetCustomer();
  bool IsScanning() const override;
  // Flies one of the head customer's items into the bag and bills its selling price.
  void ScanProduct(ClotheCounter& clothe) override;
  // The head customer has paid: it walks back to the street, is counted as served, and the
  // rest of the queue moves up one place each.
  void NextCustomer();
  // A customer who gives up its place; those behind it move up.
  void LeaveQueue(CustomerAI& ai);
  // The player leaves the till (on OnLeaveCheckoutCounter).
  void LeaveCheckout();

 private:
  void MoveQueueUp();
  void FindPlayer();
  void SetPlayerControls(bool enable);
  void MoveCamera(engine::GameObject& target, engine::Vec3 camRot, bool toTill);
  engine::Routine LerpCamera(engine::Handle<engine::GameObject> target, engine::Vec3 camRot, bool toTill);
  // The head customer's item handles: shown, outlined and tappable, or none of these.
  void SetItemHandles(bool enable);
  void ShowCounterBag(bool visible);
  void LayOutItems(CustomerAI& head);
  engine::Routine GlideItems(std::vector<engine::Handle<ClotheData>> items);
  static void SnapItems(const std::vector<engine::Handle<ClotheData>>& items);
  void OnScanLanded(engine::GameObject& item);

  engine::Handle<engine::GameObject> scanned_;  // the item in flight to the bag
};

}  // namespace game
