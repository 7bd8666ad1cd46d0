/*
 * Turns the save records into JSON text and back. Each reader gives ReadList a member name, the
 * record's vector and a function for one element, which pulls typed members through an
 * ObjectReader. A fault in an element drops that element, while a fault in the outer object drops
 * the whole record. The writers share AppendList and add to the caller's string without clearing
 * it. Writer and reader of a record must agree on member names, since an unknown one is a fault.
 */
#include "game/saving/SaveRecords.h"

#include <fmt/format.h>

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::json;
using engine::Vec3;

// These three are handed to ObjectReader::Type as filters, so a valid product number from the
// wrong group is still a fault.
constexpr bool AnyProduct(ClotheDataType t) { return GroupOf(t) != ProductGroup::None; }
constexpr bool Furniture(ClotheDataType t) { return GroupOf(t) == ProductGroup::Furniture; }
constexpr bool Stock(ClotheDataType t) {
  return GroupOf(t) == ProductGroup::Garment || GroupOf(t) == ProductGroup::Shoes;
}

// Reads the members of one JSON object, keeping the first fault found.
class ObjectReader {
 public:
  ObjectReader(const Json& object, std::initializer_list<const char*> members) : object_(object) {
    // After this fault Member finds nothing, so the getters may still be called: they give zeros
    // and the first fault stands.
    if (!object.is_object()) {
      Fail("is not an object");
      return;
    }
    for (const auto& [name, value] : object.items()) {
      bool known = false;
      for (const char* member : members) known = known || name == member;
      if (!known) Fail(fmt::format("has the unknown member \"{}\"", name));
    }
  }

  const std::string& fault() const { return fault_; }

  // Whole numbers written as floats are accepted: 3.0 reads as 3, while 2.5 and "3" in quotes are
  // faults. The 0 returned after a fault is a filler, so callers must look at fault() before using
  // the entry.
  int Int(const char* name, int min, int max) {
    const Json* value = Member(name);
    const bool integral = !value || value->is_number_integer() ||
                          (value->is_number_float() && std::floor(value->get<double>()) == value->get<double>());
    if (!integral) {
      Fail(fmt::format("{} is not a whole number", name));
      return 0;
    }
    // A missing member reads as 0, which must still be a value the member may have.
    const double number = value ? value->get<double>() : 0;
    // Compared as a double before the cast, so 5000000000 is reported instead of overflowing an
    // int. A missing count fails its minimum of 1, while a missing index passes as 0.
    if (number < min || number > max) {
      Fail(fmt::format("{} {} is outside {} to {}", name, value ? value->dump() : "0 (missing)", min, max));
      return 0;
    }
    return static_cast<int>(number);
  }

  // The number must be below kProductTypeCount, map to a type and pass the filter. With a fault
  // already recorded the filter is not asked, because the number may be the filler 0 from Int.
  ClotheDataType Type(const char* name, bool (*accepted)(ClotheDataType)) {
    const int number = Int(name, 0, kProductTypeCount - 1);
    const auto type = ProductTypeFromNumber(number);
    if (fault_.empty() && (!type || !accepted(*type))) Fail(fmt::format("{} {} is not such a product", name, number));
    return type.value_or(ClotheDataType::None);
  }

  // A nested reader checks the axes, so an extra member beside x, y and z is a fault too. Its
  // reason is prefixed with the vector's name, as in "position x is not a number". A missing
  // vector, or a missing axis, reads as zero.
  Vec3 Vector(const char* name, float limit) {
    const Json* value = Member(name);
    if (!value) return {};
    ObjectReader axes(*value, {"x", "y", "z"});
    // Values in braces are evaluated left to right, so with several bad axes the first one in x,
    // y, z order is reported.
    const Vec3 v{axes.Float("x", limit), axes.Float("y", limit), axes.Float("z", limit)};
    if (!axes.fault_.empty()) Fail(fmt::format("{} {}", name, axes.fault_));
    return v;
  }

  // The array member's elements, or null (a fault when present but no array).
  const Json* Array(const char* name) {
    const Json* value = Member(name);
    if (value && !value->is_array()) Fail(fmt::format("{} is not a list", name));
    return value && value->is_array() ? value : nullptr;
  }

 private:
  // The pointer leads into the JSON object itself and lasts no longer than that object.
  const Json* Member(const char* name) {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(name);
    return it == object_.end() ? nullptr : &*it;
  }

