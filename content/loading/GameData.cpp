/*
 * Reads the catalogue, the licences and the shop's offers into one GameData and checks each value
 * before storing it. The order matters: licences look up the products the catalogue stored, and
 * furniture offers look up its furniture. Small readers such as Member, Text, Price, Integer and
 * Choice fetch and check one value and throw a DataFault that names the place. LoadGameData
 * catches it, puts the file's path in front and returns nothing, so a caller gets either the full
 * data or an error text, not a half-filled set.
 */
#include "content/loading/GameData.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "content/layout/BoxLayout.h"
#include "content/layout/ShopLayout.h"

namespace content {

using game::ClotheDataType;
using nlohmann::json;

namespace {

// A fault in a data file; the message says where in the file.
struct DataFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Turns a parse error into a DataFault with the byte where parsing stopped. The file is opened as
// binary so that line endings aren't translated and that byte is also the position in the file on
// disk.
json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataFault("the file is missing or cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return json::parse(text.str());
  } catch (const json::parse_error& e) {
    throw DataFault(fmt::format("not valid JSON (at byte {})", e.byte));
  }
}

// The reference points into the given object, so the root document must outlive it; each loader
// keeps its root as a local until it is done. The text in where only serves the message.
const json& Member(const json& object, const char* key, const std::string& where) {
  // Asked first because find on a value that is no object just finds nothing, and the message
  // would then blame a missing member.
  if (!object.is_object()) throw DataFault(fmt::format("{} must be an object", where));
  auto it = object.find(key);
  if (it == object.end()) throw DataFault(fmt::format("{} has no \"{}\"", where, key));
  return *it;
}

// The most a price may be: beyond it an amount is a slip of the keyboard, cents no longer fit a
// float exactly, and far beyond it the float becomes infinity.
constexpr double kMostMoney = 100000;

// A price above 0 and at most kMostMoney.
float Price(const json& object, const char* key, const std::string& where) {
  const json& v = Member(object, key, where);
  if (!v.is_number()) throw DataFault(fmt::format("{}: \"{}\" must be a number", where, key));
  const double price = v.get<double>();
  // The limit is tested on the double, before narrowing: 100000.001 would round to 100000 as a
  // float and slip through afterwards. Zero fails, 100000 itself passes.
  if (!(price > 0 && price <= kMostMoney))
    throw DataFault(fmt::format("{}: \"{}\" is {}, not a price above 0 and at most {}", where, key, v.dump(),
                                kMostMoney));
  return static_cast<float>(price);
}

// The value as an int, if it is a whole number that fits one.
std::optional<int> WholeNumber(const json& v) {
  // The parser keeps whole numbers without a minus sign as unsigned and the others as signed. The
  // unsigned test must come first, because is_number_integer is true for both kinds. Comparing in
  // 64 bits before the cast stops 4294967297 from turning into 1. A number written as 5.0 is a
  // floating-point value and yields nothing.
  if (v.is_number_unsigned()) {
    const auto n = v.get<std::uint64_t>();
    if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
  } else if (v.is_number_integer()) {
    const auto n = v.get<std::int64_t>();
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
      return static_cast<int>(n);
  }
  return std::nullopt;
}

// Both bounds are allowed values. A text, 2.5 and a number out of range all end in the same
// message, which states the range.
int Integer(const json& object, const char* key, const std::string& where, int lowest, int highest) {
  const std::optional<int> n = WholeNumber(Member(object, key, where));
  if (!n || *n < lowest || *n > highest)
    throw DataFault(
        fmt::format("{}: \"{}\" must be a whole number from {} to {}", where, key, lowest, highest));
  return *n;
}

// Returns a copy, so the result may outlive the document it came from.
std::string Text(const json& object, const char* key, const std::string& where) {
  const json& v = Member(object, key, where);
  if (!v.is_string() || v.get<std::string>().empty())
    throw DataFault(fmt::format("{}: \"{}\" must be a non-empty text", where, key));
  return v.get<std::string>();
}

// Maps a text to an enum value through a table of pairs. The table's length is deduced, so a row
// can be added without touching this code. The match is exact: "top" is refused where "Top" is
// listed.
template <class E, size_t N>
E Choice(const json& object, const char* key, const std::pair<const char*, E> (&choices)[N],
         const std::string& where) {
  const std::string value = Text(object, key, where);
  for (const auto& [name, e] : choices)
    if (value == name) return e;
  throw DataFault(fmt::format("{}: \"{}\" has the unknown value \"{}\"", where, key, value));
}

// These tables hold the spellings the data files may use. An enum value without a row here can't
// be chosen from a file.
constexpr std::pair<const char*, game::ClotheWearType> kWearTypes[] = {
    {"Top", game::ClotheWearType::Top},
    {"Bottom", game::ClotheWearType::Bottom},
    {"Full", game::ClotheWearType::Full},
    {"Shoes", game::ClotheWearType::Shoes}};
constexpr std::pair<const char*, game::Gender> kGenders[] = {{"Male", game::Gender::Male},
                                                             {"Female", game::Gender::Female}};
constexpr std::pair<const char*, game::StorageType> kStorageTypes[] = {
    {"ClothStand", game::StorageType::ClothStand},
    {"ShoeStand", game::StorageType::ShoeStand},
    {"Decor", game::StorageType::Decor}};

constexpr std::pair<const char*, game::ItemType> kTools[] = {{"Mop", game::ItemType::Mop}};
constexpr std::pair<const char*, game::ServicesType> kServices[] = {
    {"GarbageCollection", game::ServicesType::GarbageCollection},
    {"FloorCleaning", game::ServicesType::FloorCleaning},
    {"WorkerHireLicense", game::ServicesType::WorkerHireLicense}};
constexpr std::pair<const char*, game::CurrencyType> kCurrencies[] = {{"Cash", game::CurrencyType::Cash},
                                                                      {"Energy", game::CurrencyType::Energy}};

engine::Color ParseColor(const json& v, const std::string& where) {
  // Anything but a text becomes an empty one, which fails the length test below, so a single
  // message covers both a wrong type and a wrong form.
  const std::string s = v.is_string() ? v.get<std::string>() : std::string();
  unsigned rgb = 0;
  // Seven characters with a leading # leave six digits, and from_chars must get through all of
  // them: "#12G456" stops at the G and is refused, while "#FF8000" gives 0xFF8000.
  if (s.size() != 7 || s[0] != '#' ||
      std::from_chars(s.data() + 1, s.data() + 7, rgb, 16).ptr != s.data() + 7)
    throw DataFault(fmt::format("{}: colour {} must be written #RRGGBB", where, v.dump()));
  return engine::Color::Hex(rgb);
}

ProductLook ParseLook(const json& entry, const std::string& where) {
  const json& look = Member(entry, "look", where);
  // Faults inside the look then read like "product 5 look has no ...", which tells them from
  // faults in the entry itself.
  const std::string lookWhere = where + " look";
  ProductLook out{Text(look, "model", lookWhere), {}};
  const json& colors = Member(look, "colors", lookWhere);
  if (!colors.is_array() || colors.empty())
    throw DataFault(fmt::format("{}: \"colors\" must be a list of at least one colour", lookWhere));
  // The colours keep the order of the file.
  for (const json& c : colors) out.colors.push_back(ParseColor(c, lookWhere));
  return out;
}

// The number must be whole and belong to a known type, and None is refused too. The message shows
// the value as JSON, so a number put in quotes can be recognised.
ClotheDataType ProductNumber(const json& v, const std::string& where) {
  std::optional<ClotheDataType> type;
  if (const std::optional<int> number = WholeNumber(v)) type = game::ProductTypeFromNumber(*number);
  if (!type || *type == ClotheDataType::None)
    throw DataFault(fmt::format("{}: {} is not a product number", where, v.dump()));
  return *type;
}

ProductEntry ParseProduct(ClotheDataType type, const json& e, const std::string& where) {
  ProductEntry p;
  p.type = type;
  p.name = Text(e, "Name", where);
  p.unitPrice = Price(e, "unit_Price", where);
  p.marketPrice = Price(e, "market_price", where);
  p.maximumPrice = Price(e, "maximum_price", where);
  // The rise is strict: 5, 8, 12 passes, but 5, 5, 12 fails. This leaves a gap between buying and
  // market price, and room above the market price.
  if (!(p.unitPrice < p.marketPrice && p.marketPrice < p.maximumPrice))
    throw DataFault(
        fmt::format("{}: prices must rise from unit_Price ({}) to market_price ({}) to "
                    "maximum_price ({})",
                    where, p.unitPrice, p.marketPrice, p.maximumPrice));
  p.wearType = Choice(e, "wearType", kWearTypes, where);
  const bool shoes = game::GroupOf(type) == game::ProductGroup::Shoes;
  // Comparing the two truth values catches both mistakes at once: a garment marked "Shoes" and
  // shoes marked "Top".
  if ((p.wearType == game::ClotheWearType::Shoes) != shoes)
    throw DataFault(fmt::format("{}: wearType must be \"Shoes\" exactly for shoes", where));
  p.gender = Choice(e, "gender", kGenders, where);
  p.totalInBox = Integer(e, "TotalInBox", where, 1, std::numeric_limits<int>::max());
  // The box layout decides the count, not the file. Changing the number of points in a box
  // therefore makes the catalogue fail to load until each TotalInBox of that kind is changed too.
  const int boxPoints = shoes ? kShoeBox.PointCount() : kGarmentBox.PointCount();
  if (p.totalInBox != boxPoints)
    throw DataFault(fmt::format("{}: TotalInBox is {} but its box holds {}", where, p.totalInBox, boxPoints));
  p.look = ParseLook(e, where);
  return p;
}

FurnitureEntry ParseFurniture(ClotheDataType type, const json& e, const std::string& where) {
  FurnitureEntry f;
  f.type = type;
  f.price = Price(e, "price", where);
  f.storageType = Choice(e, "storageType", kStorageTypes, where);
  // Read for mannequins alone. On other furniture a gender in the file is ignored and the field
  // keeps its default.
  if (game::IsMannequinType(type)) f.gender = Choice(e, "gender", kGenders, where);
  f.look = ParseLook(e, where);
  return f;
}

// Fills two maps from one object. The product number alone decides whether an entry is read as
// furniture or as goods, and with that which members it must have.
void LoadCatalogue(const std::filesystem::path& file, GameData& data) {
  const json root = ReadJson(file);
  const json& products = Member(root, "products", "the file");
  if (!products.is_object()) throw DataFault("\"products\" must be an object keyed by product number");
  for (const auto& [key, entry] : products.items()) {
    int number = -1;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), number);
    std::optional<ClotheDataType> type;
    // JSON keys are texts, so the number is parsed by hand and must use up the whole key: "12a"
    // stops after 12, leaves type empty and is refused below.
    if (ec == std::errc() && end == key.data() + key.size()) type = game::ProductTypeFromNumber(number);
    if (!type || *type == ClotheDataType::None)
      throw DataFault(fmt::format("\"{}\" is not a product number", key));
    const std::string where = fmt::format("product {}", key);
    if (game::IsFurnitureType(*type))
      data.furniture.emplace(*type, ParseFurniture(*type, entry, where));
    else
      data.products.emplace(*type, ParseProduct(*type, entry, where));
  }
  // Checks the other direction: each number from 1 up to the type count must have been stored in
  // one of the maps. A type added to the enum thus needs a catalogue entry before the data loads
  // again.
  for (int n = 1; n < game::kProductTypeCount; ++n) {
    const auto type = static_cast<ClotheDataType>(n);
    if (!data.products.contains(type) && !data.furniture.contains(type))
      throw DataFault(fmt::format("product {} has no entry", n));
  }
}

