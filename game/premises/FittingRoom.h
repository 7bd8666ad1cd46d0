#pragma once
// A fitting room (the furniture of product type 78) that one customer at a time reserves, walks
// into, closes the curtains of, tries clothes on in and leaves.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class FittingRoom : public engine::Component {
 public:
  static constexpr std::string_view kOpenState = "Open";
  static constexpr std::string_view kCloseState = "Close";

  bool isOccupied = false;                         // reserved by a customer
  engine::Handle<engine::GameObject> enterPoint;   // in front of the curtains
  engine::Handle<engine::GameObject> insidePoint;  // where the customer waits inside
  engine::Handle<engine::Animator> curtainsAnim;

  void SetCurtains(bool open);

  // The first child of `standParent`, in child order, that is a fitting room nobody has
  // reserved; null when there is none.
  static FittingRoom* FirstFree(const engine::Transform& standParent);
};

}  // namespace game
