/*
 * Shows handed-back change as objects on a tray. Each OnCashReturned event creates one piece,
 * gives it the picture for its id and starts a coroutine that slides it to a random spot. The list
 * of pieces is what ClearChange empties on a reset or a completed payment, and the coroutines hold
 * handles of their own, so a piece may disappear while it is still sliding.
 */
#include "game/checkout/CashGenerator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/events/CheckoutEvents.h"

namespace game {

namespace E = EventsManager;
using G = CashGenerator;

void G::OnEnable() {
  E::OnCashReturned.Add(this, &G::SpawnChange);
  E::OnCashReturnedReset.Add(this, &G::ClearChange);
  E::OnPaymentComplete.Add(this, &G::ClearChange);
}

void G::OnDisable() {
  E::OnCashReturned.Remove(this, &G::SpawnChange);
  E::OnCashReturnedReset.Remove(this, &G::ClearChange);
  E::OnPaymentComplete.Remove(this, &G::ClearChange);
}

void G::SpawnChange(bool isCash, int id) {
  const engine::Template* tmpl = engine::Resources::Load(isCash ? cashResPath : coinResPath);
  const engine::GameObject* centre = (isCash ? cashCenter : coinCenter).get();
  if (!tmpl || !spawnPoint || !centre) {
    engine::Log::Warning("The change tray cannot lay out a {} (template or tray point missing)",
                         isCash ? "note" : "coin");
    return;
  }
  const engine::Transform& from = spawnPoint->transform();
  engine::GameObject* piece = engine::Instantiate(tmpl, from.position(), from.rotation(), &transform());

  if (auto* renderer = piece->GetComponentInChildren<engine::MeshRenderer>(true)) {
    const auto& sprites = isCash ? cashSprites : coinSprites;
    // An id outside the picture list is only logged: the piece is still laid out, with the picture
    // its template came with.
    if (id >= 0 && static_cast<size_t>(id) < sprites.size())
      renderer->material.picture = sprites[static_cast<size_t>(id)];
    else
      engine::Log::Warning("The change tray has no picture {} for a {}", id, isCash ? "note" : "coin");
  }

  // Half the size on either side of the centre: an area 0.4 wide gives offsets from -0.2 to 0.2.
  // The offsets are added without regard to the centre's rotation.
  const engine::Vec3 half = (isCash ? cashArea : coinArea) * 0.5f;
  const engine::Vec3 target =
      centre->transform().position() + engine::Vec3{engine::Random::Range(-half.x, half.x),
                                                    engine::Random::Range(-half.y, half.y),
                                                    engine::Random::Range(-half.z, half.z)};
  // Tipped by 90 degrees about x, with a random turn so that the pieces do not all line up.
  const engine::Quat rotation = engine::Quat::Euler({90, 0, engine::Random::Range(0.0f, 360.0f)});
  change.emplace_back(piece);
  StartCoroutine(LayOnTray(piece, target, rotation));
}

engine::Routine G::LayOnTray(engine::Handle<engine::GameObject> piece, engine::Vec3 target,
                             engine::Quat targetRotation) {
  for (float elapsed = 0; elapsed < kLayDuration;) {
    co_await engine::NextFrame{};
    // ClearChange may have destroyed the piece during the wait, so the handle is tested again
    // after each frame.
    if (!piece) co_return;
    elapsed += engine::Time::deltaTime();
    const float t = std::clamp(elapsed / kLayDuration, 0.0f, 1.0f);
    engine::Transform& moved = piece->transform();
    // The blend starts from the current pose, not from the spawn pose, so t is the share of the
    // remaining gap closed in this frame. At 0.15 s t is 0.1 and a tenth of what is left is
    // covered; at 1.5 s t is 1 and the piece is on its spot.
    moved.SetPositionAndRotation(engine::Lerp(moved.position(), target, t),
                                 engine::Quat::Slerp(moved.rotation(), targetRotation, t));
  }
  if (piece) piece->transform().SetPositionAndRotation(target, targetRotation);
}

// The pieces are destroyed, not kept hidden: a day of sales would otherwise pile up hundreds.
void G::ClearChange() {
  for (const auto& piece : change)
    if (piece) engine::Destroy(piece.get());
  change.clear();
}

}  // namespace game
