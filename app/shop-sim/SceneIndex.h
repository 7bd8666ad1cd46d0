#pragma once
// The scene's objects that the checks read, with the kinds of component each carries. Working
// the kinds out costs a look at every component of every object, far more than the checks
// themselves, so it is done again only when the world's structure changed.
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {
class Component;
class GameObject;
class World;
}  // namespace engine

namespace sim {

class SceneIndex {
 public:
  // The kinds of component the checks read, as bits.
  enum Kind : unsigned {
    kItem = 1,
    kBox = 2,
    kStack = 4,
    kRack = 8,
    kPile = 16,
    kCustomer = 32,
    kStates = 64,
    kCounter = 128,
    kWorker = 256,
    kTruck = 512,
    kDeliveries = 1024,
    kWalker = 2048,  // anyone who walks the navigation mesh: customers and workers
    kPlayer = 4096,
  };
  struct Entry {
    const engine::GameObject* object;  // may be marked for destruction: check destroyed()
    unsigned kinds;
  };

  // Brings the index up to date; cheap while nothing was created or released.
  void Refresh(const engine::World& world);
  // In creation order, as the world visits them.
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  // Worked out once per component type.
  unsigned KindsOf(const engine::Component& component);

  std::unordered_map<const std::type_info*, unsigned> kinds_;
  std::vector<Entry> entries_;
  const engine::World* world_ = nullptr;
  std::uint64_t version_ = 0;
};

}  // namespace sim
