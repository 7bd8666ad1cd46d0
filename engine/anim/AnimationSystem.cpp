/*
 * Keeps the lists of enabled animation players and advances them each frame, animators before clip
 * players. Components join and leave through Add and Remove, even while Update is running.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"

namespace engine {

template <class T>
void AnimationSystem::Insert(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void AnimationSystem::Erase(std::vector<T*>& list, T& item) {
  // Slots empty out while an update walks the list, and close up after it.
  std::replace(list.begin(), list.end(), &item, static_cast<T*>(nullptr));
}

void AnimationSystem::Add(Animator& a) { Insert(animators_, a); }
void AnimationSystem::Remove(Animator& a) { Erase(animators_, a); }
void AnimationSystem::Add(ClipPlayer& p) { Insert(players_, p); }
void AnimationSystem::Remove(ClipPlayer& p) { Erase(players_, p); }

void AnimationSystem::Update(float dt) {
  // Advancing one player may add others and reallocate the list, so this goes by index and rereads
  // the size. Newcomers are played in the same frame.
  for (size_t i = 0; i < animators_.size(); ++i)
    if (Animator* a = animators_[i]) a->Advance(dt);
  for (size_t i = 0; i < players_.size(); ++i)
    if (ClipPlayer* p = players_[i]) p->Advance(dt);
  std::erase(animators_, nullptr);
  std::erase(players_, nullptr);
}

}  // namespace engine
