#pragma once
// The loading screen: a progress bar that fills at a fixed pace per frame, the version and a
// random tip. When the bar is full it loads its scene, or hides itself when it loads none.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class Loading : public engine::Component {
 public:
  bool loadScene = false;
  std::string SceneToLoad;
  float fillSpeed = 1;
  std::vector<std::string> instructions;  // tips; the last two are never shown

  // What the screen shows: bar fill 0..1 and its three labels.
  float progress = 0;
  std::string versionTxt;
  std::string instructText;
  std::string loadingTxt;

  bool filling = true;
  bool isSceneLoading = false;
  int insNumber = 0;

  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace game
