#pragma once
// The static hub through which the game's components talk: they subscribe their handlers when
// enabled and remove them when disabled, so a scene reload rewires the game in any order.
// A query with nobody answering yields null (or false). The hub never keeps event arguments.
//
//   EventsManager::OnUpdateCash.Add(this, &TopBar::UpdateCash);      // in OnEnable
//   EventsManager::OnUpdateCash.Remove(this, &TopBar::UpdateCash);   // in OnDisable
//   EventsManager::DOFireOnUpdateCash();
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/core/ClotheDataType.h"
#include "game/core/Enums.h"
#include "game/core/GameTypes.h"

namespace game {

class EventsManager {
 public:
  EventsManager() = delete;

  // Queries, each with its own type. List answers point at a list owned by the answerer, valid
  // until that list next changes: copy it before doing anything that may change the shop.
  using GetItemSpawner = engine::Query<ItemSpawner*()>;
  using OnGetLicense = engine::Query<const License*(int i)>;
  using OnGetAllLicense = engine::Query<const std::vector<License>*()>;
  using GetWokerAI = engine::Query<WorkerAI*()>;
  using DisableAllDirt = engine::Query<bool()>;
  using GetProduct = engine::Query<const engine::Template*(ClotheDataType product)>;
  using GetStrgContainer = engine::Query<engine::Transform*()>;
  using GetAllStrgs = engine::Query<const std::vector<engine::Handle<Storage>>*()>;
  using GamePlayManager = engine::Query<GameplayManager*()>;
  using GetPl_Interaction = engine::Query<Pl_InteractionsManager*()>;
  using GetOpClShop = engine::Query<OpClShopItem*()>;
  using GetCheckout = engine::Query<CheckoutItem*()>;
  using GetLaptop = engine::Query<LaptopItem*()>;
  using GetLoadingManager = engine::Query<LoadingManager*()>;

  // Items, boxes and spawning.
  inline static constinit engine::Event<ClotheDataType> OnSpawnItem;
  inline static constinit engine::Event<ClothBox*> OnDestroyBox;
  inline static constinit engine::Event<FurnitureBox*> OnDestroyFurnitureBox;
  inline static constinit engine::Event<> OnDestroyAllEmptyBox;
  inline static constinit GetItemSpawner OnGetItemSpawner;
  inline static constinit GetProduct OnGetProduct;
  inline static constinit engine::Event<ClotheData*, bool> OnUpdateStoreClotheList;
  inline static constinit engine::Event<ClotheData*, bool> OnUpdateRestockerClotheList;
  inline static constinit engine::Event<> OnUpdateStockAmount;

  static void DOFireOnSpawnItem(ClotheDataType productType) { OnSpawnItem.Raise(productType); }
  static void DOFireOnDestroyBox(ClothBox* item) { OnDestroyBox.Raise(item); }
  static void DOFireOnDestroyFurnitureBox(FurnitureBox* item) { OnDestroyFurnitureBox.Raise(item); }
  static void DOFireOnDestroyAllEmptyBox() { OnDestroyAllEmptyBox.Raise(); }
  static ItemSpawner* DOFireGetItemSpawner() { return OnGetItemSpawner.Raise(); }
  static const engine::Template* DoFireGetProduct(ClotheDataType product) {
    return OnGetProduct.Raise(product);
  }
  static void DoFireOnUpdateStoreClotheList(ClotheData* clothe, bool toAdd) {
    OnUpdateStoreClotheList.Raise(clothe, toAdd);
  }
  static void DoFireOnUpdateRestockerClotheList(ClotheData* clothe, bool toAdd) {
    OnUpdateRestockerClotheList.Raise(clothe, toAdd);
  }
  static void DOFireOnUpdateStockAmount() { OnUpdateStockAmount.Raise(); }

