#pragma once
// A preference store that lives in memory only: the default store and the one tests use.
#include <map>
#include <string>
#include <variant>

#include "engine/prefs/PrefsStore.h"

namespace engine {

class MemoryPrefsStore : public PrefsStore {
 public:
  using Value = std::variant<int, float, std::string>;

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  bool HasKey(std::string_view key) const override;

  void SetInt(std::string_view key, int value) override { Set(key, value); }
  void SetFloat(std::string_view key, float value) override { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override { values_.clear(); }
  void Commit() override {}
  void Flush() override {}

  const std::map<std::string, Value, std::less<>>& values() const { return values_; }

 private:
  void Set(std::string_view key, Value value);
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
