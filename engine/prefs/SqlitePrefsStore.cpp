#include "engine/prefs/SqlitePrefsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Long enough to ride out another connection's short write, short enough not to stall a frame.
constexpr int kBusyTimeoutMs = 50;

// type is the index of the value's alternative in PrefsValue.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// Codes saying the bytes are not a store, as opposed to a file that cannot be used right now
// (busy, permissions, I/O): only the former may be moved aside.
bool MeansNotAStore(int code) {
  code &= 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT;
}

class Statement {
 public:
  Statement() = default;
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int Prepare(sqlite3* db, const char* sql, unsigned flags = 0) {
    return sqlite3_prepare_v3(db, sql, -1, flags, &stmt_, nullptr);
  }
  sqlite3_stmt* get() const { return stmt_; }

  // One step of a statement that returns no rows, left ready for the next use.
  int Run() {
    int rc = sqlite3_step(stmt_);
    sqlite3_reset(stmt_);
    return rc;
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

std::string Text(sqlite3_stmt* s, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
  sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string LocalTimestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// The companions SQLite keeps next to the file: they belong to its bytes and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

bool AnyExists(const std::string& base) {
  std::error_code ec;
  if (std::filesystem::exists(base, ec) || ec) return true;
  for (const char* suffix : kCompanionSuffixes)
    if (std::filesystem::exists(base + suffix, ec) || ec) return true;
  return false;
}

// Renames the file and its companions to a name not used yet; returns that name, or empty.
std::filesystem::path MoveAside(const std::filesystem::path& path) {
  const std::string stem = path.string() + ".corrupt-" + LocalTimestamp();
  constexpr int kMaxNumber = 1000;  // a folder that cannot even be listed fails here, not forever
  std::string target = stem;
  for (int n = 2; AnyExists(target); ++n) {
    if (n > kMaxNumber) {
      Log::Error("Preference store {}: found no free name to move it to", path.string());
      return {};
    }
    target = stem + "-" + std::to_string(n);
  }

  std::error_code ec;
  std::filesystem::rename(path, target, ec);
  if (ec) {
    Log::Error("Preference store {} could not be moved to {}: {}", path.string(), target, ec.message());
    return {};
  }
  for (const char* suffix : kCompanionSuffixes) {
    const std::string companion = path.string() + suffix;
    if (!std::filesystem::exists(companion, ec)) continue;
    std::filesystem::rename(companion, target + suffix, ec);
    if (ec) {
      // A stale log next to a fresh file would be replayed into it: better no store at all.
      Log::Error("Preference store file {} could not be moved to {}: {}", companion, target + suffix,
                 ec.message());
      return {};
    }
  }
  return target;
}

// The folder's lock file, held with an exclusive `flock` (the kernel drops it however the
// process ends, so a crash never leaves a stale lock). `heldElsewhere` when another store has it;
// -1 alone when the folder cannot hold a lock at all (then nothing can be written there either).
int LockFolder(const std::filesystem::path& dir, bool& heldElsewhere) {
  const std::string file = (dir / SqlitePrefsStore::kLockFileName).string();
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Log::Warning("Preference store: cannot open the lock file {} ({}); the folder is not locked", file,
                 std::strerror(errno));
    return -1;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
  const int error = errno;
  close(fd);
  heldElsewhere = error == EWOULDBLOCK;
  if (!heldElsewhere)
    Log::Warning("Preference store: cannot lock {} ({}); the folder is not locked", file, std::strerror(error));
  return -1;
}

SqlitePrefsStore::Refusal Failure(sqlite3* db, int code, std::string_view doing) {
  return {MeansNotAStore(code), fmt::format("{}: {}", doing, sqlite3_errmsg(db))};
}

// Runs a statement expected to return one row and hands back its first column as text.
std::optional<std::string> SingleText(sqlite3* db, const char* sql, int& rc) {
  Statement statement;
  rc = statement.Prepare(db, sql);
  if (rc == SQLITE_OK) rc = sqlite3_step(statement.get());
  if (rc != SQLITE_ROW) return std::nullopt;
  return Text(statement.get(), 0);
}

// Whether SQLite finds the file intact. Nothing is written yet, so a damaged file keeps its bytes.
std::optional<SqlitePrefsStore::Refusal> CheckIntact(sqlite3* db) {
  int rc;
  std::optional<std::string> verdict = SingleText(db, "PRAGMA quick_check(1)", rc);
  if (!verdict) return Failure(db, rc, "checking the file");
  if (*verdict != "ok") return SqlitePrefsStore::Refusal{true, *verdict};
  return std::nullopt;
}

// Whether the file holds the table of preferences, or nothing at all yet (then `empty`). A sound
// database laid out otherwise (another program's, another version's) is not damage: it is refused
// and left as it is.
std::optional<SqlitePrefsStore::Refusal> CheckLayout(sqlite3* db, bool& empty) {
  Statement columns;
  std::string found;
  int rc = columns.Prepare(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid");
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW)
      found += fmt::format("{}:{} ", Text(columns.get(), 0), sqlite3_column_int(columns.get(), 1));
  }
  if (rc != SQLITE_DONE) return Failure(db, rc, "reading the table layout");
  empty = false;
  if (found == "key:1 type:0 value:0 ") return std::nullopt;
  if (!found.empty())
    return SqlitePrefsStore::Refusal{false, "it holds a table of preferences with other columns; it is left as it is"};
  std::optional<std::string> tables = SingleText(db, "SELECT count(*) FROM sqlite_schema", rc);
  if (!tables) return Failure(db, rc, "reading the schema");
  if (*tables != "0")
    return SqlitePrefsStore::Refusal{false, "it is a database without a table of preferences; it is left as it is"};
  empty = true;
  return std::nullopt;
}

// The journal, sync mode and table every session writes with.
std::optional<SqlitePrefsStore::Refusal> Configure(sqlite3* db, const std::filesystem::path& path,
                                                   bool createTable) {
  int rc;
  std::optional<std::string> journal = SingleText(db, "PRAGMA journal_mode=WAL", rc);
  if (!journal) return Failure(db, rc, "switching to a write-ahead log");
  // Without shared memory SQLite keeps its rollback journal: commits are still atomic.
  if (*journal != "wal")
    Log::Warning("Preference store {} keeps the journal mode '{}'", path.string(), *journal);
  // With a write-ahead log NORMAL never corrupts; a power cut may lose recent commits, not a flush.
  if ((rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
    return Failure(db, rc, "setting the sync mode");
  if (createTable && (rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK)
    return Failure(db, rc, "creating the table");
  return std::nullopt;
}

}  // namespace

struct SqlitePrefsStore::Statements {
  Statement begin, commit, rollback, upsert, remove, removeAll;
};

std::filesystem::path SqlitePrefsStore::DefaultFolder() {
  // Relative values are to be ignored, as the XDG rules say.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
    return std::filesystem::path(xdg) / kGameFolderName;
  if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
    return std::filesystem::path(home) / ".local" / "share" / kGameFolderName;
  return {};
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::filesystem::path& folder,
                                                         std::string* refusal) {
  auto refuse = [refusal](std::string message) -> std::unique_ptr<SqlitePrefsStore> {
    Log::Error("{}", message);
    if (refusal) *refusal = std::move(message);
    return nullptr;
  };
  const std::filesystem::path dir = folder.empty() ? DefaultFolder() : folder;
  if (dir.empty()) return refuse("Preference store: no data folder (neither XDG_DATA_HOME nor HOME is set)");
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return refuse(fmt::format("Preference store: cannot create the folder {}: {}", dir.string(), ec.message()));

  bool heldElsewhere = false;
  const int lock = LockFolder(dir, heldElsewhere);
  if (heldElsewhere) return refuse(fmt::format("the shop in {} is already open in another window", dir.string()));
  auto unlocked = [lock](std::unique_ptr<SqlitePrefsStore> none) {
    if (lock >= 0) close(lock);
    return none;
  };

  const std::filesystem::path path = dir / kFileName;
  Refusal why;
  std::unique_ptr<SqlitePrefsStore> store = TryOpen(path, why);
  if (!store && why.notAStore) {
    const std::filesystem::path moved = MoveAside(path);
    if (moved.empty())
      return unlocked(refuse(fmt::format("Preference store {} is damaged ({}) and cannot be moved aside",
                                         path.string(), why.reason)));
    Log::Error("Preference store {} is not a valid store ({}); moved it to {} and started a fresh store",
               path.string(), why.reason, moved.string());
    store = TryOpen(path, why);
  }
  if (!store)
    return unlocked(refuse(fmt::format("Preference store {} cannot be opened: {}", path.string(), why.reason)));
  store->lockFd_ = lock;
  return store;
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::TryOpen(const std::filesystem::path& path,
                                                            Refusal& refusal) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    refusal = {false, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(path, db));

  // Everything is read before the first write, so a refused file is moved aside as it was found.
  bool empty = false;
  std::optional<Refusal> problem = CheckIntact(db);
  if (!problem) problem = CheckLayout(db, empty);
  if (!problem && !empty) problem = store->LoadValues();
  if (!problem) problem = Configure(db, path, empty);
  if (!problem) problem = store->PrepareStatements();
  if (!problem) return store;

  refusal = std::move(*problem);
  // Closing would otherwise checkpoint the log into the refused file.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return nullptr;
}

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path path, sqlite3* db)
    : path_(std::move(path)), db_(db) {
  saveStatus_.folder = path_.parent_path().string();
}

SqlitePrefsStore::~SqlitePrefsStore() {
  Commit();
  if (saveStatus_.failing)
    Log::Error("Preference store {}: {} unsaved changes are lost ({})", path_.string(),
               changedCount_ + (clearPending_ ? 1 : 0), saveStatus_.reason);
  statements_.reset();
  sqlite3_close_v2(db_);
  if (lockFd_ >= 0) close(lockFd_);
}

std::optional<SqlitePrefsStore::Refusal> SqlitePrefsStore::LoadValues() {
  Statement rows;
  int rc = rows.Prepare(db_, "SELECT key, type, value FROM prefs");
  if (rc == SQLITE_OK)
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) ReadRow(rows.get());
  if (rc != SQLITE_DONE) return Failure(db_, rc, "reading the preferences");
  return std::nullopt;
}

namespace {

// The row's value as its type column says; none, with the fault, when it cannot be read.
std::optional<PrefsValue> RowValue(sqlite3_stmt* row, std::string& fault) {
  const int stored = sqlite3_column_type(row, 2);
  if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
    fault = fmt::format("its type '{}' is not a number", Text(row, 1));
    return std::nullopt;
  }
  switch (const sqlite3_int64 type = sqlite3_column_int64(row, 1)) {
    case 0: {
      const sqlite3_int64 number = sqlite3_column_int64(row, 2);
      if (stored != SQLITE_INTEGER)
        fault = "it holds no whole number";
      else if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        fault = fmt::format("its number {} is beyond a 32-bit integer", number);
      else
        return static_cast<int>(number);
      return std::nullopt;
    }
    case 1: {
      const double number = sqlite3_column_double(row, 2);
      // SQLite stores a NaN as NULL.
      if (stored != SQLITE_FLOAT && stored != SQLITE_INTEGER)
        fault = "it holds no finite number";
      else if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        fault = fmt::format("its number {} is beyond a 32-bit float", number);
      else
        return static_cast<float>(number);
      return std::nullopt;
    }
    case 2:
      if (stored == SQLITE_TEXT) return Text(row, 2);
      fault = "it holds no text";
      return std::nullopt;
    default: fault = fmt::format("its type {} is unknown", type); return std::nullopt;
  }
}

}  // namespace

// A row that cannot be read is left in the file as it is and reads as absent: one bad value
// never costs the rest of the save.
void SqlitePrefsStore::ReadRow(sqlite3_stmt* row) {
  std::string fault;
  std::optional<PrefsValue> value = RowValue(row, fault);
  if (!value) {
    Log::Error("Preference store {}: key '{}' is refused and left in the file: {}", path_.string(), Text(row, 0),
               fault);
    return;
  }
  values_.insert_or_assign(Text(row, 0), Entry{std::move(*value)});
}

std::optional<SqlitePrefsStore::Refusal> SqlitePrefsStore::PrepareStatements() {
  statements_ = std::make_unique<Statements>();
  Statements& s = *statements_;
  const std::pair<Statement*, const char*> sql[] = {
      {&s.begin, "BEGIN IMMEDIATE"},
      {&s.commit, "COMMIT"},
      {&s.rollback, "ROLLBACK"},
      {&s.upsert, kUpsert},
      {&s.remove, "DELETE FROM prefs WHERE key = ?1"},
      {&s.removeAll, "DELETE FROM prefs"},
  };
  for (auto [statement, text] : sql)
    if (int rc = statement->Prepare(db_, text, SQLITE_PREPARE_PERSISTENT); rc != SQLITE_OK)
      return Failure(db_, rc, "preparing the statements");
  return std::nullopt;
}

const PrefsValue* SqlitePrefsStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second.value;
}

