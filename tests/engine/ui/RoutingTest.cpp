#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchControls.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vec2;
using testing_support::UiFixture;

class Routing : public UiFixture {
 protected:
  // Two buttons overlapping at the centre of the screen: "Back", then "Front" drawn over it.
  void SetUp() override {
    canvas = MakeCanvas("Canvas");
    back = MakeButton("Back", canvas->transform(), {0.5f, 0.5f}, {400, 400}, &backClicks);
    front = MakeButton("Front", canvas->transform(), {0.5f, 0.5f}, {200, 200}, &frontClicks);
  }
  engine::Canvas* canvas = nullptr;
  engine::Button* back = nullptr;
  engine::Button* front = nullptr;
  int backClicks = 0, frontClicks = 0;
  const Vec2 centre{960, 540};
  const Vec2 backOnly{960 - 150, 540};
};

TEST_F(Routing, TopmostWidgetUnderThePressGetsIt) {
  EXPECT_EQ(driver.TapAt(centre), front);
  EXPECT_EQ(driver.TapAt(backOnly), back);
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(backClicks, 1);

  // Reordering siblings changes which one is on top.
  front->transform().SetSiblingIndex(0);
  driver.TapAt(centre);
  EXPECT_EQ(backClicks, 2);

  // Hidden or switched-off widgets let the press through to what lies behind.
  back->gameObject().SetActive(false);
  driver.TapAt(centre);
  EXPECT_EQ(frontClicks, 2);
}

TEST_F(Routing, HigherCanvasWinsWhateverTheCreationOrder) {
  engine::Canvas* below = MakeCanvas("Below", -3);
  int belowClicks = 0;
  MakeButton("Cover", below->transform(), {0.5f, 0.5f}, {1000, 1000}, &belowClicks);
  driver.TapAt(centre);
  EXPECT_EQ(frontClicks, 1);
  below->sortingOrder = 3;
  driver.TapAt(centre);
  EXPECT_EQ(belowClicks, 1);
  EXPECT_EQ(frontClicks, 1);
}

TEST_F(Routing, BlockerStopsPressesToEverythingBehind) {
  engine::Canvas* popup = MakeCanvas("Popup", 1);
  engine::RectTransform* blocker = MakeBlocker("Blocker", popup->transform());
  int okClicks = 0;
  MakeButton("Ok", popup->transform(), {0.5f, 0.2f}, {200, 80}, &okClicks);

  EXPECT_EQ(driver.TapAt(centre), nullptr);
  EXPECT_EQ(driver.TapAt(backOnly), nullptr);
  driver.Tap("Popup/Ok");
  EXPECT_EQ(frontClicks + backClicks, 0);
  EXPECT_EQ(okClicks, 1);
  EXPECT_FALSE(ui().scenePointer().pressedThisFrame);

  // A blocker image that does not take raycasts blocks nothing.
  blocker->gameObject().GetComponent<engine::Image>()->raycastTarget = false;
  driver.TapAt(centre);
  EXPECT_EQ(frontClicks, 1);
}

TEST_F(Routing, ClickNeedsReleaseOnTheSameInteractableButton) {
  // Released over the other button: neither clicks.
  ui().PointerDown(1, centre);
  driver.Step();
  EXPECT_EQ(front->state(), engine::Button::State::Pressed);
  ui().PointerMove(1, backOnly);
  ui().PointerUp(1, backOnly);
  driver.Step();
  EXPECT_EQ(frontClicks + backClicks, 0);
  EXPECT_EQ(front->state(), engine::Button::State::Normal);

  // A button that is not interactable still takes the press from what lies behind it.
  front->SetInteractable(false);
  EXPECT_EQ(driver.TapAt(centre), front);
  EXPECT_EQ(frontClicks + backClicks, 0);
  EXPECT_EQ(front->state(), engine::Button::State::Disabled);
  EXPECT_EQ(front->gameObject().GetComponent<engine::Image>()->tint, engine::Button::kDisabledTint);

  // Labels let presses through to the button they sit on.
  front->SetInteractable(true);
  engine::GameObject* label = engine::NewUiObject("Label", &front->transform());
  label->AddComponent<engine::Text>()->SetText("OK");
  EXPECT_EQ(driver.Tap("Canvas/Front/Label"), front);
  EXPECT_EQ(frontClicks, 1);
}

