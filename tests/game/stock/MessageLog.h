/*
 * Collects, in order, the texts sent through OnUpdateInstruction while the component is enabled,
 * so that a test can compare the latest or count them.
 */
#pragma once
// Records the messages shown to the player on the instruction line.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/EventsManager.h"

namespace stock_fixtures {

class MessageLog : public engine::Component {
 public:
  std::vector<std::string> messages;
  void OnEnable() override { game::EventsManager::OnUpdateInstruction.Add(this, &MessageLog::Record); }
  void OnDisable() override { game::EventsManager::OnUpdateInstruction.Remove(this, &MessageLog::Record); }
  // Stores a copy, since a view does not keep its characters alive.
  void Record(std::string_view text) { messages.emplace_back(text); }
  std::string last() const { return messages.empty() ? std::string() : messages.back(); }
};

}  // namespace stock_fixtures
