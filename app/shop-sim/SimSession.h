#pragma once
// The set-up every headless run shares: its own preference store, the seed, the game's content
// and a World. Restores the previous store when it ends.
#include <filesystem>
#include <memory>
#include <string>

#include "app/shop-sim/CustomerTally.h"
#include "app/shop-sim/SimOptions.h"
#include "app/shop-sim/SimReport.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefsStore.h"

namespace sim {

class SimSession {
 public:
  SimSession() = default;
  SimSession(const SimSession&) = delete;
  SimSession& operator=(const SimSession&) = delete;
  ~SimSession();

  // False (with the reason in error) when the store or the content cannot be opened.
  bool Open(const SimOptions& options, std::string& error);
  engine::World& world() { return *world_; }
  const std::filesystem::path& folder() const { return folder_; }  // of the run's saved game
  const CustomerCounts& customers() const { return tally_->counts(); }
  // Captures the end of the run into the report and saves what is left, counting the commits
  // that failed over the whole run.
  void Finish(SimReport& report);

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::PrefsStore> previousStore_;
  bool storeInstalled_ = false;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<CustomerTally> tally_;
};

}  // namespace sim
