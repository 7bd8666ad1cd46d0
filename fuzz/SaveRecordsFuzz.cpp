// Every save-record reader over the same text. Whatever a reader keeps must survive a rewrite:
// its text reads back with no fault and writes out the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/saving/SaveRecords.h"

namespace {

template <class Read>
void Check(std::string_view text, Read read) {
  const auto first = read(text);
  if (!first.record) return;
  std::string written;
  game::WriteRecord(*first.record, written);
  const auto second = read(written);
  if (!second.record || !second.faults.empty()) std::abort();
  std::string rewritten;
  game::WriteRecord(*second.record, rewritten);
  if (rewritten != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check(text, game::ReadFurnitureStorageList);
  Check(text, game::ReadStorageData);
  Check(text, game::ReadClotheSaveDataList);
  Check(text, [](std::string_view t) { return game::ReadPrefabsData(t, false); });
  Check(text, [](std::string_view t) { return game::ReadPrefabsData(t, true); });
  Check(text, game::ReadDeliveryData);
  return 0;
}
