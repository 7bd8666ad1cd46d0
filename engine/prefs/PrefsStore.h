#pragma once
// The persistent key-value preference store: int, float and string values under text keys.
// A key holds one value of one type; reading it as another type yields the default.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// How writing goes. A store that cannot write keeps every change and tries again at each commit.
struct SaveStatus {
  std::string folder;     // where the store lives; empty for one in memory
  bool failing = false;   // the latest commit failed: changes are waiting for the next
  int failedCommits = 0;  // since the store was opened
  std::string reason;     // why the latest commit failed
  int writtenCommits = 0; // commits that wrote changes, since the store was opened
};

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual bool HasKey(std::string_view key) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  // Clears every key (a new game).
  virtual void DeleteAll() = 0;

  // Makes the changes since the last commit durable as one transaction. Called once per frame.
  virtual void Commit() = 0;
  // Commit, and make sure the result has reached the disk.
  virtual void Flush() = 0;

  const SaveStatus& saveStatus() const { return saveStatus_; }

 protected:
  SaveStatus saveStatus_;
};

// The process-wide store the game reads and writes. Always valid: an in-memory store
// until the application or a test installs another.
PrefsStore& Prefs();
// Installs a store and returns the previous one.
std::unique_ptr<PrefsStore> SetPrefs(std::unique_ptr<PrefsStore> store);

}  // namespace engine
