#include "engine/prefs/MemoryPrefsStore.h"

namespace engine {

namespace {
template <class T, class Map>
const T* Typed(const Map& values, std::string_view key) {
  auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

int MemoryPrefsStore::GetInt(std::string_view key, int defaultValue) const {
  const int* v = Typed<int>(values_, key);
  return v ? *v : defaultValue;
}

float MemoryPrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* v = Typed<float>(values_, key);
  return v ? *v : defaultValue;
}

std::string MemoryPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* v = Typed<std::string>(values_, key);
  return v ? *v : std::string(defaultValue);
}

bool MemoryPrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryPrefsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemoryPrefsStore::Set(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
}

}  // namespace engine
