// The store on disk: what reaches the file and when, damaged files, failing disks, its folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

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
  // sqlite3_open creates a missing file, so the same class builds databases from nothing and looks
  // into existing ones. The timeout lets a statement wait up to a second for a lock instead of
  // failing at once.
  explicit RawDb(const std::filesystem::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    sqlite3_busy_timeout(db_, 1000);
  }
  ~RawDb() { sqlite3_close(db_); }
  // The object owns its connection; a copy would close the same handle a second time.
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  void Run(const char* sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, &error), SQLITE_OK)
        << sql << ": " << (error ? error : "");
    // SQLite allocates the message, so it has to be freed here. Without an error the pointer is
    // null, which sqlite3_free accepts.
    sqlite3_free(error);
  }
  // The first column of the first row, as text; none without a row.
  std::optional<std::string> Read(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr), SQLITE_OK) << sql;
    std::optional<std::string> found;
    if (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      // Copied at once, because the text belongs to the statement and is gone after
      // sqlite3_finalize. A NULL column reads as an empty string, which keeps it apart from the
      // nullopt of a missing row.
      found = text ? text : "";
    }
    sqlite3_finalize(statement);
    return found;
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
    // Counting the companions too would make one damaged store look like several.
    std::erase_if(found, [](const auto& path) {
      const std::string name = path.string();
      return name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
    });
    return found;
  }
  // The caller owns the store, and with it the folder: a second Open() in the same test is refused
  // until the first store is destroyed.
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
  // These two changes stay pending: the getters of this store see them, while the file still has
  // the first commit.
  store->SetInt("Cash", 2);
  store->SetString("Name", "pending");
  EXPECT_EQ(store->GetInt("Cash"), 2);

  // A plain reader sees the file as a crash would leave it.
  {
    // "this->" is needed because the new variable is already called file inside its own
    // initializer and hides the method. The block closes this connection again before the store's
    // next commit.
    RawDb file(this->file());
    // SQLite converts the stored integer to text for Read(), hence "1" and not 1.
    EXPECT_EQ(file.Read("SELECT value FROM prefs WHERE key = 'Cash'"), "1");
    EXPECT_EQ(file.Read("SELECT value FROM prefs WHERE key = 'Name'"), std::nullopt);
  }
  store->Commit();
  {
    RawDb file(this->file());
    EXPECT_EQ(file.Read("SELECT value FROM prefs WHERE key = 'Cash'"), "2");
    EXPECT_EQ(file.Read("SELECT value FROM prefs WHERE key = 'Name'"), "pending");
  }
  // Closing the store commits what the last frame left pending.
  store->SetInt("Cash", 3);
  store.reset();
  // The store returned by Open() is a temporary that lives to the end of the statement, so it has
  // closed the folder again by the next line.
  EXPECT_EQ(Open()->GetInt("Cash"), 3);
}

TEST_F(SqliteStore, FlushPutsEverythingIntoTheFileItself) {
  auto store = Open();
  store->SetInt("Day", 4);
  store->Commit();
  store->SetString("DeliveryData", "[]");
  store->Flush();
  // An empty log means that nothing is left which only the log knows.
  EXPECT_EQ(std::filesystem::file_size(file().string() + "-wal"), 0u);

  // The main file alone, without the log beside it, holds both changes.
  TempFolder copy;
  // The copy goes to another folder because the first store is still open and holds its own.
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
  // 400 values of 300 characters are 120,000 bytes of text alone, enough that cutting the file in
  // half really takes pages away.
  for (int i = 0; i < 400; ++i) store->SetString("Clothe_Rack" + std::to_string(i), std::string(300, 'x'));
  store->Flush();
}

// A way to make a file the store has to deal with. The function gets the full path the store would
// use and leaves the finished file there, closed. The foreign files below use the same type.
struct Damage {
  const char* name;
  std::function<void(const std::filesystem::path& file)> apply;
};

const Damage kDamages[] = {
    {"TextFile", [](const auto& file) { WriteBytes(file, "this is not a database\n"); }},
    {"RandomBytes",
     [](const auto& file) {
       std::string bytes(8192, '\0');
       // A fixed seed gives the same bytes on every run, so a failure can be repeated.
       unsigned seed = 7;
       for (char& c : bytes) c = static_cast<char>(rand_r(&seed));
       WriteBytes(file, bytes);
     }},
    {"TruncatedToHalf",
     [](const auto& file) {
       // The store is opened by folder, not by file. It is closed again when WriteLargeStore
       // returns, so the cut hits a file that nobody is writing.
       WriteLargeStore(file.parent_path());
       std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
     }},
    {"TruncatedInsideTheHeader",
     [](const auto& file) {
       WriteLargeStore(file.parent_path());
       // An SQLite file begins with a header of 100 bytes, so 50 bytes leave only half of it.
       std::filesystem::resize_file(file, 50);
     }},
};

