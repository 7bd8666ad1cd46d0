/*
 * Getters go through Find and ValueOr, so an absent key and a value of another type both give the
 * default. Setters go through Set, which finds or creates the entry and lets Assign replace its
 * value and, if need be, its type.
 */
#include "engine/prefs/MemoryPrefsStore.h"

namespace engine {

const MemoryPrefsStore::Value* MemoryPrefsStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

int MemoryPrefsStore::GetInt(std::string_view key, int defaultValue) const {
  return ValueOr<int>(Find(key), defaultValue);
}

float MemoryPrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  return ValueOr<float>(Find(key), defaultValue);
}

std::string MemoryPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return ValueOr<std::string>(Find(key), defaultValue);
}

bool MemoryPrefsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void MemoryPrefsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

template <class V>
void MemoryPrefsStore::Set(std::string_view key, V value) {
  auto it = values_.find(key);
  // A std::string is built for a new key only; the entry starts as int 0 until Assign gives it the
  // real value.
  if (it == values_.end()) it = values_.emplace(std::string(key), Value()).first;
  Assign(it->second, value);
}

void MemoryPrefsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void MemoryPrefsStore::SetFloat(std::string_view key, float value) {
  // A refused number leaves the key's earlier value, if there is one, untouched.
  if (IsStorable(key, value)) Set(key, value);
}
void MemoryPrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, value); }

}  // namespace engine
