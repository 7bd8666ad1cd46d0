#pragma once
// The gameplay canvases: shows and hides the situational controls (leave-counter button,
// payment panels, stand placing buttons, thief alarm, day-end panel) in answer to hub events,
// and ends the day: save, mark the first day done, reload the scene 0.2 s later.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"

namespace game {

class GameplayCanvasManager : public engine::Component {
 public:
  using ObjectHandle = engine::Handle<engine::GameObject>;
  static constexpr float kReloadDelay = 0.2f;

  ObjectHandle leaveCounterBtn;
  ObjectHandle cardPaymentUI, cashPaymentUI;
  ObjectHandle rotateLeft, rotateRight, placeStorageBtn;
  ObjectHandle dayEndPanel, okBtn, dayEndBtn, nextDayLoadingPanel;
  ObjectHandle storeLevelPopup, storeLevelContBtn;
  engine::Handle<engine::Text> storeLevelText;
  ObjectHandle priceLabelBtn, openShopBtn;  // wired by the price labels and the open/closed sign
  ObjectHandle thiefAlarmPanel;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void EnableCheckoutBtn(bool enable);
  void EnablePaymentUI(PaymentMethod type);
  void UpdateStorageRotationBtns(bool enable);
  void UpdatePlaceStorageBtn(bool enable);
  void ThiefUpdate(bool enable);
  void EndDayBtnEnable();

  void EndDayPanelDisable();
  void EndDay();
  void StoreLevelUpdate();
  void OnStoreLevelContBtnTapped();

 private:
  static void Show(const ObjectHandle& object, bool visible);
  template <class F>
  void OnTap(const ObjectHandle& button, F action);
};

}  // namespace game
