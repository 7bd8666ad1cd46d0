#pragma once
// The bot's hiring: once the shop owns the hiring licence, it interviews a waiting candidate as a
// player would (walks up, taps it, reads the card) and hires a cashier when the queue is long or
// a restocker when items pile up waiting to be shelved, at the lowest salary its energy allows,
// provided the cash keeps a reserve; any other card that opens (a candidate who stepped between
// the bot and what it pressed Interact at) it rejects.
#include <optional>
#include <string>
#include <vector>

#include "game/core/Enums.h"

namespace engine {
class UiDriver;
class World;
}  // namespace engine

namespace sim {

class ScriptPlayer;

struct HiringStats {
  std::vector<std::string> hired;  // the kinds, in the order hired
  int rejected = 0;
  int itemsShelved = 0;  // by the day's restocker
};

class AutoplayHiring {
 public:
  static constexpr float kCashReserve = 100;  // what the cash keeps after the salary
  static constexpr int kEnergyReserve = 10;   // and the energy after its cost
  static constexpr int kLongQueue = 3;        // customers queueing that call for a cashier
  static constexpr int kBusyItems = 10;       // items waiting to be shelved that call for a restocker

  AutoplayHiring(engine::World& world, engine::UiDriver& driver, ScriptPlayer& player, float frame)
      : world_(world), driver_(driver), player_(player), frame_(frame) {}

  // False when nobody is worth interviewing now, or with the reason when the interview failed.
  bool HireAWorker(std::string& error);
  // A worker of the kind has been hired today: the till, or the unpacking, is its, and the bot
  // leaves that work to it.
  bool Hired(game::WorkerTypes kind) const;
  // What was hired so far and what the day's worker has done.
  HiringStats Tally() const;

 private:
  // The kind the shop needs now: a cashier for a long queue, else a restocker for a pile of items.
  std::optional<game::WorkerTypes> Wanted() const;
  // Answers the open card: hires the kind wanted when cash and energy allow, else rejects.
  bool Interview(std::string& error);
  void StepSeconds(float seconds);

  engine::World& world_;
  engine::UiDriver& driver_;
  ScriptPlayer& player_;
  float frame_;
  HiringStats stats_;
};

}  // namespace sim
