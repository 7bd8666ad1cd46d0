#pragma once
// A showroom of what the renderer draws, built from primitives: floor, walls, racks of folded
// shirts with price labels, stock boxes (one highlighted), a mannequin, a sign with Chinese
// text, a sun and a camera. The window shows it when no game scene is registered; the
// front-end tests and benchmarks draw it too. It has no game behaviour.
namespace engine {
class World;
}

namespace frontend {

inline constexpr const char* kRenderDemoScene = "RenderDemo";

// `racks` racks in rows of six (each with a label and twelve shirts) and a box per rack.
void BuildRenderDemo(engine::World& world, int racks = 6);
void RegisterRenderDemo(int racks = 6);

}  // namespace frontend
