#pragma once
// A test world running the real gameplay scene of a new game, started and with its player set up.
#include <string>

#include "content/Content.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayManager.h"
#include "game/player/Pl_Manager.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace testing_support {

class GameplayWorld : public TestWorld {
 protected:
  static constexpr int kStartFrames = 30;  // the scene builds, its objects start and load

  GameplayWorld() {
    std::string error;
    EXPECT_TRUE(content::RegisterAll({}, error)) << error;
    world().LoadScene("Gameplay");
    StepFrames(kStartFrames);
    game::GameplayManager* gameplay = game::EventsManager::DoFireGetGameplayManager();
    player = gameplay ? gameplay->pl_Manager.get() : nullptr;
  }

  game::Pl_Manager* player = nullptr;
  UiDriver driver{world()};
};

}  // namespace testing_support
