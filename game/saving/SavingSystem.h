#pragma once
// What every saving component shares: it writes its records when the game saves (the end of the
// day, a trade, the application pausing, losing focus or quitting), but only once its own load
// has finished, since saving a half-loaded shop would throw the rest of the save away. Savers
// never flush: whoever asked for the save does, so all records of one save share one commit.
#include "engine/core/Component.h"

namespace game {

class SavingSystem : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override { Save(); }

  void Save();
  bool IsLoaded() const { return loaded_; }

 protected:
  virtual void SaveRecords() = 0;
  void MarkLoaded() { loaded_ = true; }

 private:
  bool loaded_ = false;
};

}  // namespace game
