// Behaviour both stores share, run against each: what the game reads back is what it wrote.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/engine/prefs/PrefsFixture.h"

namespace {

using engine::PrefsStore;
using engine::PrefsValue;

// One row of the parameter table: how to make a store for a folder, and whether what it holds
// outlives the object. The flag decides if Reopen() really closes and opens the store or leaves it
// alone.
struct Backend {
  const char* name;
  std::function<std::unique_ptr<PrefsStore>(const std::filesystem::path&)> open;
  bool persistent;
};

const Backend kBackends[] = {
    {"Memory", [](const std::filesystem::path&) { return std::make_unique<engine::MemoryPrefsStore>(); },
     false},
    {"Sqlite", [](const std::filesystem::path& folder) { return engine::SqlitePrefsStore::Open(folder); },
     true},
};

class EveryStore : public ::testing::TestWithParam<Backend> {
 protected:
  // Reads folder_ while building store_, which works because folder_ is declared first and so is
  // constructed first. The reverse order on destruction closes the store before its folder goes
  // away.
  EveryStore() : store_(GetParam().open(folder_.path())) {}

  PrefsStore& store() { return *store_; }
  // A store on disk is committed, closed and opened again; one in memory simply stays.
  void Reopen() {
    // A new memory store would start empty, so opening one again here would lose the very values
    // the tests go on to check.
    if (!GetParam().persistent) return;
    store_->Commit();
    // The old store must be gone before the next Open. A plain assignment would evaluate Open
    // first, while the old store still holds the folder, and the SQLite store refuses a folder
    // that is already open.
    store_.reset();
    store_ = GetParam().open(folder_.path());
    ASSERT_NE(store_, nullptr);
  }

 private:
  prefs_test::TempFolder folder_;
  std::unique_ptr<PrefsStore> store_;
};

INSTANTIATE_TEST_SUITE_P(Prefs, EveryStore, ::testing::ValuesIn(kBackends),
                         [](const auto& info) { return std::string(info.param.name); });

struct StoredValue {
  std::string key;
  PrefsValue value;
};

// About 159 KB of text: 5000 records of 28 characters plus the digits of their number. It shows
// that long values come back whole.
const std::string kLongRecord = [] {
  std::string json = "[";
  for (int i = 0; i < 5000; ++i) json += "{\"ProductType\":" + std::to_string(i) + ",\"Amount\":3},";
  // The loop leaves a comma after the last record; overwriting it closes the array, so
  // "...,\"Amount\":3}," ends as "...,\"Amount\":3}]".
  json.back() = ']';
  return json;
}();

// Keys come from outside (object names, typed text): none of them may be read as SQL.
const StoredValue kValues[] = {
    {"Zero", 0},
    {"One", 1},
    {"Negative", -1},
    {"IntMax", std::numeric_limits<int>::max()},
    {"IntMin", std::numeric_limits<int>::min()},
    {"FloatZero", 0.0f},
    {"NegativeZero", -0.0f},
    {"musicVolume", 0.35f},
    {"sensitivity", 1.3f},
    {"FloatMax", std::numeric_limits<float>::max()},
    {"Denormal", std::numeric_limits<float>::denorm_min()},
    {"EmptyText", std::string()},
    {"WriteText", std::string("My Shop")},
    {"Unicode", std::string("Größe ✓ 商店 مرحبا")},
    {"EmbeddedNul", std::string("a\0b", 3)},
    {"DeliveryData", kLongRecord},
    {"", 7},
    {"it's", 1},
    {"\"quoted\"", 2},
    {"'); DROP TABLE prefs; --", std::string("'; DELETE FROM prefs; --")},
    {"Clothe_Rack (1) %s %d ?1 :name", 3.5f},
    {"ключ", 4},
    {std::string("nul\0key", 7), 5},
};

// Reads the key as each type: its own type gives the value, the others their defaults.
void ExpectStored(const PrefsStore& store, const StoredValue& stored) {
  SCOPED_TRACE("key '" + stored.key + "'");
  EXPECT_TRUE(store.HasKey(stored.key));
  // None of the three defaults occurs in kValues, so a getter that falls back to its default
  // cannot be mistaken for one that found the value.
  const int intDefault = -12345;
  const float floatDefault = -0.125f;
  const std::string textDefault = "(default)";
  // get_if gives null unless the variant holds that type, so exactly the matching getter is
  // expected to return the stored value below.
  const int* asInt = std::get_if<int>(&stored.value);
  const float* asFloat = std::get_if<float>(&stored.value);
  const std::string* asText = std::get_if<std::string>(&stored.value);

  EXPECT_EQ(store.GetInt(stored.key, intDefault), asInt ? *asInt : intDefault);
  // Bit for bit: -0 and denormals must survive.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(stored.key, floatDefault)),
            std::bit_cast<std::uint32_t>(asFloat ? *asFloat : floatDefault));
  // Compared as std::string, length included, so a value cut at its embedded NUL ("a" instead of
  // three bytes) fails.
  EXPECT_EQ(store.GetString(stored.key, textDefault), asText ? *asText : textDefault);
}