void LoadLicences(const std::filesystem::path& file, GameData& data) {
  const json root = ReadJson(file);
  const json& licences = Member(root, "licences", "the file");
  if (!licences.is_array() || licences.empty()) throw DataFault("\"licences\" must be a non-empty list");
  // Remembers which licence sells each product. It finds products listed twice here, products in
  // no licence after the loop, and the seller of product 1 at the end.
  std::map<ClotheDataType, int> owner;
  std::set<int> ids;
  for (size_t i = 0; i < licences.size(); ++i) {
    const std::string where = fmt::format("licence entry {}", i);
    LicenceEntry l;
    constexpr int kMax = std::numeric_limits<int>::max();
    l.licenseID = Integer(licences[i], "licenseID", where, 0, kMax);
    l.requiredStoreLevel = Integer(licences[i], "requiredStoreLevel", where, 0, kMax);
    // Unlike the catalogue's prices this is a whole number and may be 0, so a licence can be free.
    l.price = Integer(licences[i], "price", where, 0, static_cast<int>(kMostMoney));
    if (!ids.insert(l.licenseID).second)
      throw DataFault(fmt::format("{}: licence number {} is used twice", where, l.licenseID));
    const json& products = Member(licences[i], "products", where);
    if (!products.is_array() || products.empty())
      throw DataFault(fmt::format("{}: \"products\" must be a non-empty list", where));
    for (const json& p : products) {
      const ClotheDataType type = ProductNumber(p, where);
      // Relies on the catalogue being loaded already. Furniture is refused because it is kept in
      // the other map.
      if (!data.products.contains(type))
        throw DataFault(fmt::format("{}: product {} is not a garment or shoes", where, p.dump()));
      // emplace leaves an existing entry alone, so it->second still names the licence that listed
      // the product first. Listing a product twice within one licence fails here as well.
      if (auto [it, fresh] = owner.emplace(type, l.licenseID); !fresh)
        throw DataFault(
            fmt::format("{}: product {} is already sold by licence {}", where, p.dump(), it->second));
      l.products.push_back(type);
    }
    data.licences.push_back(std::move(l));
  }
  // With the check above, each product now belongs to exactly one licence. The test for product 1
  // below depends on this: owner[] would add a missing key with the value 0, which looks just like
  // licence 0.
  for (const auto& [type, entry] : data.products)
    if (!owner.contains(type))
      throw DataFault(fmt::format("product {} is in no licence", static_cast<int>(type)));
  // The first run owns licence 0 and receives a box of product 1.
  if (!ids.contains(0) || owner[ClotheDataType::MensShirt1] != 0)
    throw DataFault("licence 0 must exist and sell product 1");
}

