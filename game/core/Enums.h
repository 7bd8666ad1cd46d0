#pragma once
// Enumerations shared by several subsystems. Their numbers are stored in save records and
// compared by value, so they are fixed.
#include <cstdint>
#include <string_view>

namespace game {

// Wear slot of a product item and of a mannequin spot. Full dresses the whole mannequin.
enum class ClotheWearType : std::int32_t { Top = 0, Bottom = 1, Full = 2, Shoes = 3 };

enum class Gender : std::int32_t { Male = 0, Female = 1 };

enum class StorageType : std::int32_t { ClothStand = 0, ShoeStand = 1, Decor = 2 };

// OpenClose boxes have a lid that the player opens and closes.
enum class BoxType : std::int32_t { None = 0, Opened = 1, OpenClose = 2 };

// Purchasable shop tools.
enum class ItemType : std::int32_t { Mop = 0 };

// Which balance pays for a service.
enum class CurrencyType : std::int32_t { Cash = 0, Energy = 1 };

enum class WorkerTypes : std::int32_t { Cashier = 0, Restocker = 1 };

// Open/close animation of a door or a box lid; a new one starts closed.
enum class AnimState : std::int32_t { Open = 0, Close = 1 };

enum class PaymentMethod : std::int32_t { Card = 0, Cash = 1 };

// Why the shop's entrance turned a customer on the street away.
enum class EntranceRefusal : std::int32_t {
  ShopClosed = 0,
  ShopFull = 1,
  NoQueuePlace = 2,
  NothingToBuy = 3
};
inline constexpr int kEntranceRefusals = 4;

enum class ServicesType : std::int32_t { GarbageCollection = 0, FloorCleaning = 1, WorkerHireLicense = 2 };

// What the bank panel's advert button earns.
enum class RewardType : std::int32_t { Energy = 0, Cash = 1 };

// What a rewarded advert earns: cash, energy, an instantly finished delivery, a faster game.
// The dispatch itself is the progression's (game/progression/UserReward.cpp); the advert
// service calls it once the viewer has earned the reward.
struct UserReward {
  enum class RewardType : std::int32_t { Cash = 0, Energy = 1, timeComplete = 2, x2 = 3 };
  static constexpr int kRewardTypes = 4;
  // The reward of the advert being shown, written just before it shows.
  static inline RewardType rewardType = RewardType::Cash;

  // Confirms, closes the shop screen and gives rewardType.
  static void RewardTheUser();
  // Whether the gameplay scene is up to take a reward (its canvases are there): an advert
  // earned during a scene change waits for it.
  static bool CanRewardNow();
};

constexpr std::string_view ToString(UserReward::RewardType type) {
  switch (type) {
    case UserReward::RewardType::Cash: return "cash";
    case UserReward::RewardType::Energy: return "energy";
    case UserReward::RewardType::timeComplete: return "delivery";
    case UserReward::RewardType::x2: return "speed";
  }
  return "unknown";
}

// Names shown to the player ("Place on {0} Mannequin", a worker's job on the hiring card).
constexpr std::string_view ToString(Gender gender) {
  switch (gender) {
    case Gender::Male: return "Male";
    case Gender::Female: return "Female";
  }
  return {};
}

constexpr std::string_view ToString(WorkerTypes type) {
  switch (type) {
    case WorkerTypes::Cashier: return "Cashier";
    case WorkerTypes::Restocker: return "Restocker";
  }
  return {};
}

}  // namespace game
