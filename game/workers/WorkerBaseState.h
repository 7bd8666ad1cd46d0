#pragma once
// One state of a worker's state machine. Each worker owns one instance of every state of its
// kind, so a state keeps that worker's timers in its fields.
#include <cstddef>
#include <iterator>
#include <string_view>

namespace game {

class WorkerStateManager;

enum class WorkerStateId {
  WalkToHire, WaitForHiring, Leave,
  WC_FindCounter, WC_GotoCounter, WC_StartCheckout,
  WR_FindClothes, WR_GoToClothe, WR_PickClothe, WR_FindStorage, WR_GoToStorage, WR_PlaceProduct,
  WR_ResetWorker,
  Count
};

// What the machine books for each state: its name (as logs and scripts show it) and whether a
// worker in it has been hired.
struct WorkerStateInfo {
  std::string_view name;
  bool hired;
};

inline constexpr WorkerStateInfo kWorkerStates[] = {
    {"W_WalkToHireState", false},   {"W_WaitForHiringState", false}, {"W_LeaveState", false},
    {"WC_FindCounterState", true},  {"WC_GotoCounterState", true},   {"WC_StartCheckout", true},
    {"WR_FindClothesState", true},  {"WR_GoToClotheState", true},    {"WR_PickClotheState", true},
    {"WR_FindStorageState", true},  {"WR_GoToStorageState", true},   {"WR_PlaceProductState", true},
    {"WR_ResetWorkerState", true},
};
static_assert(std::size(kWorkerStates) == static_cast<size_t>(WorkerStateId::Count));

class WorkerBaseState {
 public:
  explicit WorkerBaseState(WorkerStateId id) : info_(kWorkerStates[static_cast<int>(id)]) {}
  virtual ~WorkerBaseState() = default;
  virtual void EnterState(WorkerStateManager& manager) = 0;
  // Every frame while current. A state that switches returns at once: it is no longer current.
  virtual void UpdateState(WorkerStateManager& manager) = 0;
  virtual void ExitState(WorkerStateManager& manager) = 0;
  // Whether work is waiting for a worker in this state: one that stays in it long while work
  // waits is stuck. A state that passes by (a walk, a fade) always has work waiting; a state
  // that waits for work says whether there is any.
  virtual bool WorkWaiting(WorkerStateManager&) const { return true; }

  std::string_view Name() const { return info_.name; }
  bool Hired() const { return info_.hired; }

 private:
  const WorkerStateInfo& info_;
};

// The states of one kind of worker reach their kind's machine (the cashier's, the restocker's)
// without a cast in every state.
template <class Machine>
class KindState : public WorkerBaseState {
 public:
  using WorkerBaseState::WorkerBaseState;
  void EnterState(WorkerStateManager& manager) final { Enter(static_cast<Machine&>(manager)); }
  void UpdateState(WorkerStateManager& manager) final { Update(static_cast<Machine&>(manager)); }
  void ExitState(WorkerStateManager& manager) final { Exit(static_cast<Machine&>(manager)); }
  bool WorkWaiting(WorkerStateManager& manager) const final {
    return HasWork(static_cast<Machine&>(manager));
  }

 protected:
  virtual void Enter(Machine& manager) = 0;
  virtual void Update(Machine& manager) = 0;
  virtual void Exit(Machine& manager) = 0;
  virtual bool HasWork(Machine&) const { return true; }
};

// A state's periodic check: due on the first frame after entry, then once per interval.
struct CheckTimer {
  float timer = 0;
  float timerTarget = 0;
  float savedTimerTarget = 0;

  void Begin(float interval) {
    timer = 0;
    timerTarget = 0;
    savedTimerTarget = interval;
  }
  // Adds the frame's time; true when the check is due (and starts the next interval).
  bool Due(float dt) {
    timer += dt;
    if (timer < timerTarget) return false;
    timer = 0;
    timerTarget = savedTimerTarget;
    return true;
  }
};

}  // namespace game