int SqlitePrefsStore::GetInt(std::string_view key, int defaultValue) const {
  return ValueOr<int>(Find(key), defaultValue);
}

float SqlitePrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  return ValueOr<float>(Find(key), defaultValue);
}

std::string SqlitePrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return ValueOr<std::string>(Find(key), defaultValue);
}

bool SqlitePrefsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

template <class V>
void SqlitePrefsStore::Set(std::string_view key, V value) {
  auto it = values_.find(key);
  if (it == values_.end()) it = values_.emplace(std::string(key), Entry{}).first;
  Assign(it->second.value, value);
  if (!it->second.pending) {
    it->second.pending = true;
    MarkChanged(key);
  }
}

void SqlitePrefsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void SqlitePrefsStore::SetFloat(std::string_view key, float value) {
  if (IsStorable(key, value)) Set(key, value);
}
void SqlitePrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, value); }

void SqlitePrefsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  if (!it->second.pending) MarkChanged(key);
  values_.erase(it);
}

void SqlitePrefsStore::DeleteAll() {
  values_.clear();
  changedCount_ = 0;
  clearPending_ = true;
}

void SqlitePrefsStore::MarkChanged(std::string_view key) {
  if (changedCount_ == changed_.size())
    changed_.emplace_back(key);
  else
    changed_[changedCount_].assign(key);
  ++changedCount_;
}

