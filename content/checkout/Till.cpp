// The till's working parts on the counter: the monitor's labels and the change tray.
#include <memory>
#include <string>
#include <vector>

#include "content/checkout/CheckoutTemplates.h"
#include "content/checkout/Denominations.h"
#include "content/layout/ShopLayout.h"
#include "content/stock/StockParts.h"
#include "content/templates/Geometry.h"
#include "content/templates/Markers.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Highlight.h"
#include "engine/render/WorldText.h"
#include "game/checkout/CashGenerator.h"
#include "game/checkout/CheckoutItem.h"
#include "game/checkout/MonitorUI.h"

namespace content {

using engine::GameObject;
using engine::Vec3;
using engine::WorldText;

namespace {

// On the monitor's screen (0.15 to 0.43 above the monitor's point), just in front of it as the
// player at the till sees it: the screen faces the till along its local -z.
constexpr float kScreenFront = -0.025f;
constexpr float kLine = 0.032f;
// Captions start at the left edge and values end at the right one, so a longer amount grows
// towards the middle.
constexpr float kCaptionX = -0.17f, kValueX = 0.17f;

WorldText& AddText(GameObject& parent, std::string name, Vec3 position, std::string text,
                   WorldText::Alignment alignment, engine::Color color = engine::Color::White()) {
  GameObject& object = AddPoint(parent, std::move(name), position);
  auto* label = object.AddComponent<WorldText>(std::move(text));
  label->size = kLine;
  label->alignment = alignment;
  label->color = color;
  return *label;
}

// A caption on the left of the screen and its value on the right; returns the value's label.
WorldText& AddRow(GameObject& panel, const std::string& name, float y, std::string caption) {
  AddText(panel, name + "Caption", {kCaptionX, y, kScreenFront}, std::move(caption),
          WorldText::Alignment::Left);
  return AddText(panel, name, {kValueX, y, kScreenFront}, "0.00", WorldText::Alignment::Right);
}

// Also takes a path such as "Bag/BagPoint". A missing child is logged and comes back as null, so
// callers that add components to the result must test it first.
GameObject* Child(GameObject& parent, const char* name) {
  engine::Transform* t = parent.transform().Find(name);
  if (!t) engine::Log::Error("\"{}\" has no \"{}\": the till is incomplete", parent.name, name);
  return t ? &t->gameObject() : nullptr;
}

// The panels all sit at the monitor's own point and share its screen. The total keeps the top row,
// while the card message at 0.29 falls among the cash rows at 0.33 to 0.21, so cash and card must
// not be shown together; both start hidden.
void BuildMonitor(GameObject& monitor) {
  auto* screen = monitor.AddComponent<game::MonitorUI>();
  GameObject& total = AddPoint(monitor, "TotalPanel", Vec3{});
  screen->totalPanel.Reset(&total);
  screen->totalBillText.Reset(&AddRow(total, "TotalBill", 0.39f, "Total"));

  GameObject& cash = AddPoint(monitor, "CashPanel", Vec3{});
  screen->recievedText.Reset(&AddRow(cash, "Recieved", 0.33f, "Received"));
  screen->ChangeText.Reset(&AddRow(cash, "Change", 0.27f, "Change"));
  screen->ReturnedText.Reset(&AddRow(cash, "Returned", 0.21f, "Given"));
  // AddRow leaves its labels white, so the starting colour of this one is set here.
  screen->ReturnedText->color = game::MonitorUI::kRefusedColor;
  cash.SetActive(false);
  screen->cashPanel.Reset(&cash);

  GameObject& card = AddPoint(monitor, "CardPanel", Vec3{});
  AddText(card, "Message", {0, 0.29f, kScreenFront}, "Card: type the total on the pad",
          WorldText::Alignment::Center);
  card.SetActive(false);
  screen->cardPanel.Reset(&card);
}

void BuildTray(GameObject& tray, const CounterLayout& layout) {
  auto* generator = tray.AddComponent<game::CashGenerator>();
  generator->cashArea = layout.cashArea;
  generator->coinArea = layout.coinArea;
  generator->cashCenter.Reset(Child(tray, "CashCenter"));
  generator->coinCenter.Reset(Child(tray, "CoinCenter"));
  generator->spawnPoint.Reset(Child(tray, "SpawnPoint"));
  // Both lists keep the order of the denominations, so a denomination's id is also the index of
  // its sprite.
  generator->cashSprites = NotePictures();
  generator->coinSprites = CoinPictures();
}

// The counter's bag swallows each scanned item with a quick squash.
std::shared_ptr<const engine::AnimatorController> BagController() {
  static const auto controller = [] {
    auto eat = std::make_shared<engine::AnimationClip>();
    eat->name = "Eat";
    eat->length = 0.3f;
    engine::TransformTrack squash;
    squash.path = "Model";
    squash.property = engine::TransformTrack::Property::Scale;
    // At 0.12 s the bag is 15% wider and 15% lower. The last key falls on the clip's end at scale
    // one, so the bag finishes in its normal shape although no transition here leads back to Idle.
    squash.keys = {{0, Vec3::One()}, {0.12f, {1.15f, 0.85f, 1.15f}}, {0.3f, Vec3::One()}};
    eat->tracks.push_back(std::move(squash));
    auto c = std::make_shared<engine::AnimatorController>();
    const int layer = c->AddLayer("Base");
    c->AddState(layer, "Idle");
    c->AddState(layer, "Eat", std::move(eat));
    return c;
  }();
  return controller;
}

// The points "<stem>0", "<stem>1", ... below the counter's child `folder`.
void Points(GameObject& counter, const char* folder, const char* stem, size_t count,
            std::vector<engine::Handle<GameObject>>& out) {
  // A missing folder is logged once and adds nothing. A missing point inside it still adds an
  // entry, an empty one, so the later points keep their index.
  GameObject* parent = Child(counter, folder);
  for (size_t i = 0; parent && i < count; ++i)
    out.emplace_back(Child(*parent, (stem + std::to_string(i)).c_str()));
}

void BuildCounterItem(GameObject& counter, const CounterLayout& layout) {
  auto* item = counter.AddComponent<game::CheckoutItem>();
  item->infoName = "Checkout counter";
  item->instruction = "Tap to serve the customers at the till";
  // What the player aims at: the counter's body, a little larger so the aim finds it first.
  counter.layer = engine::Layers::NameToLayer("Interactable");
  auto* aim = counter.AddComponent<engine::BoxCollider>();
  aim->SetCenter(layout.body.center);
  // The extra 0.02 is shared by two opposite sides, so the box stands out by 0.01 on each.
  aim->SetSize(layout.body.size + Vec3{0.02f, 0.02f, 0.02f});
  item->counterCollider = aim;
  auto* outline = counter.AddComponent<engine::Highlight>();
  outline->SetEnabled(false);
  item->highlighter = outline;
  item->touchInputObject = &AddTapTarget(counter, *item, layout.touchTarget.position, {0.8f, 0.1f, 1.0f});
  // The marker floats 0.6 above the body's top: a body centred at 0.5 and 1 high puts it at 1.6.
  AddTutorialMarker(*item, layout.body.center.y + layout.body.size.y * 0.5f + 0.6f);

  item->startPoint = Child(counter, "StartPoint");
  item->startCameraRot = layout.startCameraRot;
  item->leavePoint = Child(counter, "LeavePoint");
  item->frontPoint = Child(counter, "FrontPoint");
  item->cashierStandPoint = Child(counter, "CashierStandPoint");
  // The layout supplies only the number of places here; the objects are found by name. The counter
  // must therefore already have children "Place_0", "Place_1" and so on, as many as the layout
  // lists.
  Points(counter, "QueuePlaces", "Place_", layout.customerStandPoints.size(), item->customerStandPoints);
  Points(counter, "ProductPlaces", "Point_", layout.productsPlacePoints.size(), item->productsPlacePoints);
  item->bagPoint = Child(counter, "Bag/BagPoint");
  // Tested because components are added to it, unlike the points around it, which are only stored.
  // Without a bag the item simply gets no animator.
  if (GameObject* bag = Child(counter, "Bag")) {
    auto* anim = bag->AddComponent<engine::Animator>();
    anim->SetController(BagController());
    item->bagAnim = anim;
    bag->SetActive(false);  // on the counter only while a customer is served
  }
  item->cardPoint = Child(counter, "CardPoint");
}

}  // namespace

// Needs the counter's children in place, since the points, monitor and tray are looked up by name
// and not made here. A missing monitor or tray is logged and skipped, and the rest of the till is
// still built.
void BuildTill(GameObject& counter, const CounterLayout& layout) {
  BuildCounterItem(counter, layout);
  if (GameObject* monitor = Child(counter, "Monitor")) BuildMonitor(*monitor);
  if (GameObject* tray = Child(counter, "ChangeTray")) BuildTray(*tray, layout);
}

}  // namespace content
