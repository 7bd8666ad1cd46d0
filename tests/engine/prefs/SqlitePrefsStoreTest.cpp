// The store on disk: what reaches the file and when, damaged files, failing disks, its folder.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <optional>

#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/engine/prefs/PrefsFixture.h"

namespace {

using engine::SqlitePrefsStore;
using prefs_test::EntriesStartingWith;
using prefs_test::ErrorLog;
using prefs_test::ReadBytes;
using prefs_test::TempFolder;
using prefs_test::WriteBytes;

// A plain SQLite connection, to build files by hand and to hold locks.
class RawDb {
 public:
  explicit RawDb(const std::filesystem::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    sqlite3_busy_timeout(db_, 1000);
  }
  ~RawDb() { sqlite3_close(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  void Run(const char* sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, &error), SQLITE_OK)
        << sql << ": " << (error ? error : "");
    sqlite3_free(error);
  }

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStore : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return folder_.path() / SqlitePrefsStore::kFileName; }
  // The files moved aside, without the SQLite companions that move along with them.
  std::vector<std::filesystem::path> MovedAside() const {
    auto found = EntriesStartingWith(folder_.path(), "prefs.db.corrupt-");
    std::erase_if(found, [](const auto& path) {
      const std::string name = path.string();
      return name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
    });
    return found;
  }
  std::unique_ptr<SqlitePrefsStore> Open() {
    auto store = SqlitePrefsStore::Open(folder_.path());
    EXPECT_NE(store, nullptr);
    return store;
  }

  TempFolder folder_;
};

TEST_F(SqliteStore, ReadsSeePendingSetsButTheFileOnlyCommittedOnes) {
  auto store = Open();
  store->SetInt("Cash", 1);
  store->Commit();
  store->SetInt("Cash", 2);
  store->SetString("Name", "pending");
  EXPECT_EQ(store->GetInt("Cash"), 2);

  // A second store opened now sees the file as a crash would leave it.
  EXPECT_EQ(Open()->GetInt("Cash"), 1);
  EXPECT_FALSE(Open()->HasKey("Name"));

  store->Commit();
  {
    auto after = Open();
    EXPECT_EQ(after->GetInt("Cash"), 2);
    EXPECT_EQ(after->GetString("Name"), "pending");
  }
  // Closing the store commits what the last frame left pending.
  store->SetInt("Cash", 3);
  store.reset();
  EXPECT_EQ(Open()->GetInt("Cash"), 3);
}

TEST_F(SqliteStore, FlushPutsEverythingIntoTheFileItself) {
  auto store = Open();
  store->SetInt("Day", 4);
  store->Commit();
  store->SetString("DeliveryData", "[]");
  store->Flush();
  EXPECT_EQ(std::filesystem::file_size(file().string() + "-wal"), 0u);

  // The main file alone, without the log beside it, holds both changes.
  TempFolder copy;
  std::filesystem::copy_file(file(), copy.path() / SqlitePrefsStore::kFileName);
  auto copied = SqlitePrefsStore::Open(copy.path());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->GetInt("Day"), 4);
  EXPECT_EQ(copied->GetString("DeliveryData"), "[]");
}

// A store file of several pages, closed cleanly.
void WriteLargeStore(const std::filesystem::path& folder) {
  auto store = SqlitePrefsStore::Open(folder);
  ASSERT_NE(store, nullptr);
  for (int i = 0; i < 400; ++i) store->SetString("Clothe_Rack" + std::to_string(i), std::string(300, 'x'));
  store->Flush();
}

struct Damage {
  const char* name;
  std::function<void(const std::filesystem::path& file)> apply;
};

