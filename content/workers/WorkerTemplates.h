#pragma once
// The workers: the cashier's and the restocker's templates (staff in uniform with a name
// badge), the hiring card, and the workers' part of the shop (the workers manager with its
// cashier and restocker managers, the waiting spots).
namespace engine {
class GameObject;
}

namespace content {

inline constexpr const char* kWorkersFolder = "Gameplay/AI/Workers/";
inline constexpr const char* kCashierTemplateName = "WorkerCashier 1";
inline constexpr const char* kRestockerTemplateName = "WorkerRestocker 1";
inline constexpr const char* kWorkerCanvasPath = "Gameplay/UI/Worker/WorkerCanvas";

void RegisterWorkers();
// Adds the workers' part to the shop the environment template has built: it looks up the
// street's worker points and the managers by name.
void BuildShopWorkers(engine::GameObject& environment);

}  // namespace content
