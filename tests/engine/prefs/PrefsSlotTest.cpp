#include <gtest/gtest.h>

#include "engine/prefs/MemoryPrefsStore.h"

namespace {

using engine::Prefs;
using engine::SetPrefs;

TEST(PrefsSlot, InstallingAStoreHandsBackThePreviousOne) {
  Prefs().SetInt("before", 1);  // the default store takes writes before anything is installed
  engine::PrefsStore* const original = &Prefs();

  auto mine = std::make_unique<engine::MemoryPrefsStore>();
  engine::PrefsStore* const installed = mine.get();
  std::unique_ptr<engine::PrefsStore> previous = SetPrefs(std::move(mine));
  EXPECT_EQ(previous.get(), original);
  EXPECT_EQ(&Prefs(), installed);
  EXPECT_FALSE(Prefs().HasKey("before"));

  // Installing nothing falls back to an empty store in memory: Prefs() never dangles.
  std::unique_ptr<engine::PrefsStore> taken = SetPrefs(nullptr);
  EXPECT_EQ(taken.get(), installed);
  EXPECT_NE(&Prefs(), installed);
  EXPECT_FALSE(Prefs().HasKey("before"));
  Prefs().SetInt("works", 1);
  EXPECT_EQ(Prefs().GetInt("works"), 1);

  SetPrefs(std::move(previous));
  EXPECT_EQ(&Prefs(), original);
  EXPECT_EQ(Prefs().GetInt("before"), 1);
  Prefs().DeleteKey("before");
}

}  // namespace