  // Stands and placing furniture.
  inline static constinit GetAllStrgs GetAllStorages;
  inline static constinit GetStrgContainer GetStorageContainer;
  inline static constinit engine::Event<> OnUpdateStorages;
  inline static constinit engine::Event<bool> OnStoragePlaceInteract;
  inline static constinit engine::Event<bool> UpdatePlaceStorageUI;
  inline static constinit engine::Event<bool> OnStorageRotated;
  inline static constinit engine::Event<> OnStoragePlaced;
  inline static constinit engine::Event<> SetPriceLabelsActiveState;
  inline static constinit engine::Event<> UpdatePriceLabelPrice;
  inline static constinit engine::Event<ClotheData*> OnEditPrice;

  static const std::vector<engine::Handle<Storage>>* DoFireGetAllStorages() { return GetAllStorages.Raise(); }
  static engine::Transform* DoFireGetStorageContainer() { return GetStorageContainer.Raise(); }
  static void DoFireOnUpdateStorages() { OnUpdateStorages.Raise(); }
  static void DoFireOnStoragePlaceInteract(bool isPickedUp) { OnStoragePlaceInteract.Raise(isPickedUp); }
  static void DoFireUpdatePlaceStorageUI(bool canBePlaced) { UpdatePlaceStorageUI.Raise(canBePlaced); }
  static void DoFireOnStorageRotated(bool isRight) { OnStorageRotated.Raise(isRight); }
  static void DoFireOnStoragePlaced() { OnStoragePlaced.Raise(); }
  static void DoFireSetPriceLabelsActiveState() { SetPriceLabelsActiveState.Raise(); }
  static void DoFireUpdatePriceLabelPrice() { UpdatePriceLabelPrice.Raise(); }
  static void DOFireOnEditPrice(ClotheData* product) { OnEditPrice.Raise(product); }

  // Player and interaction.
  inline static constinit engine::Event<Item*> OnItemInteract;
  inline static constinit GetPl_Interaction OnGetPl_Interaction;
  inline static constinit engine::Event<PickableItem*> OnItemPickStack;
  inline static constinit engine::Event<PickableItem*> OnItemPickSingle;
  inline static constinit engine::Event<> OnItemThrowBtnPress;
  inline static constinit engine::Event<Throwable*> OnItemThrow;
  inline static constinit engine::Event<bool> OnUpdateStoreItemBtn;
  inline static constinit engine::Event<std::string_view> OnUpdateInstruction;
  inline static constinit engine::Event<bool> OnEnableInstruction;
  inline static constinit engine::Event<float> OnUpdateSensitivity;

  static void DoFireOnItemInteract(Item* item) { OnItemInteract.Raise(item); }
  static Pl_InteractionsManager* GetPl_InteractionManager() { return OnGetPl_Interaction.Raise(); }
  static void DoFireOnItemPickStack(PickableItem* item) { OnItemPickStack.Raise(item); }
  static void DoFireOnItemPickSingle(PickableItem* item) { OnItemPickSingle.Raise(item); }
  static void DoFireOnItemThrowBtnPress() { OnItemThrowBtnPress.Raise(); }
  static void DoFireOnItemThrow(Throwable* throwable) { OnItemThrow.Raise(throwable); }
  static void DoFireOnUpdateStoreItemBtn(bool value) { OnUpdateStoreItemBtn.Raise(value); }
  static void DOFireUpdateInstruction(std::string_view value) { OnUpdateInstruction.Raise(value); }
  static void DOFireEnableInstruction(bool value) { OnEnableInstruction.Raise(value); }
  static void DoFireOnUpdateSensitivity(float value) { OnUpdateSensitivity.Raise(value); }

