/*
 * Numbers text changes from one process-wide counter and keeps the component in its world's render
 * list while it is enabled.
 */
#include "engine/render/WorldText.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextRevision{1};
}

std::uint64_t WorldText::NewRevision() { return nextRevision.fetch_add(1, std::memory_order_relaxed); }

void WorldText::SetText(std::string text) {
  // Setting an equal text keeps the revision, so work cached under it stays valid.
  if (text == text_) return;
  text_ = std::move(text);
  revision_ = NewRevision();
}

void WorldText::OnEnable() { RenderScene::Of(gameObject().world()).texts.Add(*this); }
void WorldText::OnDisable() { RenderScene::Of(gameObject().world()).texts.Remove(*this); }

}  // namespace engine