void SqlitePrefsStore::Commit() {
  if (changedCount_ == 0 && !clearPending_) return;
  std::string error;
  if (!WriteChanges(error)) {
    if (!saveStatus_.failing)
      Log::Error("Preference store {}: commit failed ({}); the changes are kept and retried", path_.string(),
                 error);
    saveStatus_.failing = true;
    ++saveStatus_.failedCommits;
    saveStatus_.reason = std::move(error);
    return;
  }
  for (std::size_t i = 0; i < changedCount_; ++i)
    if (auto it = values_.find(changed_[i]); it != values_.end()) it->second.pending = false;
  changedCount_ = 0;
  clearPending_ = false;
  ++saveStatus_.writtenCommits;
  if (saveStatus_.failing) Log::Info("Preference store {}: commits succeed again", path_.string());
  saveStatus_.failing = false;
  saveStatus_.reason.clear();
}

bool SqlitePrefsStore::WriteChanges(std::string& error) {
  Statements& s = *statements_;
  auto failed = [&] {
    error = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) s.rollback.Run();
    return false;
  };
  if (s.begin.Run() != SQLITE_DONE) return failed();
  if (clearPending_ && s.removeAll.Run() != SQLITE_DONE) return failed();
  for (std::size_t i = 0; i < changedCount_; ++i) {
    const std::string& key = changed_[i];
    auto it = values_.find(key);
    Statement& write = it == values_.end() ? s.remove : s.upsert;
    sqlite3_stmt* w = write.get();
    BindText(w, 1, key);
    if (it != values_.end()) {
      const PrefsValue& value = it->second.value;
      sqlite3_bind_int(w, 2, static_cast<int>(value.index()));
      if (const int* number = std::get_if<int>(&value)) sqlite3_bind_int(w, 3, *number);
      if (const float* real = std::get_if<float>(&value)) sqlite3_bind_double(w, 3, *real);
      if (const std::string* text = std::get_if<std::string>(&value)) BindText(w, 3, *text);
    }
    if (write.Run() != SQLITE_DONE) return failed();
  }
  if (s.commit.Run() != SQLITE_DONE) return failed();
  return true;
}

void SqlitePrefsStore::Flush() {
  Commit();
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK)
    Log::Error("Preference store {}: could not write the log into the file ({})", path_.string(),
               sqlite3_errmsg(db_));
}

}  // namespace engine
