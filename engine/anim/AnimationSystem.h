#pragma once
// Plays every live Animator and ClipPlayer of the World after the frame's Update, in game time.
#include <vector>

#include "engine/core/World.h"

namespace engine {

class Animator;
class ClipPlayer;

class AnimationSystem : public WorldSystem {
 public:
  void Add(Animator& a);
  void Remove(Animator& a);
  void Add(ClipPlayer& p);
  void Remove(ClipPlayer& p);
  void Update(float dt) override;

 private:
  template <class T>
  static void Insert(std::vector<T*>& list, T& item);
  template <class T>
  static void Erase(std::vector<T*>& list, T& item);
  std::vector<Animator*> animators_;
  std::vector<ClipPlayer*> players_;
};

}  // namespace engine
