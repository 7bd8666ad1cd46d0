#include "game/premises/OpenCloseAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/stock/FurnitureBox.h"
#include "game/stock/Sound.h"

namespace game {

void OpenCloseAnimation::PlayAnimation() {
  if (animState == AnimState::Open) {
    Play(kOpenClip);
    PlayClip(&SFX::openBox_clip);
    if (auto* appear = gameObject().GetComponent<FurnitureAppear>()) appear->OnFurnitureAppear();
  } else {
    Play(kCloseClip);
    PlayClip(&SFX::closeBox_clip);
  }
}

void OpenCloseAnimation::Play(std::string_view animationName) {
  if (anim && anim->GetClip(animationName)) {
    anim->Play(animationName);
    return;
  }
  engine::Log::Error("Animation clip not found: {}", animationName);
}

}  // namespace game