  float Float(const char* name, float limit) {
    const Json* value = Member(name);
    if (!value) return 0;
    if (!value->is_number()) {
      Fail(fmt::format("{} is not a number", name));
      return 0;
    }
    const double number = value->get<double>();
    // Checked before narrowing to float; a value exactly at the limit passes.
    if (!std::isfinite(number) || std::abs(number) > limit) {
      Fail(fmt::format("{} {} is not within {}", name, value->dump(), limit));
      return 0;
    }
    return static_cast<float>(number);
  }

  // Later faults are dropped, so a refused entry gives one reason, the earliest found.
  void Fail(std::string why) {
    if (fault_.empty()) fault_ = std::move(why);
  }

  // A reference, so the parsed JSON must outlive the reader.
  const Json& object_;
  std::string fault_;
};

// A record of one list member: the text must be an object with that member only; each element
// is read by `read`, and an element with a fault is left out with its reason.
template <class Record, class Entry, class ReadEntry>
RecordRead<Record> ReadList(std::string_view text, const char* member, std::vector<Entry> Record::*list,
                            ReadEntry read) {
  RecordRead<Record> result;
  // With exceptions off, bad text gives a discarded value, which has to be tested before any other
  // use.
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    result.faults.push_back("is not JSON (or is cut short)");
    return result;
  }
  ObjectReader top(json, {member});
  const Json* entries = top.Array(member);
  // A missing list is no fault here: the text {} gives an empty record, which differs from the
  // null of a refused one.
  if (!top.fault().empty()) {
    result.faults.push_back(top.fault());
    return result;
  }
  Record record;
  if (entries) {
    (record.*list).reserve(entries->size());
    // Of three entries with a bad second one, the record keeps the first and third, and the fault
    // names index 1, the place in the stored text and not in the resulting vector.
    for (size_t i = 0; i < entries->size(); ++i) {
      Entry entry;
      std::string fault = read((*entries)[i], entry);
      if (fault.empty())
        (record.*list).push_back(entry);
      else
        result.faults.push_back(fmt::format("{} {} {}", member, i, fault));
    }
  }
  result.record = std::move(record);
  return result;
}

// Shortest text that reads back to the same float. A value that is no number is written as 0
// so the record stays JSON, and so is -0, which JSON readers take for the whole number 0.
void AppendFloat(std::string& out, float v) {
  fmt::format_to(std::back_inserter(out), "{}", std::isfinite(v) && v != 0 ? v : 0.0f);
}

// Writes no comma before or after itself; the caller places those. Doubled braces in the format
// stand for single ones.
void AppendVector(std::string& out, const char* name, Vec3 v) {
  fmt::format_to(std::back_inserter(out), "\"{}\":{{\"x\":", name);
  AppendFloat(out, v.x);
  out += ",\"y\":";
  AppendFloat(out, v.y);
  out += ",\"z\":";
  AppendFloat(out, v.z);
  out += '}';
}

// The braces and the commas between entries are written here, so `write` adds just the members,
// with no comma at either end. Two items give {"items":[{...},{...}]}, and an empty vector gives
// {"items":[]}, which reads back as an empty record.
template <class Entry, class WriteEntry>
void AppendList(std::string& out, const char* member, const std::vector<Entry>& entries, WriteEntry write) {
  fmt::format_to(std::back_inserter(out), "{{\"{}\":[", member);
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) out += ',';
    out += '{';
    write(entries[i]);
    out += '}';
  }
  out += "]}";
}

// Saves hold the enumerator's number, so renumbering the enum would change what stored texts mean.
int Number(ClotheDataType type) { return static_cast<int>(type); }

}  // namespace

RecordRead<FurnitureStorageList> ReadFurnitureStorageList(std::string_view text) {
  return ReadList(text, "furnitureStorages", &FurnitureStorageList::furnitureStorages,
                  [](const Json& json, FurnitureStorageData& entry) {
                    ObjectReader r(json, {"productType", "position", "rotation"});
                    entry.productType = r.Type("productType", Furniture);
                    entry.position = r.Vector("position", kMaxSavedCoordinate);
                    entry.rotation = r.Vector("rotation", kMaxSavedCoordinate);
                    return r.fault();
                  });
}