// Sound databases laid out otherwise: not the store's, so not its to move.
const Damage kForeignFiles[] = {
    {"OtherTables",
     [](const auto& file) { RawDb(file).Run("CREATE TABLE scores(name TEXT, points INTEGER)"); }},
    {"OtherColumns",
     [](const auto& file) { RawDb(file).Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)"); }},
    {"KeyNotUnique",
     [](const auto& file) { RawDb(file).Run("CREATE TABLE prefs(key TEXT, type INTEGER, value)"); }},
};

// Joins the fixture's folder and helpers with a parameter, so each foreign file becomes a test of
// its own.
class ForeignFile : public SqliteStore, public ::testing::WithParamInterface<Damage> {};

INSTANTIATE_TEST_SUITE_P(Prefs, ForeignFile, ::testing::ValuesIn(kForeignFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ForeignFile, IsRefusedAndLeftAsItIs) {
  GetParam().apply(file());
  // Taken once the file is finished and before the store looks at it, as the measure for "left as
  // it is".
  const std::string bytes = ReadBytes(file());
  ErrorLog errors;
  std::string refusal;
  EXPECT_EQ(SqlitePrefsStore::Open(folder_.path(), &refusal), nullptr);
  EXPECT_NE(refusal.find(file().string()), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("left as it is"), std::string::npos) << refusal;
  EXPECT_EQ(ReadBytes(file()), bytes);
  EXPECT_TRUE(MovedAside().empty());
  // One line in the log, and it is word for word the message handed to the caller.
  EXPECT_EQ(errors.lines, std::vector<std::string>{refusal});
}

class DamagedStore : public SqliteStore, public ::testing::WithParamInterface<Damage> {};

INSTANTIATE_TEST_SUITE_P(Prefs, DamagedStore, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedStore, IsMovedAsideWithItsBytesAndAFreshStoreStarts) {
  GetParam().apply(file());
  // What is on the disk before the store sees it; the file moved aside must hold these same bytes.
  const std::string damaged = ReadBytes(file());
  ErrorLog errors;
  {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->HasKey("Cash"));
    // The truncated files did hold this key, but the fresh store starts empty and takes nothing
    // over from them.
    EXPECT_FALSE(store->HasKey("Clothe_Rack0"));
    // Left pending on purpose: leaving the block closes the store, which commits it into the new
    // file.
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
  // Opening again finds a sound file, so there is no second move and no second line in the log.
  EXPECT_EQ(MovedAside().size(), 1u);
  EXPECT_EQ(errors.lines.size(), 1u);
}

// Rows a store on disk may hold (by hand, an older build, a bad disk) that cannot be read as
// their type column says.
struct BadRow {
  const char* name;
  const char* insert;
  const char* fault;  // part of the log line
};

// The rows show the type codes: 0 for an int, 1 for a float, 2 for text. 1099511627776 is 2^40, a
// fine 64-bit integer but far above 2^31 - 1. 1e300 fits a double but not a float, whose limit is
// about 3.4e38, and SQLite reads 9e999 as infinity.
const BadRow kBadRows[] = {
    {"UnknownType", "INSERT INTO prefs VALUES('Bad', 9, 1)", "type 9 is unknown"},
    {"TypeNotANumber", "INSERT INTO prefs VALUES('Bad', 'int', 1)", "type 'int' is not a number"},
    {"TextForAnInt", "INSERT INTO prefs VALUES('Bad', 0, 'twelve')", "no whole number"},
    {"IntBeyond32Bits", "INSERT INTO prefs VALUES('Bad', 0, 1099511627776)", "beyond a 32-bit integer"},
    {"NaNStoredAsNull", "INSERT INTO prefs VALUES('Bad', 1, NULL)", "no finite number"},
    {"FloatBeyondFloat", "INSERT INTO prefs VALUES('Bad', 1, 1e300)", "beyond a 32-bit float"},
    {"Infinity", "INSERT INTO prefs VALUES('Bad', 1, 9e999)", "beyond a 32-bit float"},
    {"TextForAFloat", "INSERT INTO prefs VALUES('Bad', 1, 'cheap')", "no finite number"},
    {"NumberForText", "INSERT INTO prefs VALUES('Bad', 2, 5)", "no text"},
    {"BlobForText", "INSERT INTO prefs VALUES('Bad', 2, x'00ff')", "no text"},
};

class BadRowInStore : public SqliteStore, public ::testing::WithParamInterface<BadRow> {};

INSTANTIATE_TEST_SUITE_P(Prefs, BadRowInStore, ::testing::ValuesIn(kBadRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(BadRowInStore, IsRefusedAloneAndLeftInTheFile) {
  {
    RawDb db(file());
    // The layout must be one the store accepts, or it would refuse the whole file instead of one
    // row. The value column has no declared type, so SQLite keeps what is inserted unconverted. In
    // an INTEGER column the text 'int' stays text, since it does not look like a number.
    db.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
    db.Run("INSERT INTO prefs VALUES('Day', 0, 4), ('Cash', 1, 12.5), ('WriteText', 2, 'My Shop')");
    db.Run(GetParam().insert);
  }
  ErrorLog errors;
  {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Day"), 4);
    EXPECT_EQ(store->GetFloat("Cash"), 12.5f);
    EXPECT_EQ(store->GetString("WriteText"), "My Shop");
    // The refused row behaves like a missing key, while its three good neighbours read normally.
    EXPECT_FALSE(store->HasKey("Bad"));
    EXPECT_EQ(store->GetFloat("Bad", 3.0f), 3.0f);
    // A change to a good row makes the store write to the file, which is when a bad row might get
    // lost.
    store->SetInt("Day", 5);
  }
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("'Bad'"), std::string::npos) << errors.lines[0];
  EXPECT_NE(errors.lines[0].find(GetParam().fault), std::string::npos) << errors.lines[0];
  EXPECT_TRUE(MovedAside().empty());

  // Looks past the store, which hides the bad row, to see that the row itself is still in the
  // file.
  RawDb db(file());
  EXPECT_EQ(db.Read("SELECT count(*) FROM prefs WHERE key = 'Bad'"), "1");
  EXPECT_EQ(db.Read("SELECT value FROM prefs WHERE key = 'Day'"), "5");
}

TEST_F(SqliteStore, AFolderIsOpenedByOneStoreAtATime) {
  std::string refusal;
  auto first = Open();
  {
    ErrorLog errors;
    EXPECT_EQ(SqlitePrefsStore::Open(folder_.path(), &refusal), nullptr);
    EXPECT_EQ(refusal, "the shop in " + folder_.path().string() + " is already open in another window");
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(errors.lines[0], refusal);
  }
  // The refused attempt must not have harmed the store that holds the folder: it still writes and
  // commits.
  first->SetInt("Day", 3);
  first.reset();
  EXPECT_EQ(Open()->GetInt("Day"), 3);

  // Another process holds the folder until it dies, however it dies: the kernel drops the lock.
  int opened[2];
  // The child reports through this pipe once it has tried to open the store. Without it the parent
  // might try first and find the folder free.
  ASSERT_EQ(pipe(opened), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    // Opened in the child, after the fork, so the lock belongs to the child alone. The store stays
    // in scope during pause(), which keeps the folder held until the process is killed.
    auto store = SqlitePrefsStore::Open(folder_.path());
    const char byte = store ? 1 : 0;
    // _exit leaves without running the exit handlers and test framework code inherited from the
    // parent.
    if (write(opened[1], &byte, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(opened[0], &byte, 1), 1);
  close(opened[0]);
  close(opened[1]);
  ASSERT_EQ(byte, 1);
  {
    ErrorLog errors;
    EXPECT_EQ(SqlitePrefsStore::Open(folder_.path()), nullptr);
    EXPECT_EQ(errors.lines.size(), 1u);
  }
  // SIGKILL cannot be caught, so no destructor of the child runs and the store gets no chance to
  // close itself.
  kill(holder, SIGKILL);
  int status = 0;
  // Waits until the process is really gone; opening right after kill() could still meet its lock.
  ASSERT_EQ(waitpid(holder, &status, 0), holder);
  EXPECT_EQ(Open()->GetInt("Day"), 3);
}

TEST_F(SqliteStore, MovingAsideNeverOverwritesAnEarlierDamagedFile) {
  ErrorLog errors;
  for (const char* garbage : {"first damaged file", "second damaged file", "third damaged file"}) {
    WriteBytes(file(), garbage);
    // The temporary store moves the garbage aside, starts fresh and closes at the end of the
    // statement, so the next round overwrites a file that is no longer open.
    Open()->SetInt("Day", 1);
  }
  const auto moved = MovedAside();
  ASSERT_EQ(moved.size(), 3u);
  std::vector<std::string> contents;
  for (const auto& path : moved) contents.push_back(ReadBytes(path));
  // Neither the directory's order nor the names say which file came first, so the contents are
  // compared sorted.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents,
            (std::vector<std::string>{"first damaged file", "second damaged file", "third damaged file"}));
}

TEST_F(SqliteStore, AnEmptyFileIsAFreshStoreNotDamage) {
  ErrorLog errors;
  WriteBytes(file(), "");
  // Zero bytes are a valid empty database to SQLite, so the store can set up its table in place.
  Open()->SetInt("Day", 2);
  EXPECT_EQ(Open()->GetInt("Day"), 2);
  EXPECT_TRUE(MovedAside().empty());
  EXPECT_TRUE(errors.lines.empty());
}

TEST_F(SqliteStore, AFolderOrFileThatCannotBeUsedIsLeftAloneAndReported) {
  ErrorLog errors;
  const auto blocker = folder_.path() / "not-a-folder";
  WriteBytes(blocker, "a file");
  // The parent is a regular file, so the folder "inside" cannot be made; the file in the way must
  // survive the attempt.
  EXPECT_EQ(SqlitePrefsStore::Open(blocker / "inside"), nullptr);
  EXPECT_EQ(ReadBytes(blocker), "a file");

  // A store path taken by a folder cannot be opened, but it is not damage to move aside.
  std::filesystem::create_directory(file());
  WriteBytes(file() / "keep.txt", "kept");
  EXPECT_EQ(SqlitePrefsStore::Open(folder_.path()), nullptr);
  EXPECT_EQ(ReadBytes(file() / "keep.txt"), "kept");
  EXPECT_TRUE(MovedAside().empty());

  // One line for each refused Open, in the order of the attempts, naming the path that was in the
  // way.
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
    // Set and then deleted while the file is locked: the deletion is what has to survive, although
    // the file still holds the 1 committed earlier.
    store->SetInt("Cash", 2);
    store->DeleteKey("Cash");
    store->SetInt("Energy", 5);
    store->Commit();
    store->SetInt("Day", 3);
    // Fails as well, now with the first batch and Day pending together. It raises the count to 2
    // but adds no line to the log.
    store->Commit();
    EXPECT_EQ(store->GetInt("Energy"), 5);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("commit failed"), std::string::npos) << errors.lines[0];
    EXPECT_TRUE(store->saveStatus().failing);
    EXPECT_EQ(store->saveStatus().failedCommits, 2);
    // Releases the write lock, so the next commit can get through.
    other.Run("ROLLBACK");
  }
  store->Commit();
  EXPECT_FALSE(store->saveStatus().failing);
  // The count covers all failures so far and is not reset by a success; only the failing flag is.
  EXPECT_EQ(store->saveStatus().failedCommits, 2);
  store.reset();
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
    // Copied into a string because the memory getenv points to may change once the variable is set
    // again.
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    // An empty optional means the variable did not exist before, which differs from being set to
    // "", so it is removed again.
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the callers pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(SqliteStore, TheDefaultFolderFollowsTheXdgRules) {
  const std::string data = (folder_.path() / "data").string();
  const std::string home = (folder_.path() / "home").string();
  // Points HOME into the temporary folder, so no default path leads to the real home of whoever
  // runs the test.
  ScopedEnv homeVar("HOME", home.c_str());
  {
    ScopedEnv xdg("XDG_DATA_HOME", data.c_str());
    EXPECT_EQ(SqlitePrefsStore::DefaultFolder(), folder_.path() / "data" / "shopkeeper");
    // Without an argument Open() uses the default folder, and creates it here, since nothing has
    // made "data" yet.
    auto store = SqlitePrefsStore::Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->path(), folder_.path() / "data" / "shopkeeper" / "prefs.db");
    EXPECT_TRUE(std::filesystem::exists(store->path()));
  }
  // Unset, empty and relative values all count as no value, so the folder comes from HOME. The
  // cast gives the list a single element type; a bare nullptr beside string literals would not
  // compile.
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/data"}) {
    ScopedEnv xdgVar("XDG_DATA_HOME", xdg);
    EXPECT_EQ(SqlitePrefsStore::DefaultFolder(), folder_.path() / "home" / ".local" / "share" / "shopkeeper");
  }
}

}  // namespace
