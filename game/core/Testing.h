#pragma once
// Keeps its scene object alive across scene loads. Only the first copy is kept: every gameplay
// load builds another, which would otherwise pile up day after day.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class Testing : public engine::Component {
 public:
  static Testing* ins() { return ins_.get(); }

  void Awake() override;

 private:
  inline static engine::Handle<Testing> ins_;
};

}  // namespace game
