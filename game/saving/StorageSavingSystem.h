#pragma once
// The contents of one stand, rack by rack, under the stand's key ("Furniture_" + its number).
// Saved and loaded by the furniture save, never by itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/saving/SaveRecords.h"

namespace game {

class Storage;

class StorageSavingSystem : public engine::Component {
 public:
  engine::Handle<Storage> storageSaving;
  std::string PREF_KEY;  // empty until the furniture save gives one

  void SetKey(std::string key) { PREF_KEY = std::move(key); }
  // `buffer` is the caller's, reused from stand to stand.
  void SaveItems(std::string& buffer);
  void LoadItems();

 private:
  StorageData record_;
};

}  // namespace game
