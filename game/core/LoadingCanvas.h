#pragma once
// The loading canvas shows its screen when a scene change is announced (OnLoadScene); the
// screen's loading component fills the bar and then loads the announced scene.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class LoadingCanvas : public engine::Component {
 public:
  float loadingDuration = 0;
  // The loading screen, hidden until a load starts. The canvas itself stays active so that it
  // hears the announcement.
  engine::Handle<engine::GameObject> screen;

  void OnEnable() override;
  void OnDisable() override;

  void LoadScene(std::string_view sceneName);
  void LoadSceneFake();
};

}  // namespace game
