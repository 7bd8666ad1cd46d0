#pragma once
// The preference store on disk: one SQLite file in WAL mode with one table of keys.
// The whole store is kept in memory (reads never touch the file); the changes since the last
// commit are written in one transaction, so a crash loses at most the last frame.
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsStore : public PrefsStore {
 public:
  static constexpr const char* kFileName = "prefs.db";
  static constexpr const char* kGameFolderName = "shopkeeper";

  // $XDG_DATA_HOME/shopkeeper, or ~/.local/share/shopkeeper when that is not set.
  static std::filesystem::path DefaultFolder();

  static constexpr const char* kLockFileName = "prefs.lock";

  // Opens the store in `folder` (the default folder when empty), creating both as needed, and
  // holds the folder's lock for the store's life: a second store on the same folder, in this
  // process or another, is refused. A file SQLite finds damaged is moved aside, never deleted,
  // and a fresh one started; a row it cannot read is left in the file and read as absent.
  // Returns null when the folder or file cannot be used at all, with the reason logged and, for
  // the player, put in `refusal` when given.
  static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& folder = {},
                                                std::string* refusal = nullptr);

  // Commits what is pending; the file is closed cleanly. Changes that still cannot be written
  // are reported as lost.
  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  bool HasKey(std::string_view key) const override;

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  // A failed commit is logged (once while commits keep failing) and shows in saveStatus(); its
  // changes stay pending for the next.
  void Commit() override;
  // Commit, then checkpoint the log into the file, which syncs both to disk.
  void Flush() override;

  const std::filesystem::path& path() const { return path_; }

  // Why a file was not taken as a store; only a file SQLite finds damaged may be moved aside.
  struct Refusal {
    bool notAStore = false;
    std::string reason;
  };

 private:
  struct Entry {
    PrefsValue value;
    bool pending = false;  // listed in changed_ since the last commit
  };
  struct Statements;

  SqlitePrefsStore(std::filesystem::path path, sqlite3* db);
  static std::unique_ptr<SqlitePrefsStore> TryOpen(const std::filesystem::path& path, Refusal& refusal);
  void ReadRow(sqlite3_stmt* row);
  std::optional<Refusal> LoadValues();
  std::optional<Refusal> PrepareStatements();

  const PrefsValue* Find(std::string_view key) const;
  template <class V>
  void Set(std::string_view key, V value);
  void MarkChanged(std::string_view key);
  bool WriteChanges(std::string& error);

  std::filesystem::path path_;
  sqlite3* db_;
  std::unique_ptr<Statements> statements_;
  std::map<std::string, Entry, std::less<>> values_;
  // Keys changed since the last commit; slots are reused so a frame's changes allocate nothing.
  std::vector<std::string> changed_;
  std::size_t changedCount_ = 0;
  bool clearPending_ = false;
  int lockFd_ = -1;  // the folder's lock, released by the kernel however the process ends
};

}  // namespace engine
