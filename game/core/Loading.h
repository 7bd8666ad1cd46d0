#pragma once
// The loading screen: a progress bar that fills at a fixed pace per frame, the version and a
// random tip in the player's language. When the bar is full it loads its scene, or hides itself
// when it loads none.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class Loading : public engine::Component {
 public:
  bool loadScene = false;
  std::string SceneToLoad;
  float fillSpeed = 1;
  std::vector<std::string> instructions;  // tips in English; the last two are never shown

  engine::Handle<engine::Slider> loadingSlider;  // shows progress
  engine::Handle<engine::Text> versionTxt, instructText, loadingTxt;

  float progress = 0;  // 0..1

  bool filling = true;
  bool isSceneLoading = false;
  int insNumber = 0;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  // Shows tip insNumber in the stored language (again on every change of language).
  void ShowTip();

 private:
  void ShowProgress();
};

}  // namespace game