// The variant holds one alternative at a time, so no more than one of these setters runs for a
// value.
void Write(PrefsStore& store, const StoredValue& stored) {
  if (const int* v = std::get_if<int>(&stored.value)) store.SetInt(stored.key, *v);
  if (const float* v = std::get_if<float>(&stored.value)) store.SetFloat(stored.key, *v);
  if (const std::string* v = std::get_if<std::string>(&stored.value)) store.SetString(stored.key, *v);
}

TEST_P(EveryStore, EveryTypeAndKeyReadsBackExactly) {
  // Everything is written before anything is read. Two keys that a store confused, say by cutting
  // "nul\0key" at the NUL or folding case, would then overwrite or miss each other and show up.
  for (const StoredValue& v : kValues) Write(store(), v);
  for (const StoredValue& v : kValues) ExpectStored(store(), v);
  Reopen();
  // The same check after Reopen() covers the trip through the file; the one before it covers
  // values not yet committed.
  for (const StoredValue& v : kValues) ExpectStored(store(), v);
}

TEST_P(EveryStore, NumbersThatAreNotFiniteAreRefusedAndTheOldValueStays) {
  store().SetFloat("CashCurrency", 66.5f);
  prefs_test::ErrorLog errors;
  for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()}) {
    store().SetFloat("CashCurrency", bad);
    // A key with no earlier value must not come into being through a refused write.
    store().SetFloat("Fresh", bad);
  }
  Reopen();
  EXPECT_EQ(store().GetFloat("CashCurrency"), 66.5f);
  EXPECT_FALSE(store().HasKey("Fresh"));
  // Three bad values for two keys make six refusals, each with its own line. The first is for
  // CashCurrency, which the loop writes first.
  ASSERT_EQ(errors.lines.size(), 6u);
  EXPECT_NE(errors.lines[0].find("'CashCurrency'"), std::string::npos) << errors.lines[0];
}

TEST_P(EveryStore, MissingKeysReadTheDefaults) {
  store().SetInt("Present", 1);
  // Near misses of "Present" in case and trailing space, plus the empty key: keys match exactly or
  // not at all.
  for (const char* key : {"CstmrTarget", "present", "Present ", ""}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(store().HasKey(key));
    EXPECT_EQ(store().GetInt(key), 0);
    EXPECT_EQ(store().GetInt(key, 10), 10);
    EXPECT_EQ(store().GetFloat(key), 0.0f);
    EXPECT_EQ(store().GetFloat(key, 0.8f), 0.8f);
    EXPECT_EQ(store().GetString(key), "");
    EXPECT_EQ(store().GetString(key, "Free"), "Free");
  }
}

TEST_P(EveryStore, AKeyHoldsOneTypeAtATime) {
  store().SetInt("Key", 5);
  store().SetString("Key", "five");
  // ExpectStored also asks for the int, so it fails if the 5 written under the old type is still
  // readable.
  ExpectStored(store(), {"Key", std::string("five")});
  store().SetFloat("Key", 5.5f);
  ExpectStored(store(), {"Key", 5.5f});
  Reopen();
  ExpectStored(store(), {"Key", 5.5f});
  store().SetInt("Key", 6);
  Reopen();
  ExpectStored(store(), {"Key", 6});
}

TEST_P(EveryStore, DeletedKeysAreGoneAndStayGone) {
  for (const char* key : {"a", "b", "c"}) store().SetInt(key, 1);
  // Puts the keys into the file, so that the delete has to remove a committed row and not just
  // drop a pending change.
  Reopen();
  store().DeleteKey("b");
  store().DeleteKey("never written");
  EXPECT_FALSE(store().HasKey("b"));
  EXPECT_EQ(store().GetInt("b", 9), 9);
  Reopen();
  EXPECT_TRUE(store().HasKey("a"));
  EXPECT_FALSE(store().HasKey("b"));
  EXPECT_TRUE(store().HasKey("c"));

  store().DeleteAll();
  EXPECT_FALSE(store().HasKey("a"));
  // Written after DeleteAll() but before the commit: the wipe must cover a, b and c without
  // swallowing this later value.
  store().SetString("after", "new game");
  Reopen();
  for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(store().HasKey(key)) << key;
  EXPECT_EQ(store().GetString("after"), "new game");
}

// Several changes of one key between two commits: the last one is what remains.
TEST_P(EveryStore, TheLastChangeOfAFrameWins) {
  store().SetInt("kept", 1);
  store().SetInt("deleted", 1);
  Reopen();
  store().DeleteKey("kept");
  store().SetFloat("kept", 2.0f);
  store().SetInt("deleted", 2);
  store().DeleteKey("deleted");
  store().SetInt("fresh", 1);
  store().DeleteKey("fresh");
  store().SetInt("fresh", 3);
  // Wipes the rows in the file and the pending changes alike, so neither the 2.0 for "kept" nor
  // the 3 for "fresh" may come back at the commit.
  store().DeleteAll();
  store().SetString("fresh", "4");
  store().SetString("fresh", "5");
  Reopen();
  EXPECT_FALSE(store().HasKey("kept"));
  EXPECT_FALSE(store().HasKey("deleted"));
  EXPECT_EQ(store().GetString("fresh"), "5");

  // Now the key is absent from the file: set, delete and set again must end as 7, not as the
  // delete in the middle.
  store().SetInt("kept", 1);
  store().DeleteKey("kept");
  store().SetInt("kept", 7);
  Reopen();
  EXPECT_EQ(store().GetInt("kept"), 7);
}

}  // namespace
