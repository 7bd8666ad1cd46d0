#pragma once
// The product catalogue: every garment, pair of shoes and piece of furniture the shop deals in.
// The number is what save records store, the key name goes into preference keys and the display
// name is what the player reads (several products share one display name, never a key name).
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// X(key name, display name), one row per product type in number order from 0. The enumerator
// names and the key names both come from this list, so they cannot drift apart.
#define GAME_CLOTHE_DATA_TYPES(X)     \
  X(None, "")                         \
  /* 1-66: garments */                \
  X(MensShirt1, "男衬衫")             \
  X(MensShorts1, "男短裤")            \
  X(WomensTShirt1, "女T恤衫")         \
  X(Dress1, "连衣裙")                 \
  X(MensShirt2, "男衬衫")             \
  X(MensTShirt1, "男T恤衫")           \
  X(MensJacket1, "男外套")            \
  X(WomensShirt1, "女衬衫")           \
  X(Skirt1, "裙子")                   \
  X(Dress2, "连衣裙")                 \
  X(LongSkirt1, "长裙")               \
  X(SkirtSuit1, "套裙")               \
  X(WomensHat1, "女帽子")             \
  X(WomensShirt2, "女衬衫")           \
  X(LongSkirt2, "长裙")               \
  X(MensShirt3, "男衬衫")             \
  X(MensUnderwear1, "男内衣")         \
  X(MensTShirt2, "男T恤衫")           \
  X(MensSweater1, "男毛衣")           \
  X(MensShirt4, "男衬衫")             \
  X(MensTurtleneck1, "男高领衫")      \
  X(ShortSkirt1, "短裙")              \
  X(WomensHat2, "女帽子")             \
  X(WomensShirt3, "女衬衫")           \
  X(Dress3, "连衣裙")                 \
  X(ShortSkirt2, "短裙")              \
  X(WomensHat3, "女款帽子")           \
  X(Dress4, "连衣裙")                 \
  X(MensSweater2, "男款毛衣")         \
  X(MensTShirt3, "男性T恤衫")         \
  X(MensShirt5, "男衬衫")             \
  X(MensShorts2, "男短裤")            \
  X(MensJacket2, "男性外套")          \
  X(MensTShirt4, "男性T恤衫")         \
  X(MensShirt6, "男款衬衫")           \
  X(MensSweater3, "男款毛衣")         \
  X(WomensHat4, "女款帽子")           \
  X(WomensShorts1, "女款短裤")        \
  X(SkirtSuit2, "套裙")               \
  X(MensShirt7, "男款衬衫")           \
  X(MensTShirt5, "男款T恤衫")         \
  X(MensJacket3, "男款外套")          \
  X(WomensHat5, "女款帽子")           \
  X(WomensLongSkirt1, "女款长裙")     \
  X(Dress5, "连衣裙")                 \
  X(ShortSkirt3, "短裙")              \
  X(MensJacket4, "男款外套")          \
  X(MensShirt8, "男款衬衫")           \
  X(MensTShirt6, "男款T恤衫")         \
  X(WomensHat6, "女款帽子")           \
  X(WomensLongSkirt2, "女款长裙")     \
  X(Dress6, "连衣裙")                 \
  X(ShortSkirt4, "短裙")              \
  X(SkirtSuit3, "套裙")               \
  X(LongSkirt3, "长裙")               \
  X(WomensHat7, "女款帽子")           \
  X(WomensJeans1, "女款牛仔裤")       \
  X(PinkShortSkirt, "粉色短裙")       \
  X(RoyalDress, "皇家裙")             \
  X(YellowShortSkirt, "黄色短裙")     \
  X(LongSkirt4, "长裙")               \
  X(WomensJeans2, "女款牛仔裤")       \
  X(BlueShortSkirt, "蓝色短裙")       \
  X(LayeredSkirt, "层叠裙")           \
  X(BeachDress, "沙滩裙")             \
  X(GlossyShortSkirt, "光艳短裙")     \
  /* 67-84: furniture and fixtures */ \
  X(ClothesRack1, "衣架")             \
  X(SmallHangingRack, "吊架 小型")    \
  X(ClothesRack2, "衣架 2")           \
  X(ClothesRack3, "衣架 3")           \
  X(ClothesRack4, "衣架 4")           \
  X(FoldingRack, "折叠架")            \
  X(DecorTable, "装饰桌")             \
  X(Decoration1, "装饰1")             \
  X(DecorShelf2, "装饰架2")           \
  X(DecorPlant1, "装饰植物1")         \
  X(DecorPlant2, "装饰植物2")         \
  X(FittingCubicle, "试衣间")         \
  X(FemaleMannequin1, "女模特 1")     \
  X(FemaleMannequin2, "女模特 2")     \
  X(MaleMannequin1, "男模特 1")       \
  X(MaleMannequin2, "男模特 2")       \
  X(MaleMannequin3, "男模特 3")       \
  X(ShoeStall, "鞋摊")                \
  /* 85-114: shoes */                 \
  X(BlackSneakers, "黑运动鞋")        \
  X(TravelShoes, "旅行鞋")            \
  X(HighHeels1, "高跟鞋")             \
  X(RedHighHeels1, "红高跟鞋")        \
  X(PinkSandals, "粉凉鞋")            \
  X(BlackSandals, "黑色凉鞋")         \
  X(CartoonSandals, "卡通凉鞋")       \
  X(WomensJumpShoes, "女跳高鞋")      \
  X(CatSlippers, "猫拖鞋")            \
  X(WhiteSlippers, "白色拖鞋")        \
  X(BlackHighHeels, "黑色高跟鞋")     \
  X(DreamHighHeels, "梦幻高跟鞋")     \
  X(HighHeels2, "高跟鞋")             \
  X(RedHighHeels2, "红色高跟鞋")      \
  X(WhiteHighHeels, "白色高跟鞋")     \
  X(MensHikingShoes, "男高山鞋")      \
  X(MensCasualShoes, "男休闲鞋")      \
  X(MensJumpShoes1, "男跳高鞋")       \
  X(MensRunningShoes, "男跑步鞋")     \
  X(MensSportsShoes, "男运动鞋")      \
  X(SportsShoes1, "运动鞋")           \
  X(BallShoes, "球鞋")                \
  X(RunningShoes, "跑步鞋")           \
  X(SportsShoes2, "运动鞋")           \
  X(CasualShoes, "休闲鞋")            \
  X(BrownShoes, "布朗鞋")             \
  X(FormalLaceUps, "正式系带鞋")      \
  X(FormalLeatherShoes, "正装皮鞋")   \
  X(MensJumpShoes2, "男跳高鞋")       \
  X(PurplePlatforms, "紫色厚底鞋")