// A list member holding at least one entry.
const json& List(const json& object, const char* key, const std::string& where) {
  const json& list = Member(object, key, where);
  if (!list.is_array() || list.empty()) throw DataFault(fmt::format("\"{}\" must be a non-empty list", key));
  return list;
}

// Store levels a shop can reach; a value past them is a typing fault.
constexpr int kMaxLevel = 1000;
// The same limit as for prices, as an int for amounts read through Integer.
constexpr int kMostCost = static_cast<int>(kMostMoney);

void LoadShop(const std::filesystem::path& file, GameData& data) {
  const json root = ReadJson(file);
  ShopOffers& shop = data.shop;
  // Finds a furniture type offered twice. There is no check the other way round, so catalogue
  // furniture may be left out of the shop.
  std::set<ClotheDataType> offered;
  const json& furniture = List(root, "furniture", "the file");
  for (size_t i = 0; i < furniture.size(); ++i) {
    const std::string where = fmt::format("furniture entry {}", i);
    const ClotheDataType type = ProductNumber(Member(furniture[i], "type", where), where);
    if (!data.furniture.contains(type))
      throw DataFault(fmt::format("{}: product {} is not furniture", where, static_cast<int>(type)));
    if (!offered.insert(type).second)
      throw DataFault(fmt::format("{}: product {} is offered twice", where, static_cast<int>(type)));
    shop.furniture.push_back({type});
  }
  const json& tools = List(root, "tools", "the file");
  for (size_t i = 0; i < tools.size(); ++i) {
    const std::string where = fmt::format("tool entry {}", i);
    // Values in braces are evaluated from left to right, so with several faults in an entry the
    // first member in this order is reported.
    shop.tools.push_back({Choice(tools[i], "item", kTools, where), Text(tools[i], "name", where),
                          Integer(tools[i], "cost", where, 1, kMostCost)});
  }
  // Sections open the floor behind the back wall one step at a time: the layout has room for
  // exactly so many, numbered in the order they are bought, and none is cheaper to reach than
  // the one before it.
  const json& sections = List(root, "sections", "the file");
  for (size_t i = 0; i < sections.size(); ++i) {
    const std::string where = fmt::format("section entry {}", i);
    SectionOffer s{Integer(sections[i], "sectionId", where, 0, kMaxLevel),
                   Integer(sections[i], "storeLevel", where, 0, kMaxLevel),
                   Integer(sections[i], "price", where, 1, kMostCost)};
    // The id must equal the position in the list, so a section can be found by using its id as an
    // index.
    if (s.sectionId != static_cast<int>(i))
      throw DataFault(fmt::format("{}: sections must be numbered 0, 1, 2, ... in order", where));
    // Equal levels are allowed: 3, 3, 5 passes, while 3, 2 fails at the second entry.
    if (!shop.sections.empty() && s.storeLevel < shop.sections.back().storeLevel)
      throw DataFault(fmt::format("{}: storeLevel must not fall below the section before", where));
    shop.sections.push_back(s);
  }
  // The numbers must agree both ways: with too many sections the back wall would move past the
  // floor, with too few some of the floor could not be bought. Changing sectionCount in the layout
  // means changing the file as well.
  if (static_cast<int>(shop.sections.size()) != Shop().sectionCount)
    throw DataFault(fmt::format("{} sections are listed but the shop has room for {}", shop.sections.size(),
                                Shop().sectionCount));
  const json& services = List(root, "services", "the file");
  std::set<game::ServicesType> seen;
  for (size_t i = 0; i < services.size(); ++i) {
    const std::string where = fmt::format("service entry {}", i);
    const json& e = services[i];
    ServiceOffer s{Choice(e, "service", kServices, where), Text(e, "name", where),
                   Choice(e, "currency", kCurrencies, where), Integer(e, "cost", where, 1, kMostCost),
                   Integer(e, "requiredStoreLevel", where, 0, kMaxLevel)};
    // insert reports whether the value was new, so one call both tests and records the service.
    if (!seen.insert(s.service).second)
      throw DataFault(fmt::format("{}: the service is listed twice", where));
    shop.services.push_back(std::move(s));
  }
  // A single object rather than a list. Integer goes through Member, which also refuses a
  // bagDesign that is no object.
  const json& bag = Member(root, "bagDesign", "the file");
  shop.bagDesign = {Integer(bag, "price", "bagDesign", 1, kMostCost),
                    Integer(bag, "requiredStoreLevel", "bagDesign", 0, kMaxLevel)};
}

}  // namespace