  // Customers, checkout and payment.
  inline static constinit GetCheckout GetCheckoutItem;
  inline static constinit engine::Event<bool> OnCheckoutCounterBtn;
  inline static constinit engine::Event<> OnLeaveCheckoutCounter;
  inline static constinit engine::Event<float> OnProductScanned;
  inline static constinit engine::Event<PaymentMethod> OnPaymentRecieved;
  inline static constinit engine::Event<PaymentMethod> OnEnablePaymentUI;
  inline static constinit engine::Event<float> OnCompareValueSet;
  inline static constinit engine::Event<float> OnTotalBillValueSet;
  inline static constinit engine::Event<float> OnReturnCashUpdate;
  inline static constinit engine::Event<bool, int> OnCashReturned;
  inline static constinit engine::Event<> OnCashReturnedReset;
  inline static constinit engine::Event<> OnPaymentComplete;
  inline static constinit engine::Event<> OnCashierPaymentComplete;
  inline static constinit engine::Event<bool> OnThiefUpdate;
  inline static constinit DisableAllDirt IsThereAnyTrashDirt;
  inline static constinit engine::Event<> OnUpdateTotalCustomers;
  // The entrance's decisions on customers walking by (not on those already on a visit).
  inline static constinit engine::Event<> OnCustomerAdmitted;
  inline static constinit engine::Event<EntranceRefusal> OnCustomerRefused;

  static CheckoutItem* DoFireGetCheckoutItem() { return GetCheckoutItem.Raise(); }
  static void DOFireOnCheckoutCounterBtn(bool value) { OnCheckoutCounterBtn.Raise(value); }
  static void DOFireOnLeaveCheckoutCounter() { OnLeaveCheckoutCounter.Raise(); }
  static void DOFireOnProductScanned(float value) { OnProductScanned.Raise(value); }
  static void DOFireOnPaymentRecieved(PaymentMethod type) { OnPaymentRecieved.Raise(type); }
  static void DOFireOnEnablePaymentUI(PaymentMethod type) { OnEnablePaymentUI.Raise(type); }
  static void DOFireOnCompareValueSet(float value) { OnCompareValueSet.Raise(value); }
  static void DOFireOnTotalBillValueSet(float value) { OnTotalBillValueSet.Raise(value); }
  static void DOFireOnReturnCashUpdate(float value) { OnReturnCashUpdate.Raise(value); }
  static void DoFireOnCashReturned(bool isCash, int id) { OnCashReturned.Raise(isCash, id); }
  static void DoFireOnCashReturnedReset() { OnCashReturnedReset.Raise(); }
  static void DoFireOnPaymentComplete() { OnPaymentComplete.Raise(); }
  static void DoFireOnCashierPaymentComplete() { OnCashierPaymentComplete.Raise(); }
  static void DOFireOnThiefUpdate(bool enabled) { OnThiefUpdate.Raise(enabled); }
  static bool DOFireIsThereTrashDirt() { return IsThereAnyTrashDirt.Raise(); }
  static void DOFireOnUpdateTotalCustomers() { OnUpdateTotalCustomers.Raise(); }
  static void DOFireOnCustomerAdmitted() { OnCustomerAdmitted.Raise(); }
  static void DOFireOnCustomerRefused(EntranceRefusal why) { OnCustomerRefused.Raise(why); }

  // Shop, workers, purchasing.
  inline static constinit GetOpClShop GetOpClShopItem;
  inline static constinit GetLaptop GetLaptopItem;
  inline static constinit engine::Event<> OnUpdateStoreItemState;
  inline static constinit engine::Event<> OnWorkerLicenseBought;
  inline static constinit engine::Event<WorkerAI*> OnWorkerInteract;
  inline static constinit engine::Event<> OnWorkerHired;
  inline static constinit engine::Event<> OnWorkerRejected;
  inline static constinit GetWokerAI OnGetRestockerWorkerAI;
  inline static constinit OnGetLicense OnGetLicenseData;
  inline static constinit OnGetAllLicense OnGetAllLicenseData;
  inline static constinit engine::Event<> OnLicensePurchased;
  inline static constinit engine::Event<> OnSectionPurchased;
  inline static constinit engine::Event<ClotheDataType, int, float> OnAddToCart;
  // The list is the caller's and is valid during the call only.
  inline static constinit engine::Event<const std::vector<CartData>&> OnStartDelivery;
  inline static constinit engine::Event<const std::vector<CartData>&> OnStartSavedDelivery;
  inline static constinit engine::Event<Delivery*> OnDeliveryComplete;
  inline static constinit engine::Event<int, bool> OnTutHandUpdate;
  inline static constinit engine::Event<> OnCustomizationSaved;

