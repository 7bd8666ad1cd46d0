#pragma once
// A test world running the real gameplay scene of a new game, started and with its player set up:
// the game of a player who skipped the tutorial, unless the fixture asks for a new player's.
#include <cmath>
#include <string>

#include "content/Content.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayManager.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_Manager.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace testing_support {

class GameplayWorld : public TestWorld {
 protected:
  static constexpr int kStartFrames = 30;  // the scene builds, its objects start and load

  enum class NewPlayer { SkipsTheTutorial, PlaysTheTutorial };

  explicit GameplayWorld(NewPlayer newPlayer = NewPlayer::SkipsTheTutorial) {
    std::string error;
    EXPECT_TRUE(content::RegisterAll({}, error)) << error;
    if (newPlayer == NewPlayer::SkipsTheTutorial) game::DB::SetTutorialStep(game::GameplayManager::kLastTutorialStep + 1);
    world().LoadScene("Gameplay");
    StepFrames(kStartFrames);
    game::GameplayManager* gameplay = game::EventsManager::DoFireGetGameplayManager();
    player = gameplay ? gameplay->pl_Manager.get() : nullptr;
  }

  // Stands the player at `feet` looking at `target`, as walking and looking there would.
  void StandAndLook(engine::Vec3 feet, engine::Vec3 target) {
    player->transform().SetPosition(feet);
    StepFrames(2);
    const engine::Vec3 d = target - player->pl_Controller->camera->transform().position();
    player->transform().SetEulerAngles({0, std::atan2(d.x, d.z) * engine::kRad2Deg, 0});
    player->pl_Controller->rotation = -std::atan2(-d.y, std::hypot(d.x, d.z)) * engine::kRad2Deg;
    StepFrames(2);
  }

  game::Pl_Manager* player = nullptr;
  UiDriver driver{world()};
};

}  // namespace testing_support
