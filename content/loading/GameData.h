#pragma once
// What the data files of content/data say: prices and looks per product type, the licences and
// the shop's offers. Names of product types stay in the core catalogue; the files are keyed by
// product number. (The texts, the loading-screen tips among them, are read by LanguageData.)
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/ClotheDataType.h"
#include "game/core/Enums.h"

namespace content {

struct ProductLook {
  std::string model;                  // model kind, e.g. "shirt", "high_heels", "clothes_rack"
  std::vector<engine::Color> colors;  // main colour first
};

// A garment or a pair of shoes.
struct ProductEntry {
  game::ClotheDataType type = game::ClotheDataType::None;
  std::string name;  // shown on the store and price panels
  float unitPrice = 0;
  float marketPrice = 0;
  float maximumPrice = 0;
  game::ClotheWearType wearType = game::ClotheWearType::Top;
  game::Gender gender = game::Gender::Male;
  int totalInBox = 0;
  ProductLook look;
};

// A stand, a decoration or the fitting room.
struct FurnitureEntry {
  game::ClotheDataType type = game::ClotheDataType::None;
  float price = 0;  // one piece on the store panel
  game::StorageType storageType = game::StorageType::ClothStand;
  std::optional<game::Gender> gender;  // mannequins only
  ProductLook look;
};

struct LicenceEntry {
  int licenseID = 0;
  int requiredStoreLevel = 0;
  int price = 0;
  std::vector<game::ClotheDataType> products;  // in display order
};

// What the shop screen sells besides products, and at what price and gate.
struct FurnitureOffer {
  game::ClotheDataType type = game::ClotheDataType::None;  // named on its tile from the product names
};

struct ToolOffer {
  game::ItemType item = game::ItemType::Mop;
  std::string name;
  int cost = 0;  // cash
};

struct SectionOffer {
  int sectionId = 0;
  int storeLevel = 0;
  int price = 0;
};

struct ServiceOffer {
  game::ServicesType service = game::ServicesType::GarbageCollection;
  std::string name;
  game::CurrencyType currency = game::CurrencyType::Cash;
  int cost = 0;
  int requiredStoreLevel = 0;
};

// The licence for the shop's own bags.
struct BagDesignOffer {
  int price = 0;
  int requiredStoreLevel = 0;
};

struct ShopOffers {
  std::vector<FurnitureOffer> furniture;  // in tile order
  std::vector<ToolOffer> tools;
  std::vector<SectionOffer> sections;  // bought strictly in this order
  std::vector<ServiceOffer> services;
  BagDesignOffer bagDesign;
};

struct GameData {
  std::map<game::ClotheDataType, ProductEntry> products;
  std::map<game::ClotheDataType, FurnitureEntry> furniture;
  std::vector<LicenceEntry> licences;  // in display order
  ShopOffers shop;

  const ProductEntry* Product(game::ClotheDataType type) const;
  const FurnitureEntry* Furniture(game::ClotheDataType type) const;
};

// The folder holding catalogue.json, licences.json, shop.json and texts/: the source tree's, unless the
// application names another.
std::filesystem::path DefaultDataDir();

// Reads and checks every data file. On a missing or malformed file, returns nothing and sets
// error to a message naming the file and the fault.
std::optional<GameData> LoadGameData(const std::filesystem::path& dataDir, std::string& error);

}  // namespace content
