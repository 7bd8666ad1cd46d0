/*
 * Registers a builder function for the menu scene and one for the gameplay scene, each filling the
 * world it is given with objects made in code. Both begin with the same debugging, testing and
 * service objects, differing only in the start event passed along, and both apply the same light
 * and sky settings. The menu then adds its backdrop, music and canvas and makes sure a loading
 * manager exists, while gameplay wires a spawn point and a UI container into its manager
 * components.
 */
#include "content/scenes/Scenes.h"

#include "content/Content.h"
#include "content/audio/SoundBank.h"
#include "content/layout/ShopLayout.h"
#include "content/scenes/TitleBackdrop.h"
#include "content/services/ServiceTemplates.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/RenderScene.h"
#include "game/core/Debugger.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/core/Testing.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/saving/SaveFailureNotice.h"

namespace content {

namespace {

// Takes the event by value and moves it on, so the name a scene passes ends up in that scene's
// analytics logger.
void AddSurvivors(engine::World& world, std::string startEvent) {
  world.CreateObject("Debugger")->AddComponent<game::Debugger>()->enableDebug = Options().debugLog;
  world.CreateObject("Testing")->AddComponent<game::Testing>();
  AddServices(world, std::move(startEvent));
}

// Daylight outside; inside, the warm floor bounces the lamps' light up onto walls and ceiling.
void SetShopLook(engine::RenderSettings& look) {
  look.ambientSky = engine::Color::Hex(0xC9D6E8);
  look.ambientGround = engine::Color::Hex(0xD6CBBD);
  look.ambientIntensity = 0.55f;
  look.skyZenith = engine::Color::Hex(0x5B8FD6);
  look.skyHorizon = engine::Color::Hex(0xD4E6F5);
}

void BuildMenu(engine::World& world) {
  AddSurvivors(world, "mainMenu");
  SetShopLook(engine::RenderScene::Of(world).settings);
  BuildTitleBackdrop(world);
  // The menu's player gets a clip here; the gameplay scene passes null and gives its music an
  // object of its own.
  BuildSoundPlayer(*world.CreateObject("SFX"), engine::AudioClips::Find(kMenuMusic));
  BuildMenuCanvas(*world.CreateObject("MenuCanvas"));
  // Play needs a loading manager; one that survived an earlier scene answers first.
  if (!game::EventsManager::DoFireGetLoadingManager())
    engine::Instantiate(engine::Resources::Load(kLoadingManagerPath));
}

void BuildGameplay(engine::World& world) {
  AddSurvivors(world, "gameplay");
  BuildSoundPlayer(*world.CreateObject("SFX"), nullptr);
  BuildShopMusic(*world.CreateObject("ShopMusic"));
  SetShopLook(engine::RenderScene::Of(world).settings);
  // Created before the managers, because their addresses are handed to the components below.
  engine::GameObject* uiContainer = world.CreateObject("UIContainer");
  engine::GameObject* spawn = world.CreateObject("PlayerSpawnPoint");
  spawn->transform().SetPosition(Shop().playerSpawn.position);
  spawn->transform().SetEulerAngles(Shop().playerSpawn.euler);

  engine::GameObject* root = world.CreateObject("GameplayManager");
  auto* ui = root->AddComponent<game::GameplayUIManager>();
  ui->uiContainer.Reset(uiContainer);
  auto* manager = root->AddComponent<game::GameplayManager>();
  manager->playerSpawnPoint.Reset(spawn);
  root->AddComponent<game::SaveFailureNotice>();
}

}  // namespace

void RegisterScenes() {
  engine::SceneManager::Register(kMenuScene, BuildMenu);
  engine::SceneManager::Register(kGameplayScene, BuildGameplay);
}

}  // namespace content
