/*
 * Runs one advert from Play to Finish. Play keeps the callback, fills the texts and starts the
 * clock; Update advances the clock and the pulse; the close button and the full countdown both end
 * in Finish. playing_ ties them together: Update does nothing before Play, and only the first
 * Finish gets through.
 */
#include "game/services/HouseAdvertPanel.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/TextTables.h"
#include "game/services/HouseAdService.h"

namespace game {

namespace {
constexpr float kPulse = 0.04f;      // of the promotion's size
constexpr float kPulseSpeed = 3.5f;  // radians a second

// Section ids count from 0 but are shown from 1, so id 0 reads "Shop section 1"; licence ids are
// shown as they are.
std::string Title(const HouseOffer& offer) {
  return offer.kind == HouseOffer::Kind::Licence ? TrFormat("Product Licence {0}", offer.id)
                                                 : TrFormat("Shop section {0}", offer.id + 1);
}

std::string Detail(const HouseOffer& offer) {
  if (offer.kind == HouseOffer::Kind::Section) return std::string(Tr("More floor for racks, stands and customers"));
  const std::string names = fmt::format("{}", fmt::join(offer.productNames, ", "));
  // The names may be fewer than the products: 8 products with 3 names end in "and more", 3
  // products with 3 names do not.
  return static_cast<size_t>(offer.productCount) > offer.productNames.size()
             ? TrFormat("{0} new products: {1} and more", offer.productCount, names)
             : TrFormat("{0} new products: {1}", offer.productCount, names);
}
}  // namespace

void HouseAdvertPanel::OnEnable() {
  if (closeBtn) closeListener_ = closeBtn->onClick.AddListener([this] { Finish(false); });
}

void HouseAdvertPanel::OnDisable() {
  if (closeBtn) closeBtn->onClick.RemoveListener(closeListener_);
  closeListener_ = 0;
}

void HouseAdvertPanel::Play(const HouseOffer* offer, std::function<void(bool earned)> finished) {
  finished_ = std::move(finished);
  elapsed_ = 0;
  playing_ = true;
  if (titleText) titleText->SetText(offer ? Title(*offer) : std::string(Tr("Your shop, your rules")));
  if (detailText)
    detailText->SetText(offer ? Detail(*offer) : std::string(Tr("Every licence and section is yours. Keep selling!")));
  if (priceText) priceText->SetText(offer ? TrFormat("{0} cash, from store level {1}", offer->price, offer->storeLevel) : "");
  ShowCountdown();
}

void HouseAdvertPanel::ShowCountdown() {
  // The label rounds up, so it starts at 5 and still says 1 after 4.2 seconds, when 0.8 are left.
  // The bar fills the other way, to 4.2 / 5 = 0.84 by then.
  const float left = std::max(0.0f, kSeconds - elapsed_);
  if (countdownText) countdownText->SetText(TrFormat("Reward in {0}", static_cast<int>(std::ceil(left))));
  if (countdownFill) countdownFill->SetFillAmount(elapsed_ / kSeconds);
}

void HouseAdvertPanel::Update() {
  if (!playing_) return;
  elapsed_ += engine::Time::unscaledDeltaTime();
  if (promotion) {
    // The size swings between 0.96 and 1.04, one full swing taking about 1.8 seconds.
    const float scale = 1 + kPulse * std::sin(elapsed_ * kPulseSpeed);
    promotion->transform().SetLocalScale({scale, scale, 1});
  }
  if (elapsed_ >= kSeconds) {
    Finish(true);
    return;
  }
  ShowCountdown();
}

void HouseAdvertPanel::Finish(bool earned) {
  if (!playing_) return;
  // Cleared first, so that a close click and the countdown's end can't both report a result.
  playing_ = false;
  engine::Destroy(&gameObject());
  // The callback is moved into a local, so the call does not lean on the panel's own member while
  // it runs; an empty one is skipped.
  if (auto finished = std::move(finished_)) finished(earned);
}

}  // namespace game