  static OpClShopItem* DoFireGetOpClShopItem() { return GetOpClShopItem.Raise(); }
  static LaptopItem* DoFireGetLaptopItem() { return GetLaptopItem.Raise(); }
  static void DOFireOnUpdateStoreItemState() { OnUpdateStoreItemState.Raise(); }
  static void DoFireOnWorkerLicenseBought() { OnWorkerLicenseBought.Raise(); }
  static void DoFireOnWorkerInteract(WorkerAI* worker) { OnWorkerInteract.Raise(worker); }
  static void DoFireOnWorkerHired() { OnWorkerHired.Raise(); }
  static void DoFireOnWorkerRejected() { OnWorkerRejected.Raise(); }
  static WorkerAI* GetRestockerWorkerAI() { return OnGetRestockerWorkerAI.Raise(); }
  static const License* DOFireGetLicenseData(int value) { return OnGetLicenseData.Raise(value); }
  static const std::vector<License>* DOFireGetAllLicenseData() { return OnGetAllLicenseData.Raise(); }
  static void DOFireOnLicensePurchased() { OnLicensePurchased.Raise(); }
  static void DOFireOnSectionPurchased() { OnSectionPurchased.Raise(); }
  static void DOFireOnAddToCart(ClotheDataType type, int count, float price) {
    OnAddToCart.Raise(type, count, price);
  }
  static void DOFireOnStartDelivery(const std::vector<CartData>& products) {
    OnStartDelivery.Raise(products);
  }
  static void DOFireOnStartSavedDelivery(const std::vector<CartData>& products) {
    OnStartSavedDelivery.Raise(products);
  }
  static void DOFireOnDeliveryComplete(Delivery* delivery) { OnDeliveryComplete.Raise(delivery); }
  static void DoFireOnTutHandUpdate(int index, bool enable) { OnTutHandUpdate.Raise(index, enable); }
  static void DoFireOnCustomizationSaved() { OnCustomizationSaved.Raise(); }

  // Progression, day and game flow.
  inline static constinit engine::Event<> OnUpdateCash;
  inline static constinit engine::Event<> OnUpdateEnergy;
  inline static constinit engine::Event<> OnUpdateStoreLevel;
  inline static constinit engine::Event<> OnTutorialStepUpdate;
  // Fractions of the level target; 1 or more means the level was reached.
  inline static constinit engine::Event<float, float> OnUpdateStoreLevelBar;
  inline static constinit engine::Event<> OnDayEnd;
  inline static constinit engine::Event<> OnSaveGame;
  inline static constinit GamePlayManager GetGameplayManager;
  inline static constinit GetLoadingManager OnGetLoadingManager;
  inline static constinit engine::Event<std::string_view> OnLoadScene;
  inline static constinit engine::Event<float> OnUpdateMusicVolume;
  inline static constinit engine::Event<std::string_view> OnDebug;

  static void DOFireOnUpdateCash() { OnUpdateCash.Raise(); }
  static void DOFireOnUpdateEnergy() { OnUpdateEnergy.Raise(); }
  static void DOFireOnUpdateStoreLevel() { OnUpdateStoreLevel.Raise(); }
  static void DoFireOnTutorialStepUpdate() { OnTutorialStepUpdate.Raise(); }
  static void DOFireOnUpdateStoreLevelBar(float start, float end) { OnUpdateStoreLevelBar.Raise(start, end); }
  static void DOFireOnDayEnd() { OnDayEnd.Raise(); }
  static void DOFireOnSaveGame() { OnSaveGame.Raise(); }
  static GameplayManager* DoFireGetGameplayManager() { return GetGameplayManager.Raise(); }
  static LoadingManager* DoFireGetLoadingManager() { return OnGetLoadingManager.Raise(); }
  static void DoFireOnLoadScene(std::string_view sceneName) { OnLoadScene.Raise(sceneName); }
  static void DoFireOnUpdateMusicVolume(float value) { OnUpdateMusicVolume.Raise(value); }
  static void DoFireOnDebug(std::string_view msg) { OnDebug.Raise(msg); }
};

}  // namespace game