TEST_F(Routing, APressedButtonSinksWithItsLabelAndStillTakesItsWholeRectangle) {
  engine::GameObject* label = engine::NewUiObject("Label", &front->transform());
  engine::RectOf(*label).Stretch();
  auto* text = label->AddComponent<engine::Text>();
  text->SetText("OK");
  auto* face = front->gameObject().GetComponent<engine::Image>();
  engine::RectTransform* stick = MakeImage("Jump", canvas->transform(), {0, 0}, {100, 100}, {100, 100});
  stick->gameObject().AddComponent<engine::TouchButton>("JumpBtn");
  auto* stickFace = stick->gameObject().GetComponent<engine::Image>();
  driver.Step();
  const engine::UiRect whole = face->screenRect();

  // Pressed at the very edge, outside what the sunk button draws.
  const Vec2 edge{whole.x + 2, 540};
  ui().PointerDown(1, edge);
  ui().PointerDown(2, {150, 150});
  driver.Step();
  for (const engine::Graphic* g : {static_cast<const engine::Graphic*>(face), static_cast<const engine::Graphic*>(text)}) {
    EXPECT_NEAR(g->screenRect().width, whole.width * engine::Widget::kPressedScale, 0.01f);
    EXPECT_NEAR(g->screenRect().center().x, whole.center().x, 0.01f) << "sunk about its centre";
    EXPECT_EQ(g->hitRect(), whole);
  }
  EXPECT_NEAR(text->pixelsPerUnit().y, engine::Widget::kPressedScale, 1e-4f) << "the caption shrinks with it";
  EXPECT_EQ(face->tint, engine::Widget::kPressedTint);
  EXPECT_NEAR(stickFace->screenRect().width, 100 * engine::Widget::kPressedScale, 0.01f);
  EXPECT_EQ(stickFace->tint, engine::Widget::kPressedTint);

  ui().PointerUp(1, edge);
  ui().PointerUp(2, {150, 150});
  driver.Step();
  EXPECT_EQ(frontClicks, 1) << "released where it was pressed, on its full rectangle";
  EXPECT_EQ(face->screenRect(), whole);
  EXPECT_EQ(face->tint, engine::Color::White());
  EXPECT_FLOAT_EQ(stickFace->screenRect().width, 100);
  EXPECT_EQ(stickFace->tint, engine::Color::White());
}

TEST_F(Routing, SwitchingAPressedButtonOffCancelsItsClick) {
  ui().PointerDown(1, centre);
  driver.Step();
  front->gameObject().SetActive(false);
  front->gameObject().SetActive(true);
  ui().PointerUp(1, centre);
  driver.Step();
  EXPECT_EQ(frontClicks, 0);
  EXPECT_EQ(front->state(), engine::Button::State::Normal);
}

TEST_F(Routing, ListenersCanBeRemovedOneByOneOrAll) {
  int second = 0;
  const engine::ListenerId id = front->onClick.AddListener([&] { ++second; });
  // A listener that removes itself runs once.
  engine::ListenerId once = 0;
  int onceCalls = 0;
  once = front->onClick.AddListener([&] {
    ++onceCalls;
    front->onClick.RemoveListener(once);
  });
  driver.TapAt(centre);
  driver.TapAt(centre);
  EXPECT_EQ(frontClicks, 2);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(onceCalls, 1);

  front->onClick.RemoveListener(id);
  driver.TapAt(centre);
  EXPECT_EQ(frontClicks, 3);
  EXPECT_EQ(second, 2);

  front->onClick.RemoveAllListeners();
  driver.TapAt(centre);
  EXPECT_EQ(frontClicks, 3);
  EXPECT_EQ(front->onClick.listenerCount(), 0);
}

class ScrollRouting : public UiFixture {
 protected:
  void SetUp() override {
    engine::Transform& root = MakeCanvas("Canvas")->transform();
    view = MakeImage("List", root, {0.5f, 0.5f}, {400, 300});
    view->gameObject().AddComponent<engine::RectMask>();
    scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    content = &engine::RectOf(*engine::NewUiObject("Content", &view->transform()));
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 0};
    content->gameObject().AddComponent<engine::LayoutGroup>()->fitContent = true;
    scroll->SetContent(content);
    for (int i = 0; i < 10; ++i) {
      engine::Button* row =
          MakeButton("Row" + std::to_string(i), content->transform(), {}, {0, 100}, nullptr);
      row->onClick.AddListener([this, i] { clicked.push_back(i); });
    }
  }
  engine::RectTransform* view = nullptr;
  engine::RectTransform* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
  std::vector<int> clicked;
};

