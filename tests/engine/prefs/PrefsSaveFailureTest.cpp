// A store whose writes keep failing (a read-only file, a full disk) says so, keeps its changes,
// retries at every commit and reports what is lost when it closes.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/engine/prefs/PrefsFixture.h"

namespace {

using engine::SqlitePrefsStore;
using prefs_test::ErrorLog;
using prefs_test::TempFolder;

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
  for (const auto& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// Root writes to any file whatever its mode, so the store is opened as an unprivileged user in
// a child process; the child's verdict is its exit code.
template <class Body>
void AsUnprivilegedUser(const std::filesystem::path& folder, Body body) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0) {
      constexpr uid_t kNobody = 65534;
      // Hands the folder to the new user, so the file's mode is the only obstacle left. The walk
      // doesn't include the folder itself, hence the separate chown, and the group changes first
      // because setgid needs the rights that setuid gives up.
      for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (chown(entry.path().c_str(), kNobody, kNobody) != 0) _exit(3);
      if (chown(folder.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(3);
    }
    body();
    // A failed ASSERT in the body returns here, and HasFailure turns it into exit code 1; code 3
    // is kept for a failed change of user. `_exit` skips the rest of the test and its destructors,
    // so the child doesn't delete the temp folder the parent still uses.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // The skip returns from this helper only; the calling test carries on with the checks after it.
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "cannot become an unprivileged user";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the checks in the child failed (see above)";
}

TEST(PrefsSaveFailure, AReadOnlyFileReportsEveryFailedCommitAndTheLossAtClosing) {
  TempFolder folder;
  {
    // Closing the store saves the value without a Commit, and the inner scope makes that happen
    // before the file turns read-only.
    auto store = SqlitePrefsStore::Open(folder.path());
    ASSERT_NE(store, nullptr);
    store->SetFloat("CashCurrency", 50.0f);
  }
  const auto file = folder.path() / SqlitePrefsStore::kFileName;
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  AsUnprivilegedUser(folder.path(), [&] {
    ErrorLog errors;
    {
      auto store = SqlitePrefsStore::Open(folder.path());
      ASSERT_NE(store, nullptr);
      EXPECT_EQ(store->GetFloat("CashCurrency"), 50.0f);
      EXPECT_EQ(store->saveStatus().folder, folder.path().string());
      for (int frame = 0; frame < 3; ++frame) {
        store->SetFloat("CashCurrency", 66.5f + static_cast<float>(frame));
        store->Commit();
      }
      EXPECT_TRUE(store->saveStatus().failing);
      EXPECT_EQ(store->saveStatus().failedCommits, 3);
      EXPECT_NE(store->saveStatus().reason.find("readonly"), std::string::npos) << store->saveStatus().reason;
      // Reads still give the newest value, 66.5 + 2 = 68.5, though none of the three commits
      // reached the file.
      EXPECT_EQ(store->GetFloat("CashCurrency"), 68.5f);
      // Three failures but one line: the count in `saveStatus` rises at each commit, while the log
      // speaks only once.
      EXPECT_EQ(errors.lines.size(), 1u);
    }
    // The second line comes from closing the store, so `errors` has to outlive it. Three writes to
    // the same key count as one unsaved change.
    EXPECT_EQ(errors.lines.size(), 2u);
    EXPECT_TRUE(Contains(errors.lines, "1 unsaved changes are lost")) << errors.lines.back();
  });
  EXPECT_EQ(SqlitePrefsStore::Open(folder.path())->GetFloat("CashCurrency"), 50.0f);
}

// A tmpfs of a few pages mounted for the test's life; skipped where mounting is not allowed.
class TinyDisk {
 public:
  explicit TinyDisk(const std::filesystem::path& at) : path_(at) {
    std::filesystem::create_directory(at);
    mounted_ = mount("tmpfs", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k") == 0;
  }
  ~TinyDisk() {
    // A lazy unmount works even while a file on the disk is still open. Declare the object after
    // the TempFolder that holds it, so the disk is gone before that folder is removed.
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
  }
  TinyDisk(const TinyDisk&) = delete;
  TinyDisk& operator=(const TinyDisk&) = delete;

  bool mounted() const { return mounted_; }
  // Writes a file until the disk is full.
  void Fill(const std::filesystem::path& file) const {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    const std::string block(512, 'x');
    // Flushing each block makes a full disk show at once as a failed flush, instead of hiding in
    // the stdio buffer.
    while (std::fwrite(block.data(), 1, block.size(), out) == block.size() && std::fflush(out) == 0) {
    }
    std::fclose(out);
  }

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
};

TEST(PrefsSaveFailure, AFullDiskKeepsTheChangesAndTheyAreWrittenOnceThereIsRoom) {
  TempFolder folder;
  const TinyDisk disk(folder.path() / "disk");
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno) << ")";
  const auto dataFolder = folder.path() / "disk" / "shop";
  const auto filler = folder.path() / "disk" / "filler";
  ErrorLog errors;
  {
    auto store = SqlitePrefsStore::Open(dataFolder);
    ASSERT_NE(store, nullptr);
    // Saved while there is still room, so the failure falls on the later commits and not on
    // opening the store.
    store->SetInt("Day", 1);
    store->Commit();
    disk.Fill(filler);

    store->SetString("DeliveryData", std::string(20000, 'd'));
    store->SetInt("Day", 2);
    store->Commit();
    // Nothing changed since the failed commit above, yet this one tries again and raises the count
    // to 2.
    store->Commit();
    EXPECT_TRUE(store->saveStatus().failing);
    EXPECT_EQ(store->saveStatus().failedCommits, 2);
    EXPECT_NE(store->saveStatus().reason.find("full"), std::string::npos) << store->saveStatus().reason;
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find(dataFolder.string()), std::string::npos) << errors.lines[0];

    std::filesystem::remove(filler);
    // No value is set again here: the commit writes what the failed ones left pending.
    store->Commit();
    EXPECT_FALSE(store->saveStatus().failing) << store->saveStatus().reason;
  }
  // Closing adds no loss report, because the last commit left nothing unsaved.
  EXPECT_EQ(errors.lines.size(), 1u);
  auto reopened = SqlitePrefsStore::Open(dataFolder);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetInt("Day"), 2);
  EXPECT_EQ(reopened->GetString("DeliveryData").size(), 20000u);
}

}  // namespace
