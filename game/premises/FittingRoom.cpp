/*
 * Plays the curtain states from their beginning and finds an unreserved room among a parent's
 * direct children; the search only reads isOccupied, so reserving the room is left to the caller.
 */
#include "game/premises/FittingRoom.h"

namespace game {

void FittingRoom::SetCurtains(bool open) {
  if (curtainsAnim) curtainsAnim->Play(open ? kOpenState : kCloseState, 0, 0);
}

FittingRoom* FittingRoom::FirstFree(const engine::Transform& standParent) {
  for (int i = 0; i < standParent.childCount(); ++i)
    if (auto* room = standParent.GetChild(i)->gameObject().GetComponent<FittingRoom>();
        room && !room->isOccupied)
      return room;
  return nullptr;
}

}  // namespace game
