#pragma once
// The JSON save records of the shop floor, boxes and deliveries: plain records, their text
// (members in declared order, floats that read back to the same 32-bit value) and their strict
// readers. A reader refuses a record whose text is not such a record at all (not JSON, cut short,
// unknown members), and refuses alone each entry that is wrong in itself (an unknown product
// type, a count out of range, a coordinate that is not a number or far outside the world),
// keeping the rest. A missing member reads as 0. Readers touch nothing but their arguments.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/ClotheDataType.h"
#include "game/purchasing/CartData.h"

namespace game {

struct FurnitureStorageData {
  ClotheDataType productType = ClotheDataType::None;
  engine::Vec3 position;  // local to the stands' container
  engine::Vec3 rotation;  // world Euler angles, degrees
};
struct FurnitureStorageList {
  std::vector<FurnitureStorageData> furnitureStorages;
};

struct ShelfsItem {
  int index = 0;  // the rack's place in its stand's list of racks
  ClotheDataType prod_Type = ClotheDataType::None;
  int numberOfProduct = 0;
  engine::Vec3 scale;
};
struct StorageData {
  std::vector<ShelfsItem> items;
};

struct ClotheSaveData {
  ClotheDataType productType = ClotheDataType::None;
  engine::Vec3 position;  // world
  engine::Vec3 rotation;  // world Euler angles, degrees
};
struct ClotheSaveDataList {
  std::vector<ClotheSaveData> clotheeDataList;
};

struct BoxItem {
  engine::Vec3 position;  // world
  ClotheDataType productType = ClotheDataType::None;
  int numberOfProduct = 0;
};
struct PrefabsData {
  std::vector<BoxItem> boxes;
};

struct DeliveryData {
  std::vector<CartData> deliveries;
};

// Far beyond any shop; a saved coordinate outside it is a broken record.
inline constexpr float kMaxSavedCoordinate = 10000;
// More items than any rack, box or order holds.
inline constexpr int kMaxSavedCount = 1000;

// What a reader made of a text: the record (null when refused as a whole) and, one per fault,
// why it or one of its entries was refused.
template <class Record>
struct RecordRead {
  std::optional<Record> record;
  std::vector<std::string> faults;
};

RecordRead<FurnitureStorageList> ReadFurnitureStorageList(std::string_view text);
RecordRead<StorageData> ReadStorageData(std::string_view text);
RecordRead<ClotheSaveDataList> ReadClotheSaveDataList(std::string_view text);
// `furniture`: the record of furniture boxes, whose product types are furniture only.
RecordRead<PrefabsData> ReadPrefabsData(std::string_view text, bool furniture);
RecordRead<DeliveryData> ReadDeliveryData(std::string_view text);

// The record's text, appended to `out`.
void WriteRecord(const FurnitureStorageList& record, std::string& out);
void WriteRecord(const StorageData& record, std::string& out);
void WriteRecord(const ClotheSaveDataList& record, std::string& out);
void WriteRecord(const PrefabsData& record, std::string& out);
void WriteRecord(const DeliveryData& record, std::string& out);

}  // namespace game
