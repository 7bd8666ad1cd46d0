#pragma once
// The speech bubble over a worker's head: why it is not working ("Counter Already Occupied").
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/WorldText.h"

namespace game {

class WorkerThoughtBubble : public engine::Component {
 public:
  engine::Handle<engine::WorldText> text;

  void SetText(std::string_view value);
  std::string_view Text() const;
};

}  // namespace game
