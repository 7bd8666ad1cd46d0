/*
 * Plays the opening or closing clip with its sound, as animState says, and on opening also sets
 * off a FurnitureAppear on the same object if there is one.
 */
#include "game/premises/OpenCloseAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/settings/SFX.h"
#include "game/stock/FurnitureBox.h"

namespace game {

void OpenCloseAnimation::PlayAnimation() {
  if (animState == AnimState::Open) {
    Play(kOpenClip);
    PlaySfx(&SFX::openBox_clip);
    if (auto* appear = gameObject().GetComponent<FurnitureAppear>()) appear->OnFurnitureAppear();
  } else {
    Play(kCloseClip);
    PlaySfx(&SFX::closeBox_clip);
  }
}

void OpenCloseAnimation::Play(std::string_view animationName) {
  if (anim && anim->GetClip(animationName)) {
    anim->Play(animationName);
    return;
  }
  // Reached without a clip player as well as with an unknown name. PlayAnimation goes on to its
  // sound either way.
  engine::Log::Error("Animation clip not found: {}", animationName);
}

}  // namespace game