TEST_F(ScrollRouting, DraggingScrollsInsteadOfClicking) {
  // A small wobble stays a tap.
  driver.Drag("Canvas/List/Content/Row1", {0, 4}, 2);
  EXPECT_EQ(clicked, std::vector<int>{1});

  // Past the drag threshold the list takes the drag and the row gets no click.
  driver.Drag("Canvas/List/Content/Row1", {0, 250}, 5);
  EXPECT_EQ(clicked, std::vector<int>{1});
  EXPECT_NEAR(content->anchoredPosition.y, 250, 0.01f);  // the content follows the finger from the press

  // Rows scrolled out of the viewport are clipped: the first is not visible, so not tappable.
  EXPECT_FALSE(
      driver.Find("Canvas/List/Content/Row0")->GetComponent<engine::RectTransform>()->visibleOnScreen());
  driver.TapAt({960, 680});
  EXPECT_EQ(clicked.back(), 2);
}

TEST_F(ScrollRouting, WheelScrollsTheListUnderThePointer) {
  ui().Scroll({960, 540}, -2);  // two steps down
  driver.Step();
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 120);
  ui().Scroll({100, 100}, -2);  // not over the list
  driver.Step();
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 120);
  ui().Scroll({960, 540}, 10);  // far up: held at the top
  driver.Step();
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}

TEST_F(UiFixture, ScenePressesAreThoseNoWidgetTook) {
  engine::Transform& root = MakeCanvas("Canvas")->transform();
  MakeButton("Button", root, {0, 0}, {200, 200}, nullptr);
  engine::RectTransform* pad = MakeImage("Pad", root, {1, 0}, {800, 800});
  pad->gameObject().AddComponent<engine::Touchpad>();
  ui().UpdateLayout();

  struct Case {
    Vec2 at;
    bool scene;
  };
  for (const Case& c : {Case{{50, 50}, false}, Case{{960, 980}, true}, Case{{1800, 80}, true}}) {
    ui().PointerDown(1, c.at);
    driver.Step();
    EXPECT_EQ(ui().scenePointer().pressedThisFrame, c.scene) << c.at.x << "," << c.at.y;
    EXPECT_EQ(ui().scenePointer().held, c.scene);
    ui().PointerMove(1, c.at + Vec2{5, 5});
    driver.Step();
    EXPECT_FALSE(ui().scenePointer().pressedThisFrame);
    ui().PointerUp(1, c.at + Vec2{5, 5});
    driver.Step();
    EXPECT_EQ(ui().scenePointer().releasedThisFrame, c.scene);
    EXPECT_EQ(ui().scenePointer().tappedThisFrame, c.scene);  // a wobble under the drag distance
    EXPECT_FALSE(ui().scenePointer().held);
    if (c.scene) {
      EXPECT_EQ(ui().scenePointer().position, (c.at + Vec2{5, 5}));
    }
  }
}

// A look swipe on the pad reaches the scene as a press but is no tap, even when it comes back to
// where it began; a press released where it began is one.
TEST_F(UiFixture, ASwipeOnTheLookPadIsNoTap) {
  engine::Transform& root = MakeCanvas("Canvas")->transform();
  MakeImage("Pad", root, {0.5f, 0.5f}, {1920, 1080})->gameObject().AddComponent<engine::Touchpad>();
  ui().UpdateLayout();
  const Vec2 at{960, 540};

  struct Case {
    const char* what;
    std::vector<Vec2> path;  // positions after the press, one a frame; released at the last
    bool tap;
  };
  const Case cases[] = {
      {"held still", {at}, true},
      {"swiped away", {at + Vec2{60, 0}, at + Vec2{200, 0}}, false},
      {"swiped and back", {at + Vec2{200, 0}, at}, false},
      {"released far without a move", {at + Vec2{300, 0}}, false},
  };
  for (const Case& c : cases) {
    ui().PointerDown(1, at);
    driver.Step();
    EXPECT_TRUE(ui().scenePointer().pressedThisFrame) << c.what;
    for (size_t i = 0; i + 1 < c.path.size(); ++i) {
      ui().PointerMove(1, c.path[i]);
      driver.Step();
    }
    if (c.path.size() > 1) ui().PointerMove(1, c.path.back());
    ui().PointerUp(1, c.path.back());
    driver.Step();
    EXPECT_TRUE(ui().scenePointer().releasedThisFrame) << c.what;
    EXPECT_EQ(ui().scenePointer().tappedThisFrame, c.tap) << c.what;
    driver.Step();
    EXPECT_FALSE(ui().scenePointer().tappedThisFrame) << c.what << ": lasts one frame";
  }
}

}  // namespace
