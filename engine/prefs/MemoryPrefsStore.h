/*
 * Implements the preference interface over one ordered map; a change is complete when its setter
 * returns, so Commit and Flush have nothing to do and the save status keeps its initial values.
 */
#pragma once
// A preference store that lives in memory only: the default store and the one tests use.
#include <map>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsValue.h"

namespace engine {

class MemoryPrefsStore : public PrefsStore {
 public:
  using Value = PrefsValue;

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  bool HasKey(std::string_view key) const override;

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override { values_.clear(); }
  void Commit() override {}
  void Flush() override {}

  // Refers to the live map, so later writes and deletions show through it.
  const std::map<std::string, Value, std::less<>>& values() const { return values_; }

 private:
  const Value* Find(std::string_view key) const;
  template <class V>
  void Set(std::string_view key, V value);

  // The transparent std::less<> lets find take a string_view without building a std::string for
  // each lookup.
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