const Damage kDamages[] = {
    {"TextFile", [](const auto& file) { WriteBytes(file, "this is not a database\n"); }},
    {"RandomBytes",
     [](const auto& file) {
       std::string bytes(8192, '\0');
       unsigned seed = 7;
       for (char& c : bytes) c = static_cast<char>(rand_r(&seed));
       WriteBytes(file, bytes);
     }},
    {"TruncatedToHalf",
     [](const auto& file) {
       WriteLargeStore(file.parent_path());
       std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
     }},
    {"TruncatedInsideTheHeader",
     [](const auto& file) {
       WriteLargeStore(file.parent_path());
       std::filesystem::resize_file(file, 50);
     }},
    {"OtherTables",
     [](const auto& file) { RawDb(file).Run("CREATE TABLE scores(name TEXT, points INTEGER)"); }},
    {"OtherColumns",
     [](const auto& file) { RawDb(file).Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)"); }},
    {"KeyNotUnique",
     [](const auto& file) { RawDb(file).Run("CREATE TABLE prefs(key TEXT, type INTEGER, value)"); }},
    {"UnknownValueType",
     [](const auto& file) {
       RawDb db(file);
       db.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
       db.Run("INSERT INTO prefs VALUES('Cash', 9, 1)");
     }},
};

class DamagedStore : public SqliteStore, public ::testing::WithParamInterface<Damage> {};

INSTANTIATE_TEST_SUITE_P(Prefs, DamagedStore, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedStore, IsMovedAsideWithItsBytesAndAFreshStoreStarts) {
  GetParam().apply(file());
  const std::string damaged = ReadBytes(file());
  ErrorLog errors;
  {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->HasKey("Cash"));
    EXPECT_FALSE(store->HasKey("Clothe_Rack0"));
    store->SetFloat("Cash", 12.5f);
  }
  const auto moved = MovedAside();
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(ReadBytes(moved[0]), damaged);
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find(file().string()), std::string::npos) << errors.lines[0];
  EXPECT_NE(errors.lines[0].find(moved[0].string()), std::string::npos) << errors.lines[0];

  auto reopened = Open();
  EXPECT_EQ(reopened->GetFloat("Cash"), 12.5f);
  EXPECT_EQ(MovedAside().size(), 1u);
  EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(SqliteStore, MovingAsideNeverOverwritesAnEarlierDamagedFile) {
  ErrorLog errors;
  for (const char* garbage : {"first damaged file", "second damaged file", "third damaged file"}) {
    WriteBytes(file(), garbage);
    Open()->SetInt("Day", 1);
  }
  const auto moved = MovedAside();
  ASSERT_EQ(moved.size(), 3u);
  std::vector<std::string> contents;
  for (const auto& path : moved) contents.push_back(ReadBytes(path));
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents,
            (std::vector<std::string>{"first damaged file", "second damaged file", "third damaged file"}));
}

TEST_F(SqliteStore, AnEmptyFileIsAFreshStoreNotDamage) {
  ErrorLog errors;
  WriteBytes(file(), "");
  Open()->SetInt("Day", 2);
  EXPECT_EQ(Open()->GetInt("Day"), 2);
  EXPECT_TRUE(MovedAside().empty());
  EXPECT_TRUE(errors.lines.empty());
}

TEST_F(SqliteStore, AFolderOrFileThatCannotBeUsedIsLeftAloneAndReported) {
  ErrorLog errors;
  const auto blocker = folder_.path() / "not-a-folder";
  WriteBytes(blocker, "a file");
  EXPECT_EQ(SqlitePrefsStore::Open(blocker / "inside"), nullptr);
  EXPECT_EQ(ReadBytes(blocker), "a file");

  // A store path taken by a folder cannot be opened, but it is not damage to move aside.
  std::filesystem::create_directory(file());
  WriteBytes(file() / "keep.txt", "kept");
  EXPECT_EQ(SqlitePrefsStore::Open(folder_.path()), nullptr);
  EXPECT_EQ(ReadBytes(file() / "keep.txt"), "kept");
  EXPECT_TRUE(MovedAside().empty());

  ASSERT_EQ(errors.lines.size(), 2u);
  EXPECT_NE(errors.lines[0].find(blocker.string()), std::string::npos) << errors.lines[0];
  EXPECT_NE(errors.lines[1].find(file().string()), std::string::npos) << errors.lines[1];
}

TEST_F(SqliteStore, AFailingCommitIsLoggedOnceAndItsChangesAreKeptForTheNext) {
  auto store = Open();
  store->SetInt("Cash", 1);
  store->Commit();
  ErrorLog errors;
  {
    RawDb other(file());
    other.Run("BEGIN IMMEDIATE");  // another writer holds the file
    store->SetInt("Cash", 2);
    store->DeleteKey("Cash");
    store->SetInt("Energy", 5);
    store->Commit();
    store->SetInt("Day", 3);
    store->Commit();
    EXPECT_EQ(store->GetInt("Energy"), 5);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("commit failed"), std::string::npos) << errors.lines[0];
    other.Run("ROLLBACK");
  }
  store->Commit();
  auto reopened = Open();
  EXPECT_FALSE(reopened->HasKey("Cash"));
  EXPECT_EQ(reopened->GetInt("Energy"), 5);
  EXPECT_EQ(reopened->GetInt("Day"), 3);
  EXPECT_EQ(errors.lines.size(), 1u);
}

// Sets an environment variable for one scope and restores it afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(SqliteStore, TheDefaultFolderFollowsTheXdgRules) {
  const std::string data = (folder_.path() / "data").string();
  const std::string home = (folder_.path() / "home").string();
  ScopedEnv homeVar("HOME", home.c_str());
  {
    ScopedEnv xdg("XDG_DATA_HOME", data.c_str());
    EXPECT_EQ(SqlitePrefsStore::DefaultFolder(), folder_.path() / "data" / "shopkeeper");
    auto store = SqlitePrefsStore::Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->path(), folder_.path() / "data" / "shopkeeper" / "prefs.db");
    EXPECT_TRUE(std::filesystem::exists(store->path()));
  }
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/data"}) {
    ScopedEnv xdgVar("XDG_DATA_HOME", xdg);
    EXPECT_EQ(SqlitePrefsStore::DefaultFolder(), folder_.path() / "home" / ".local" / "share" / "shopkeeper");
  }
}

}  // namespace
