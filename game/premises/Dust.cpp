/*
 * Loops a set of puff renderers for a given time, then puts them back and switches the object off.
 * Play keeps to one running routine, Puff, which notes each puff's position, size and alpha as it
 * starts, works from those notes every frame and restores them at the end.
 */
#include "game/premises/Dust.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void Dust::Play(float seconds) {
  // Puff ends by switching this object off, so each play has to switch it on again.
  gameObject().SetActive(true);
  StopCoroutine(playing_);
  playing_ = StartCoroutine(Puff(seconds));
}

engine::Routine Dust::Puff(float seconds) {
  std::vector<engine::Vec3> rest, size;
  std::vector<float> alpha;
  for (const auto& puff : puffs) {
    // A missing puff still gets an entry, so that index i means the same puff in all the lists.
    rest.push_back(puff ? puff->transform().localPosition() : engine::Vec3{});
    size.push_back(puff ? puff->transform().localScale() : engine::Vec3{});
    alpha.push_back(puff ? puff->material.baseColor.a : 0);
  }
  // Four puffs are 0.3 s apart and start at lives 0, 0.25, 0.5 and 0.75. An empty list is handled
  // apart to avoid dividing by zero.
  const float stagger = puffs.empty() ? 0 : kPuffSeconds / static_cast<float>(puffs.size());
  for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::deltaTime()) {
    for (size_t i = 0; i < puffs.size(); ++i) {
      if (!puffs[i]) continue;
      // Each puff's life runs 0..1 and starts over.
      const float life = std::fmod(elapsed + stagger * static_cast<float>(i), kPuffSeconds) / kPuffSeconds;
      engine::Transform& t = puffs[i]->transform();
      t.SetLocalPosition(rest[i] + engine::Vec3{0, kRise * life, 0});
      // A puff grows from half its noted size to one and a half times it.
      t.SetLocalScale(size[i] * (0.5f + life));
      puffs[i]->material.baseColor.a = alpha[i] * (1 - life);
    }
    co_await engine::NextFrame{};
  }
  for (size_t i = 0; i < puffs.size(); ++i)
    if (puffs[i]) {
      puffs[i]->transform().SetLocalPosition(rest[i]);
      puffs[i]->transform().SetLocalScale(size[i]);
      puffs[i]->material.baseColor.a = alpha[i];
    }
  gameObject().SetActive(false);
}

}  // namespace game
