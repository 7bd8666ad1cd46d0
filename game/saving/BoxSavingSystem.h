#pragma once
// The boxes of the shop: product boxes with the items still inside (BoxSavingSystem) and
// unopened furniture boxes (FurnitureBoxSavingSystem), each with its place. A box still on the
// truck comes back where the truck puts its boxes down. Loaded a moment after the scene starts,
// box after box.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/saving/SaveRecords.h"
#include "game/saving/SavingSystem.h"

namespace engine {
class GameObject;
}

namespace game {

class ItemSpawner;

class BoxRecordSaving : public SavingSystem {
 public:
  engine::Handle<ItemSpawner> boxSpawner;
  std::string PREF_KEY;

  void Start() override;

  void SavePositions();
  engine::Routine LoadPositions();

 protected:
  struct Timing {
    std::string_view keyPrefix;
    float firstWait, betweenBoxes;
    bool furniture;  // the record holds furniture boxes only
  };
  explicit BoxRecordSaving(Timing timing) : timing_(timing) {}

  virtual void CollectBoxes(PrefabsData& record) const = 0;
  virtual void LoadBox(const BoxItem& box) = 0;
  engine::Vec3 SavedPosition(const engine::GameObject& box) const;
  void SaveRecords() override { SavePositions(); }

 private:
  Timing timing_;
  PrefabsData record_;
  std::string buffer_;
};

class BoxSavingSystem : public BoxRecordSaving {
 public:
  static constexpr std::string_view kKeyPrefix = "BoxData";
  BoxSavingSystem() : BoxRecordSaving({kKeyPrefix, 0.2f, 0.025f, false}) {}

 protected:
  void CollectBoxes(PrefabsData& record) const override;
  void LoadBox(const BoxItem& box) override;
};

class FurnitureBoxSavingSystem : public BoxRecordSaving {
 public:
  static constexpr std::string_view kKeyPrefix = "FurnitureBoxData";
  FurnitureBoxSavingSystem() : BoxRecordSaving({kKeyPrefix, 0.225f, 0.0225f, true}) {}

 protected:
  void CollectBoxes(PrefabsData& record) const override;
  void LoadBox(const BoxItem& box) override;
};

}  // namespace game
