#pragma once
// A stored preference value, and the typed reads and writes both stores share.
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The alternative's index is the type code the SQLite store writes to disk: keep the order.
using PrefsValue = std::variant<int, float, std::string>;

// The value as a T; a missing value or one of another type yields the default.
template <class T, class Default>
T ValueOr(const PrefsValue* value, Default&& defaultValue) {
  const T* typed = value ? std::get_if<T>(value) : nullptr;
  return typed ? *typed : T(std::forward<Default>(defaultValue));
}

// Stores hold finite numbers only: an infinity or NaN would reach the screen as "inf" or "nan".
// False, with the key logged, for a value that must be refused.
bool IsStorable(std::string_view key, float value);

inline void Assign(PrefsValue& target, int value) { target = value; }
inline void Assign(PrefsValue& target, float value) { target = value; }
// Reuses the buffer when the key already holds text: saves rewrite the same records often.
inline void Assign(PrefsValue& target, std::string_view value) {
  if (auto* text = std::get_if<std::string>(&target))
    text->assign(value);
  else
    target.emplace<std::string>(value);
}

}  // namespace engine