// Null for furniture types too, as the loader stores those in the other map. The pointer leads
// into this object's own map, so it must not be used after the GameData is gone.
const ProductEntry* GameData::Product(ClotheDataType type) const {
  auto it = products.find(type);
  return it == products.end() ? nullptr : &it->second;
}

const FurnitureEntry* GameData::Furniture(ClotheDataType type) const {
  auto it = furniture.find(type);
  return it == furniture.end() ? nullptr : &it->second;
}

// The base folder is fixed when the program is built, so the result doesn't depend on the working
// directory.
std::filesystem::path DefaultDataDir() { return std::filesystem::path(SHOP_SOURCE_DIR) / "content" / "data"; }

std::optional<GameData> LoadGameData(const std::filesystem::path& dataDir, std::string& error) {
  GameData data;
  // The loaders run in this order and stop at the first fault, so a later file isn't even opened
  // while an earlier one is faulty.
  const std::pair<std::filesystem::path, void (*)(const std::filesystem::path&, GameData&)> files[] = {
      {dataDir / "catalogue.json", &LoadCatalogue},
      {dataDir / "licences.json", &LoadLicences},
      {dataDir / "shop.json", &LoadShop}};
  for (const auto& [file, load] : files) {
    try {
      load(file, data);
    } catch (const DataFault& fault) {
      // error is written on failure only; after a success it still holds whatever the caller had
      // in it.
      error = fmt::format("{}: {}", file.string(), fault.what());
      return std::nullopt;
    } catch (const json::exception& e) {
      // For faults the JSON library reports itself and ReadJson doesn't convert, such as a number
      // too large for a double, which is thrown as out_of_range and not as parse_error.
      error = fmt::format("{}: {}", file.string(), e.what());
      return std::nullopt;
    }
  }
  return data;
}

}  // namespace content
