/*
 * Turns the overlaps found by each Update into events by comparing them with the pairs of the
 * Update before. Both lists are sorted by trigger id, then other id, so a single merge pass
 * classifies the pairs and queues their events in that order. The new pairs replace the old ones
 * before the first handler runs, because a handler may lead back into Remove. The announced flag
 * links the steps: it is set just before an enter is delivered, and a pair without it ends
 * silently.
 */
#include "engine/physics/TriggerContacts.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {

bool SameHierarchy(const Collider& a, const Collider& b) {
  return a.transform().IsChildOf(b.transform()) || b.transform().IsChildOf(a.transform());
}

}  // namespace

void TriggerContacts::AddTrigger(Collider& trigger) {
  // Keeps triggers_ ordered by id. A trigger must be added once only: a second entry would make
  // Update list its pairs twice.
  auto at = std::lower_bound(triggers_.begin(), triggers_.end(), trigger.id(),
                             [](const Collider* c, std::uint32_t id) { return c->id() < id; });
  triggers_.insert(at, &trigger);
}

// Compares the two ids, not the pointers. The result points into pairs_ and holds only until that
// vector changes.
TriggerContacts::Pair* TriggerContacts::Find(const Pair& key) {
  auto at = std::lower_bound(pairs_.begin(), pairs_.end(), key);
  return at != pairs_.end() && !(key < *at) ? &*at : nullptr;
}

void TriggerContacts::Remove(Collider& collider) {
  std::erase(triggers_, &collider);
  auto involves = [&collider](const Pair& p) { return p.trigger == &collider || p.other == &collider; };
  if (std::none_of(pairs_.begin(), pairs_.end(), involves)) return;
  // Take the pairs out before telling anyone: the handlers may change the set.
  std::vector<Pair> ended;
  std::copy_if(pairs_.begin(), pairs_.end(), std::back_inserter(ended), involves);
  std::erase_if(pairs_, involves);
  for (const Pair& p : ended)
    if (p.announced) Deliver(Event::Exit, *p.trigger, *p.other);
}

void TriggerContacts::Update(PhysicsSystem& system) {
  next_.clear();
  for (Collider* trigger : triggers_) {
    system.world().Overlapping(
        trigger->body_,
        [&system, trigger](physics::BodyId body) {
          Collider* other = system.ColliderOf(body);
          return other && !SameHierarchy(*trigger, *other);
        },
        overlaps_);
    for (physics::BodyId body : overlaps_) {
      Collider* other = system.ColliderOf(body);
      next_.push_back({trigger->id(), other->id(), trigger, other});
    }
  }
  std::sort(next_.begin(), next_.end());

  pending_.clear();
  size_t i = 0, j = 0;
  while (i < pairs_.size() || j < next_.size()) {
    // With announced old pairs (1,5) and (1,7) and new pairs (1,7) and (2,3), the merge queues an
    // exit for (1,5), a stay for (1,7) and an enter for (2,3).
    if (j == next_.size() || (i < pairs_.size() && pairs_[i] < next_[j])) {
      if (pairs_[i].announced) pending_.push_back({Event::Exit, pairs_[i]});
      ++i;
    } else if (i == pairs_.size() || next_[j] < pairs_[i]) {
      pending_.push_back({Event::Enter, next_[j]});
      ++j;
    } else {
      // Carries the flag over to the new entry, as pairs_ is about to be replaced.
      next_[j].announced = pairs_[i].announced;
      pending_.push_back({next_[j].announced ? Event::Stay : Event::Enter, next_[j]});
      ++i;
      ++j;
    }
  }
  pairs_.swap(next_);

  for (size_t k = 0; k < pending_.size(); ++k) {
    const Pending event = pending_[k];
    if (event.event == Event::Exit) {
      Deliver(Event::Exit, *event.pair.trigger, *event.pair.other);
      continue;
    }
    Pair* live = Find(event.pair);
    if (!live) continue;  // one of the two left the world in an earlier handler
    // Set before delivery: if a handler removes one of the colliders, Remove must see the flag to
    // send the matching exit. `live` may dangle once the handlers have run.
    live->announced = true;
    Deliver(event.event, *event.pair.trigger, *event.pair.other);
  }
}

void TriggerContacts::Deliver(Event event, Collider& trigger, Collider& other) {
  if (delivering_ > 0) {  // only exits arise inside a handler
    deferredExits_.push_back({trigger.id(), other.id(), &trigger, &other});
    return;
  }
  ++delivering_;
  Send(event, trigger, other);
  // Still counted as delivering, so exits raised by these handlers join the end of the queue and
  // go out in this same loop.
  while (!deferredExits_.empty()) {
    Pair exit = deferredExits_.front();
    deferredExits_.erase(deferredExits_.begin());
    Send(Event::Exit, *exit.trigger, *exit.other);
  }
  --delivering_;
}

void TriggerContacts::Send(Event event, Collider& trigger, Collider& other) {
  auto send = [event](GameObject& receiver, Collider& argument) {
    if (!receiver.activeInHierarchy()) return;
    // Indexing, not iterators: a handler may add components.
    const auto& components = receiver.components();
    for (size_t i = 0; i < components.size(); ++i) {
      Component* c = components[i].get();
      // Tested as the loop reaches each component, so one disabled by an earlier handler is
      // skipped.
      if (!c->isActiveAndEnabled()) continue;
      switch (event) {
        case Event::Enter: c->OnTriggerEnter(argument); break;
        case Event::Stay: c->OnTriggerStay(argument); break;
        case Event::Exit: c->OnTriggerExit(argument); break;
      }
    }
  };
  send(trigger.gameObject(), other);
  send(other.gameObject(), trigger);
}

}  // namespace engine
