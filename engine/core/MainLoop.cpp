#include "engine/core/MainLoop.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {
struct Pending {
  double dueAt = 0;  // real time; negative: as soon as possible
  std::function<void()> work;
};

struct Queue {
  std::mutex mutex;
  std::vector<Pending> pending;  // in the order posted
  double now = 0;                // the real clock at the last run
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}
}  // namespace

void MainLoop::Post(std::function<void()> work) {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.pending.push_back({-1, std::move(work)});
}

void MainLoop::PostAfter(float realSeconds, std::function<void()> work) {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.pending.push_back({q.now + realSeconds, std::move(work)});
}

void MainLoop::RunDue(double realNow) {
  Queue& q = TheQueue();
  std::vector<Pending> due;
  {
    std::lock_guard lock(q.mutex);
    q.now = realNow;
    bool anyDue = false;
    for (const Pending& p : q.pending) anyDue = anyDue || p.dueAt <= realNow;
    if (!anyDue) return;
    std::vector<Pending> later;
    for (Pending& p : q.pending) (p.dueAt <= realNow ? due : later).push_back(std::move(p));
    q.pending = std::move(later);
  }
  // Outside the lock: the work may post more.
  for (Pending& p : due) p.work();
}

void MainLoop::Clear() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.pending.clear();
  q.now = 0;
}

}  // namespace engine
