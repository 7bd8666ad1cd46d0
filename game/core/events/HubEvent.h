#pragma once
// One line declares a hub event: its field (which handlers subscribe to) and its raiser.
//
//   HUB_EVENT(OnUpdateCash, DOFireOnUpdateCash);                       // EventsManager::OnUpdateCash
//   HUB_QUERY(GetCheckout, GetCheckoutItem, DoFireGetCheckoutItem, CheckoutItem*());
//
// The raiser is a function object with the event's exact parameters, so a call converts its
// arguments as a plain function would. A query also names its own type.
#include <utility>

#include "engine/core/Event.h"
#include "game/core/ClotheDataType.h"
#include "game/core/Enums.h"
#include "game/core/GameTypes.h"

namespace game::hub {

template <auto& event, class = std::remove_cvref_t<decltype(event)>>
struct Raiser;

template <auto& event, class... Args>
struct Raiser<event, engine::Event<Args...>> {
  void operator()(Args... args) const { event.Raise(std::forward<Args>(args)...); }
};

template <auto& query, class R, class... Args>
struct Raiser<query, engine::Query<R(Args...)>> {
  R operator()(Args... args) const { return query.Raise(std::forward<Args>(args)...); }
};

}  // namespace game::hub

#define HUB_EVENT(field, raiser, ...)                   \
  inline constinit ::engine::Event<__VA_ARGS__> field; \
  inline constexpr ::game::hub::Raiser<field> raiser {}

#define HUB_QUERY(type, field, raiser, ...)  \
  using type = ::engine::Query<__VA_ARGS__>; \
  inline constinit type field;               \
  inline constexpr ::game::hub::Raiser<field> raiser {}
