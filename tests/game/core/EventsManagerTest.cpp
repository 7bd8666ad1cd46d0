/*
 * Checks the hub with components that subscribe while enabled and unsubscribe when disabled. The
 * tests switch them on and off through the component, through its object and by destroying it,
 * then raise through the hub's own functions and look at the calls and answers. The separate hub
 * for language texts is tested with a plain object, which has to subscribe and unsubscribe by
 * hand.
 */
#include "engine/core/World.h"
#include "game/core/EventManager.h"
#include "game/core/EventsManager.h"
#include "tests/support/TestWorld.h"

namespace {

namespace EventsManager = game::EventsManager;

// Subscribed exactly while enabled, as every component of the game is.
class DayEndListener : public engine::Component {
 public:
  int calls = 0;
  void OnEnable() override { EventsManager::OnDayEnd.Add(this, &DayEndListener::DayEnd); }
  void OnDisable() override { EventsManager::OnDayEnd.Remove(this, &DayEndListener::DayEnd); }
  void DayEnd() { ++calls; }
};

class DirtAnswerer : public engine::Component {
 public:
  bool dirty = false;
  void OnEnable() override { EventsManager::IsThereAnyTrashDirt.Add(this, &DirtAnswerer::AnyDirt); }
  void OnDisable() override { EventsManager::IsThereAnyTrashDirt.Remove(this, &DirtAnswerer::AnyDirt); }
  bool AnyDirt() const { return dirty; }
};

class Hub : public testing_support::TestWorld {};

TEST_F(Hub, WithNobodySubscribedRaisesDoNothingAndQueriesAnswerNone) {
  EventsManager::DOFireOnDayEnd();
  EXPECT_EQ(EventsManager::DoFireGetCheckoutItem(), nullptr);
  EXPECT_EQ(EventsManager::DoFireGetAllStorages(), nullptr);
  EXPECT_FALSE(EventsManager::DOFireIsThereTrashDirt());
}

TEST_F(Hub, AComponentDisabledAndEnabledAgainIsCalledOncePerRaise) {
  auto* listener = world().CreateObject("listener")->AddComponent<DayEndListener>();
  listener->SetEnabled(false);
  EventsManager::DOFireOnDayEnd();
  EXPECT_EQ(listener->calls, 0);
  listener->SetEnabled(true);
  // Switching the object off must disable the component too. If it did not, switching it on again
  // could subscribe it a second time, and one raise would count 2.
  listener->gameObject().SetActive(false);
  listener->gameObject().SetActive(true);
  EventsManager::DOFireOnDayEnd();
  EXPECT_EQ(listener->calls, 1);

  world().Destroy(&listener->gameObject());
  // A frame passes after Destroy, so that the removal has been carried out before the handlers are
  // counted.
  StepFrames(1);
  EXPECT_EQ(EventsManager::OnDayEnd.HandlerCount(), 0);
}

TEST_F(Hub, TheAnswererEnabledLastAnswersUntilItIsDisabled) {
  auto* dirty = world().CreateObject("dirty")->AddComponent<DirtAnswerer>();
  dirty->dirty = true;
  auto* clean = world().CreateObject("clean")->AddComponent<DirtAnswerer>();
  // The clean one was enabled after the dirty one, so its false is the answer. Answers are not
  // combined: one true among them is not enough.
  EXPECT_FALSE(EventsManager::DOFireIsThereTrashDirt());
  clean->SetEnabled(false);
  EXPECT_TRUE(EventsManager::DOFireIsThereTrashDirt());
  // Enabling again puts the handler at the end of the list, which makes it the answering one once
  // more.
  clean->SetEnabled(true);
  EXPECT_FALSE(EventsManager::DOFireIsThereTrashDirt());
  dirty->SetEnabled(false);
  clean->SetEnabled(false);
  // Nobody is left to answer, so this false is the empty value although one of the two is still
  // marked dirty.
  EXPECT_FALSE(EventsManager::DOFireIsThereTrashDirt());
}

TEST_F(Hub, TheLanguageHubNotifiesItsTexts) {
  struct Text {
    int refreshed = 0;
    void Refresh() { ++refreshed; }
  } text;
  game::EventManager::UpdateText.Add(&text, &Text::Refresh);
  game::EventManager::DoFireUpdateLanguageText();
  // The second raise finds no subscriber, so the count stays at 1.
  game::EventManager::UpdateText.Remove(&text, &Text::Refresh);
  game::EventManager::DoFireUpdateLanguageText();
  EXPECT_EQ(text.refreshed, 1);
}

}  // namespace