// A rack without products has no valid row, as the count starts at 1. Whether the stand really has
// a rack with that index, and room on it, is left to StorageSavingSystem::LoadItems.
RecordRead<StorageData> ReadStorageData(std::string_view text) {
  return ReadList(text, "items", &StorageData::items, [](const Json& json, ShelfsItem& entry) {
    ObjectReader r(json, {"index", "prod_Type", "numberOfProduct", "scale"});
    entry.index = r.Int("index", 0, kMaxSavedCount);
    entry.prod_Type = r.Type("prod_Type", Stock);
    entry.numberOfProduct = r.Int("numberOfProduct", 1, kMaxSavedCount);
    entry.scale = r.Vector("scale", kMaxSavedCoordinate);
    return r.fault();
  });
}

// The members match those of a stand's entry, but the filter takes garments and shoes alone, so a
// stand's product type is refused here.
RecordRead<ClotheSaveDataList> ReadClotheSaveDataList(std::string_view text) {
  return ReadList(text, "clotheeDataList", &ClotheSaveDataList::clotheeDataList,
                  [](const Json& json, ClotheSaveData& entry) {
                    ObjectReader r(json, {"productType", "position", "rotation"});
                    entry.productType = r.Type("productType", Stock);
                    entry.position = r.Vector("position", kMaxSavedCoordinate);
                    entry.rotation = r.Vector("rotation", kMaxSavedCoordinate);
                    return r.fault();
                  });
}

// The flag changes the filter and not the layout: both kinds of box record share the member
// "boxes", so a text read with the wrong flag fails entry by entry on its product types.
RecordRead<PrefabsData> ReadPrefabsData(std::string_view text, bool furniture) {
  return ReadList(text, "boxes", &PrefabsData::boxes, [furniture](const Json& json, BoxItem& entry) {
    ObjectReader r(json, {"position", "productType", "numberOfProduct"});
    entry.position = r.Vector("position", kMaxSavedCoordinate);
    entry.productType = r.Type("productType", furniture ? Furniture : AnyProduct);
    entry.numberOfProduct = r.Int("numberOfProduct", 1, kMaxSavedCount);
    return r.fault();
  });
}

// Any real product may be on its way, but an order of 0 pieces is refused.
RecordRead<DeliveryData> ReadDeliveryData(std::string_view text) {
  return ReadList(text, "deliveries", &DeliveryData::deliveries, [](const Json& json, CartData& entry) {
    ObjectReader r(json, {"type", "count"});
    entry.type = r.Type("type", AnyProduct);
    entry.count = r.Int("count", 1, kMaxSavedCount);
    return r.fault();
  });
}

// The lambda appends to the same string AppendList is writing, so its members land between the
// braces of the current entry.
void WriteRecord(const FurnitureStorageList& record, std::string& out) {
  AppendList(out, "furnitureStorages", record.furnitureStorages, [&out](const FurnitureStorageData& e) {
    fmt::format_to(std::back_inserter(out), "\"productType\":{},", Number(e.productType));
    AppendVector(out, "position", e.position);
    out += ',';
    AppendVector(out, "rotation", e.rotation);
  });
}

void WriteRecord(const StorageData& record, std::string& out) {
  AppendList(out, "items", record.items, [&out](const ShelfsItem& e) {
    fmt::format_to(std::back_inserter(out), "\"index\":{},\"prod_Type\":{},\"numberOfProduct\":{},", e.index,
                   Number(e.prod_Type), e.numberOfProduct);
    AppendVector(out, "scale", e.scale);
  });
}

void WriteRecord(const ClotheSaveDataList& record, std::string& out) {
  AppendList(out, "clotheeDataList", record.clotheeDataList, [&out](const ClotheSaveData& e) {
    fmt::format_to(std::back_inserter(out), "\"productType\":{},", Number(e.productType));
    AppendVector(out, "position", e.position);
    out += ',';
    AppendVector(out, "rotation", e.rotation);
  });
}

// The vector comes first and ends without a comma, hence the one that opens the next format.
// Readers look members up by name, so the order does not matter to them.
void WriteRecord(const PrefabsData& record, std::string& out) {
  AppendList(out, "boxes", record.boxes, [&out](const BoxItem& e) {
    AppendVector(out, "position", e.position);
    fmt::format_to(std::back_inserter(out), ",\"productType\":{},\"numberOfProduct\":{}", Number(e.productType),
                   e.numberOfProduct);
  });
}

void WriteRecord(const DeliveryData& record, std::string& out) {
  AppendList(out, "deliveries", record.deliveries, [&out](const CartData& e) {
    fmt::format_to(std::back_inserter(out), "\"type\":{},\"count\":{}", Number(e.type), e.count);
  });
}

}  // namespace game