enum class ClotheDataType : std::int32_t {
#define GAME_ENUMERATOR(key, display) key,
  GAME_CLOTHE_DATA_TYPES(GAME_ENUMERATOR)
#undef GAME_ENUMERATOR
};

struct CatalogueEntry {
  ClotheDataType type;
  std::string_view keyName;
  std::string_view displayName;
};

inline constexpr std::array kCatalogue = {
#define GAME_ENTRY(key, display) CatalogueEntry{ClotheDataType::key, #key, display},
    GAME_CLOTHE_DATA_TYPES(GAME_ENTRY)
#undef GAME_ENTRY
};
#undef GAME_CLOTHE_DATA_TYPES

inline constexpr int kProductTypeCount = static_cast<int>(kCatalogue.size());
static_assert(kProductTypeCount == 115);
// The group boundaries are tested by number, and save records store numbers.
static_assert(static_cast<int>(ClotheDataType::GlossyShortSkirt) == 66 &&
              static_cast<int>(ClotheDataType::ClothesRack1) == 67 &&
              static_cast<int>(ClotheDataType::FemaleMannequin1) == 79 &&
              static_cast<int>(ClotheDataType::MaleMannequin3) == 83 &&
              static_cast<int>(ClotheDataType::ShoeStall) == 84 &&
              static_cast<int>(ClotheDataType::BlackSneakers) == 85);

enum class ProductGroup { None, Garment, Furniture, Shoes };

constexpr bool IsValid(ClotheDataType type) {
  return static_cast<int>(type) >= 0 && static_cast<int>(type) < kProductTypeCount;
}

// The product type stored as this number, or nothing for a number outside the catalogue.
constexpr std::optional<ClotheDataType> ProductTypeFromNumber(int number) {
  if (number < 0 || number >= kProductTypeCount) return std::nullopt;
  return static_cast<ClotheDataType>(number);
}

// Empty for a value outside the catalogue.
constexpr std::string_view KeyName(ClotheDataType type) {
  return IsValid(type) ? kCatalogue[static_cast<size_t>(type)].keyName : std::string_view{};
}
constexpr std::string_view DisplayName(ClotheDataType type) {
  return IsValid(type) ? kCatalogue[static_cast<size_t>(type)].displayName : std::string_view{};
}

constexpr bool IsFurnitureType(ClotheDataType type) {
  return type >= ClotheDataType::ClothesRack1 && type <= ClotheDataType::ShoeStall;
}
constexpr bool IsMannequinType(ClotheDataType type) {
  return type >= ClotheDataType::FemaleMannequin1 && type <= ClotheDataType::MaleMannequin3;
}

// By number only; whether an item is worn as shoes is decided by its wear slot.
constexpr ProductGroup GroupOf(ClotheDataType type) {
  if (type >= ClotheDataType::MensShirt1 && type <= ClotheDataType::GlossyShortSkirt)
    return ProductGroup::Garment;
  if (IsFurnitureType(type)) return ProductGroup::Furniture;
  if (type >= ClotheDataType::BlackSneakers && type <= ClotheDataType::PurplePlatforms)
    return ProductGroup::Shoes;
  return ProductGroup::None;
}

}  // namespace game
