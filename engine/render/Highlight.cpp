/*
 * Lists the outline in its World's RenderScene from OnEnable until OnDisable.
 */
#include "engine/render/Highlight.h"

namespace engine {

void Highlight::OnEnable() { RenderScene::Of(gameObject().world()).highlights.Add(*this); }
void Highlight::OnDisable() { RenderScene::Of(gameObject().world()).highlights.Remove(*this); }

}  // namespace engine
