#pragma once
// A numbered text table in the player's language: the customers' thought and chat texts. Until
// the game is localized the tables hold the English texts.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct NumberedTexts {
  std::vector<std::pair<int, std::string>> entries;  // (number, text)

  // The text of the last entry with that number; empty when no entry has it.
  std::string_view Get(int number) const {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
      if (it->first == number) return it->second;
    return {};
  }
};

}  // namespace game
