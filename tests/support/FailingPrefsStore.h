#pragma once
// An in-memory store whose commits fail while `failing` is set, as on a full disk or a read-only
// file: the changes stay readable, the status says why.
#include "engine/prefs/MemoryPrefsStore.h"

namespace testing_support {

class FailingPrefsStore : public engine::MemoryPrefsStore {
 public:
  static constexpr const char* kFolder = "/home/player/.local/share/shopkeeper";
  static constexpr const char* kReason = "database or disk is full";

  FailingPrefsStore() { saveStatus_.folder = kFolder; }
  void Commit() override {
    saveStatus_.failing = failing;
    saveStatus_.reason = failing ? kReason : "";
    if (failing) ++saveStatus_.failedCommits;
  }
  bool failing = true;
};

}  // namespace testing_support
