// The house advert's panel, the advert manager with the house advert service, the analytics
// logger writing to the events file, and the consent question and switch.
#include "content/Content.h"
#include "content/services/ServiceTemplates.h"
#include "content/templates/UiBuilder.h"
#include "content/templates/UiStyle.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/services/AdsManager_new.h"
#include "game/services/AnalyticsLogger.h"
#include "game/services/HouseAdService.h"
#include "game/services/HouseAdvertPanel.h"
#include "game/services/UserConsent.h"

namespace content {

using engine::Color;
using engine::GameObject;
namespace style = ui::style;

namespace {

constexpr int kAdvertSortingOrder = 40;  // over every canvas of the game
constexpr const char* kVideoUnit = "house/rewarded-video";
constexpr const char* kInterstitialUnit = "house/rewarded-interstitial";
constexpr std::uint32_t kHouseSeed = 0x5eed;
const Color kPriceColor = Color::Hex(0xFFD54F);

// Builds the advert's canvas and hands its parts to the panel component. The title, detail, price
// and countdown labels start empty, since this function knows no offer; their text is to be set
// through the references stored here.
void BuildHouseAdvert(GameObject& root) {
  ui::MakeCanvas(root, kAdvertSortingOrder);
  auto* panel = root.AddComponent<game::HouseAdvertPanel>();
  ui::FullScreen(root, "Backdrop", Color::Hex(0x0E1A24, 0.97f));
  ui::Label(root, "Sponsor", {{0, 1}, {900, 60}, {40, -30}}, "Advert from your shop", style::kSmallest,
            engine::TextAnchor::MiddleLeft)
      .color = style::kTextDim;
  panel->closeBtn.Reset(&ui::Button(root, "CloseBtn", {{1, 1}, {220, 90}, {-30, -25}}, "Close", style::kNeutral));

  GameObject& promo = ui::Panel(root, "Promotion", {{0.5f, 0.58f}, {1200, 560}}, Color::Hex(0x2E7D32));
  panel->promotion.Reset(&promo);
  ui::Label(promo, "Kicker", {{0.5f, 1}, {1100, 70}, {0, -30}}, "Coming soon to your shop", style::kBody)
      .color = Color::Hex(0xC8E6C9);
  panel->titleText.Reset(&ui::Label(promo, "Title", {{0.5f, 1}, {1100, 120}, {0, -110}}, "", 84));
  panel->detailText.Reset(&ui::Label(promo, "Detail", {{0.5f, 0.5f}, {1100, 150}, {0, -40}}, "", style::kBody));
  panel->priceText.Reset(&ui::Label(promo, "Price", {{0.5f, 0}, {1100, 70}, {0, 40}}, "", 44));
  panel->priceText->color = kPriceColor;

  panel->countdownText.Reset(
      &ui::Label(root, "Countdown", {{0.5f, 0}, {800, 70}, {0, 180}}, "", style::kHeading));
  GameObject& track = ui::Panel(root, "Bar", {{0.5f, 0}, {900, 30}, {0, 130}}, style::kSurfaceRaised);
  // Stretched over the track and drawn as a horizontal fill, so the bar's length follows the fill
  // amount and not the rectangle's size. It starts at 0, which is an empty bar.
  GameObject& fill = ui::Panel(track, "Fill", {}, kPriceColor);
  fill.GetComponent<engine::RectTransform>()->Stretch();
  auto* image = fill.GetComponent<engine::Image>();
  image->type = engine::Image::Type::Filled;
  image->fillMethod = engine::Image::FillMethod::Horizontal;
  image->SetFillAmount(0);
  panel->countdownFill.Reset(image);
}

constexpr size_t kNamedProducts = 3;  // on the promotion, before "and more"

// Turns the catalogue into offers, licences first and then sections. A licence carries its product
// count and up to three names; a section carries a count of 0 and no names.
std::vector<game::HouseOffer> Offers() {
  using Kind = game::HouseOffer::Kind;
  std::vector<game::HouseOffer> offers;
  for (const LicenceEntry& licence : Data().licences) {
    // The reference points into the vector and may dangle after the next emplace_back, so the
    // names are added within this same pass of the loop.
    game::HouseOffer& offer = offers.emplace_back(game::HouseOffer{
        Kind::Licence, licence.licenseID, licence.requiredStoreLevel, licence.price,
        static_cast<int>(licence.products.size()), {}});
    // Stops at three names or at the end of the list. An id with no catalogue entry is skipped
    // without using up a place: of five products with the second unknown, the first, third and
    // fourth are named, while the offer's count stays at five.
    for (size_t i = 0; i < licence.products.size() && offer.productNames.size() < kNamedProducts; ++i)
      if (const ProductEntry* product = Data().Product(licence.products[i])) offer.productNames.push_back(product->name);
  }
  for (const SectionOffer& section : Data().shop.sections)
    offers.push_back({Kind::Section, section.sectionId, section.storeLevel, section.price, 0, {}});
  return offers;
}

}  // namespace

void RegisterServices() { engine::Resources::Register(game::HouseAdService::kPanelPath, BuildHouseAdvert); }

void AddServices(engine::World& world, std::string startEvent) {
  auto* ads = world.CreateObject("AdsManager")->AddComponent<game::AdsManager_new>();
  auto house = std::make_shared<game::HouseAdService>(kHouseSeed);
  // The offers are filled in while house still owns the service; after the move below, house is
  // null.
  house->offers = Offers();
  ads->service = std::move(house);
  ads->rewardedID_Video = kVideoUnit;
  ads->rewardedID_Inter = kInterstitialUnit;
  ads->printLogs = Options().debugLog;

  auto* analytics = world.CreateObject("AnalyticsLogger")->AddComponent<game::AnalyticsLogger>();
  // With no file configured, the logger's service is left as it was created and no events file is
  // set up here.
  if (!Options().analyticsFile.empty())
    analytics->service = std::make_shared<engine::JsonLinesAnalytics>(Options().analyticsFile);
  analytics->startEvent = std::move(startEvent);
}

// A strip along the foot of the title screen, under its buttons: the menu stays usable, and
// nothing is recorded until the player answers.
void AddConsentPanel(GameObject& canvas) {
  // On the canvas rather than the strip, so hiding the strip does not hide the object the
  // component sits on.
  auto* consent = canvas.AddComponent<game::UserConsent>();
  GameObject& strip = ui::Panel(canvas, "ConsentPanel", {{0.5f, 0}, {1800, 115}, {0, 10}}, style::kSurface);
  ui::Label(strip, "Question", {{0, 0.5f}, {1260, 105}, {30, 0}},
            "May the game note how you play (events with the day and your store level) in a file on this "
            "device? Nothing leaves it, and the settings can change your answer.",
            style::kSmallest, engine::TextAnchor::MiddleLeft);
  consent->acceptBtn.Reset(&ui::Button(strip, "AcceptBtn", {{1, 0.5f}, {220, 90}, {-255, 0}}, "Accept"));
  consent->declineBtn.Reset(
      &ui::Button(strip, "DeclineBtn", {{1, 0.5f}, {220, 90}, {-15, 0}}, "Decline", style::kNeutral));
  consent->consentPanel.Reset(&strip);
}

// Fills in only the switch's button and label; the accept, decline and panel references belong to
// the title screen's strip and are left untouched here.
void AddConsentSwitch(GameObject& host, engine::Button& button) {
  auto* consent = host.AddComponent<game::UserConsent>();
  consent->switchBtn.Reset(&button);
  // The label must be the button's first child, as the text component is taken from there.
  consent->switchTxt.Reset(button.transform().GetChild(0)->gameObject().GetComponent<engine::Text>());
}

}  // namespace content
