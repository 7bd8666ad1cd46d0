/*
 * Puts a loaded shop into a particular state so that a run can begin from it: a floor due for
 * dirt, a box above the trash can, dressed mannequins, or hired workers with boxes to unpack. Each
 * staging first looks up the scene objects it works through and returns false with a reason when
 * one is lacking. The gameplay scene therefore has to be loaded and started beforehand. The
 * changes go through the game's own spawner, managers and save values.
 */
#include "app/shop-sim/Stagings.h"

#include <vector>

#include "content/layout/ShopLayout.h"
#include "content/workers/WorkerTemplates.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/premises/DirtController.h"
#include "game/premises/TrashCanItem.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/ItemSpawner.h"
#include "game/stock/MannequinSpot.h"
#include "game/stock/Storage.h"
#include "game/workers/WorkerAI.h"
#include "game/workers/WorkersManager.h"

namespace sim {

namespace {

using game::ClotheDataType;

// Dresses each spot in the first product of the catalogue that fits it.
void Dress(const game::ItemSpawner& spawner, game::Storage& stand) {
  // The index matters beyond the loop: LoadData is told which rack to fill by the same number.
  for (size_t i = 0; i < stand.HangerContainers.size(); ++i) {
    const game::HangerContainer* rack = stand.HangerContainers[i].get();
    // Racks that are no mannequin spot, or that already hold something, are passed over, so
    // clothes already on a stand stay there.
    if (!rack || !rack->mannequin || !rack->IsRackEmpty()) continue;
    const game::MannequinSpot& spot = *rack->mannequin;
    for (const game::ProductTemplate& product : spawner.AllItemData.products) {
      const game::ProductData& data = product.data;
      // A Bottom spot takes only Bottom products; any other spot takes Top or Full ones, so a
      // full-length garment can go on the upper spot but not on the lower.
      const bool fits =
          spot.wearType == game::ClotheWearType::Bottom
              ? data.wearType == game::ClotheWearType::Bottom
              : data.wearType == game::ClotheWearType::Top || data.wearType == game::ClotheWearType::Full;
      if (data.genderType != spot.genderType || !fits) continue;
      // Loads a single item and stops at the first match. When no product fits, the spot stays
      // bare and no error is raised.
      stand.LoadData(static_cast<int>(i), data.ClotheDataType, 1, engine::Vec3::One());
      break;
    }
  }
}

}  // namespace

bool StageDirtyFloor(std::string& error) {
  auto* controller = engine::World::Current().FindObjectOfType<game::DirtController>();
  if (!controller) {
    error = "the shop has no dirt";
    return false;
  }
  // Makes no dirt itself: it sets the saved customer total to the controller's own threshold, so
  // the staging follows whatever threshold the scene has.
  game::DB::SetTotalCustomers(controller->customerThreshold);
  return true;
}

bool StageBoxOverTheTrashCan(engine::World& world, int items, std::string& error) {
  constexpr float kDropHeight = 1.6f;  // above the can's foot: clear of its 0.9 m mouth
  const auto* can = world.FindObjectOfType<game::TrashCanItem>();
  game::ItemSpawner* spawner = game::EventsManager::DOFireGetItemSpawner();
  if (!can || !spawner) {
    error = "the shop has no trash can or no item spawner";
    return false;
  }
  // The box starts straight above the can and has to fall into it. With the can's foot at height 0
  // it starts at 1.6 m, 0.7 m over the mouth.
  spawner->LoadItemBox(ClotheDataType::MensShirt1, can->transform().position() + engine::Vec3{0, kDropHeight, 0},
                       items);
  return true;
}

bool StageDressedMannequins(engine::World& world, float step, std::string& error) {
  game::ItemSpawner* spawner = game::EventsManager::DOFireGetItemSpawner();
  if (!spawner) {
    error = "the scene has no item spawner";
    return false;
  }
  // World places on the sales floor, in front of the busy shop's stands; faces toward the door.
  const engine::Vec3 container = content::Shop().storageContainer.position;
  const struct {
    ClotheDataType type;
    engine::Vec3 position;
  } places[] = {{ClotheDataType::FemaleMannequin1, {4.3f, 0, 4.2f}},
                {ClotheDataType::MaleMannequin1, {5.5f, 0, 4.2f}}};
  // Handles, not plain pointers, because a world step runs between spawning the stands and
  // dressing them; each is tested again before use.
  std::vector<engine::Handle<game::Storage>> stands;
  for (const auto& place : places) {
    // The places are written as world positions, but the spawner is given them relative to the
    // storage container, hence the subtraction. The 180 degrees turn the figure about the vertical
    // axis.
    stands.emplace_back(spawner->SpawnFurnitureInShop(place.type, place.position - container, {0, 180, 0}));
    if (!stands.back()) {
      error = "the spawner made no mannequin";
      return false;
    }
  }
  world.Step(step);  // the new stands find their racks as they start
  for (const auto& stand : stands)
    if (stand) Dress(*spawner, *stand);
  return true;
}

bool StageWorkers(engine::World& world, int boxes, std::string& error) {
  auto* workers = world.FindObjectOfType<game::WorkersManager>();
  game::ItemSpawner* spawner = game::EventsManager::DOFireGetItemSpawner();
  // Empty point lists are refused here because element 0 of both is used below without a further
  // test.
  if (!workers || !spawner || workers->spawnPoints.empty() || workers->walkEndPoints.empty()) {
    error = "the gameplay scene has no workers manager or no item spawner";
    return false;
  }
  for (const char* name : {content::kCashierTemplateName, content::kRestockerTemplateName}) {
    // Workers appear where their walk in would end, while SetData still receives both ends of that
    // walk.
    const engine::Transform& spot = workers->walkEndPoints[0]->transform();
    engine::GameObject* spawned =
        engine::Instantiate(engine::Resources::Load(std::string(content::kWorkersFolder) + name), spot.position(),
                            spot.rotation(), workers->AiContainer ? &workers->AiContainer->transform() : nullptr);
    // Covers a template that could not be instantiated as well as one without a WorkerAI. When the
    // second name fails, the worker hired in the first round stays hired.
    auto* worker = spawned ? spawned->GetComponent<game::WorkerAI>() : nullptr;
    if (!worker) {
      error = std::string("no worker template ") + name;
      return false;
    }
    spawned->name = name;
    worker->SetData(workers->spawnPoints[0].get(), workers->walkEndPoints[0].get(), workers->shopLookPoint.get(),
                    *workers);
    // HireWorker takes no argument; the worker is handed over through currentWorker, so this must
    // be set anew in each round before the call.
    workers->currentWorker = worker;
    workers->HireWorker();
  }
  // A count of zero or less spawns no boxes and still succeeds.
  for (int i = 0; i < boxes; ++i) spawner->SpawnItem(ClotheDataType::MensShirt1);
  return true;
}

}  // namespace sim
