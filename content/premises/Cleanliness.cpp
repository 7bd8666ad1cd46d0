/*
 * Builds the parts of the shop that deal with dirt onto objects that already stand in the
 * environment: stains, litter, cans and dust on each patch, a mop at its home and a round trash
 * can. BuildCleanliness is the way in; it finds its anchors by name, hands each patch to a builder
 * and lists the results in the controllers on the managers object. Most of the work is wiring: a
 * builder makes child objects and stores pointers to them in the game component that drives them.
 * Things that should appear later are built at once but left inactive or disabled. Simple meshes
 * are made once and shared, with scale giving each part its size.
 */
#include "content/premises/Cleanliness.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/layout/ShopLayout.h"
#include "content/stock/StockParts.h"
#include "content/templates/Geometry.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Highlight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/Primitives.h"
#include "engine/render/WorldText.h"
#include "game/player/PickableItem.h"
#include "game/premises/Dirt.h"
#include "game/premises/DirtController.h"
#include "game/premises/Dust.h"
#include "game/premises/StandAnimation.h"
#include "game/premises/StoreItem.h"
#include "game/premises/TrashCanItem.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float kPatchSize = 1.6f;
constexpr float kTapSize = 0.7f;
constexpr float kSweepReach = 0.65f;  // from the patch's centre to each end of the sweep
const Vec3 kMopHeadSize{0.42f, 0.07f, 0.14f};

// Takes the mesh by value and moves it into shared, read-only storage, so many renderers can use
// one copy and none can alter it for the others.
std::shared_ptr<const engine::Mesh> Shared(engine::Mesh mesh) {
  return std::make_shared<const engine::Mesh>(std::move(mesh));
}

// Place, turn and size of a part relative to its parent. Whatever a caller leaves out means no
// turn and full size, so {{}} sits exactly on the parent.
struct PartPose {
  Vec3 at;
  Vec3 euler{};
  Vec3 scale{1, 1, 1};
};

// Adds one drawn part as a child of parent. Each call makes its own material, and the renderer is
// returned so that the caller can adjust it, as the stains do with their picture and alpha.
engine::MeshRenderer& AddModel(GameObject& parent, std::string name,
                               const std::shared_ptr<const engine::Mesh>& mesh, Color color,
                               const PartPose& pose) {
  GameObject& part = AddPoint(parent, std::move(name), pose.at);
  part.transform().SetLocalEulerAngles(pose.euler);
  part.transform().SetLocalScale(pose.scale);
  engine::Material material;
  material.baseColor = color;
  return *part.AddComponent<engine::MeshRenderer>(mesh, material);
}

// A blotch of grime: dark in its middle, ragged and see-through towards its edge. Each seed gives
// another outline.
std::shared_ptr<const engine::Picture> StainPicture(unsigned seed, Color tint) {
  constexpr int kSize = 64;
  engine::Picture p;
  p.width = p.height = kSize;
  p.rgba.resize(kSize * kSize * 4);
  // A few lobes make the outline irregular.
  float lobe[5], phase[5];
  // Wave height and starting angle per lobe, derived from the seed alone, so a patch looks the
  // same on each run. The unsigned products wrap on purpose. The height lies between 0.05 and
  // 0.10, the phase between 0 and 6.27, about a full turn.
  for (int i = 0; i < 5; ++i) {
    lobe[i] = 0.05f + 0.05f * static_cast<float>((seed * (i + 3) * 2654435761u >> 24) & 0xFF) / 255.0f;
    phase[i] = static_cast<float>((seed * (i + 7) * 40503u) % 628) / 100.0f;
  }
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Pixel centres mapped to -1..1 across the picture: column 0 gives about -0.984 and column
      // 63 about 0.984.
      const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
      const float angle = std::atan2(dy, dx);
      float edge = 0.72f;
      // The lobes make 2 to 6 whole waves per turn, so the outline closes where atan2 jumps from
      // pi to -pi. Five lobes of at most 0.10 keep edge at 0.22 or more, so the division below
      // never meets zero.
      for (int i = 0; i < 5; ++i) edge += lobe[i] * std::sin(angle * static_cast<float>(i + 2) + phase[i]);
      const float r = std::sqrt(dx * dx + dy * dy) / edge;
      // Speckles of grain inside the blotch.
      const unsigned hash =
          (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u) ^ seed;
      const float grain = 0.8f + 0.2f * static_cast<float>(hash % 97) / 96.0f;
      // r is 1 on the outline. The middle stays at 0.9 until r is about 0.55, then fades: r = 0.8
      // gives 0.2 * 2.2 * 0.9, about 0.4.
      const float alpha = r >= 1 ? 0 : std::min(1.0f, (1 - r) * 2.2f) * 0.9f;
      // Rows follow one another with four bytes per pixel: x = 1, y = 2 starts at byte (2 * 64 +
      // 1) * 4 = 516.
      std::uint8_t* px = &p.rgba[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4];
      px[0] = static_cast<std::uint8_t>(tint.r * grain * 255);
      px[1] = static_cast<std::uint8_t>(tint.g * grain * 255);
      px[2] = static_cast<std::uint8_t>(tint.b * grain * 255);
      px[3] = static_cast<std::uint8_t>(alpha * 255);
    }
  return std::make_shared<const engine::Picture>(std::move(p));
}

// Built on the first call and kept from then on, like the three meshes below. It measures 1 by 1,
// so a part's scale is its size.
const std::shared_ptr<const engine::Mesh>& FloorQuad() {
  static const auto mesh = Shared(engine::Primitives::Plane(1, 1));
  return mesh;
}
// Real can size, unlike its unit-sized neighbours: radius 0.033 and height 0.12, so scales here
// are fractions of a can.
const std::shared_ptr<const engine::Mesh>& CanMesh() {
  static const auto mesh = Shared(engine::Primitives::Cylinder(0.033f, 0.12f, 12));
  return mesh;
}
// Radius 0.5 makes the sphere 1 across, so scale gives the full width, not the radius.
const std::shared_ptr<const engine::Mesh>& LumpMesh() {
  static const auto mesh = Shared(engine::Primitives::Sphere(0.5f, 10, 6));
  return mesh;
}
const std::shared_ptr<const engine::Mesh>& BoxMesh() {
  static const auto mesh = Shared(engine::Primitives::Box({1, 1, 1}));
  return mesh;
}

// Wet grime, spilt coffee and muddy shoe prints: the stains of a patch.
void AddStains(GameObject& patch, game::Dirt& dirt, unsigned seed) {
  // The heights differ by a millimetre each, so that overlapping stains do not flicker against
  // each other or the floor.
  struct Stain {
    Vec3 at;
    float size, turn;
    Color tint;
  } stains[] = {
      {{0.05f, 0.004f, 0.1f}, 1.1f, 20, Color::Hex(0x4E3B2A)},
      {{-0.4f, 0.005f, -0.3f}, 0.6f, 75, Color::Hex(0x3E3A33)},
      {{0.45f, 0.006f, -0.25f}, 0.5f, 140, Color::Hex(0x5D4630)},
  };
  for (size_t i = 0; i < std::size(stains); ++i) {
    const Stain& s = stains[i];
    engine::MeshRenderer& stain = AddModel(patch, "Stain_" + std::to_string(i), FloorQuad(), Color::White(),
                                           {s.at, {0, s.turn, 0}, {s.size, 1, s.size}});
    // The factor 31 keeps stain seeds apart between patches: patch seed 1 uses 31 to 33, seed 2
    // uses 62 to 64. The tint is baked into the picture, which is why the base colour stays white.
    stain.material.picture = StainPicture(seed * 31 + static_cast<unsigned>(i), s.tint);
    stain.material.baseColor.a = 0.95f;  // fades to 0 as the mop passes
    stain.castShadows = false;
    dirt.dirtSpriteObjects.emplace_back(&stain);
  }
}

// Litter: crumpled paper, a crisp packet, a receipt, crumbs and a bottle cap.
void AddPieces(GameObject& patch, game::Dirt& dirt) {
  // mesh points to one of the getters above and is called in the loop. The y of a piece is about
  // half its height so that it rests on the floor: the cap is 0.12 * 0.1 = 0.012 high and sits at
  // 0.006.
  struct Piece {
    const std::shared_ptr<const engine::Mesh>& (*mesh)();
    Vec3 at, euler, scale;
    Color color;
  } pieces[] = {
      {LumpMesh, {0.3f, 0.035f, 0.35f}, {10, 30, 0}, {0.08f, 0.06f, 0.07f}, Color::Hex(0xE8E4DA)},
      {LumpMesh, {-0.5f, 0.03f, 0.2f}, {0, 70, 15}, {0.07f, 0.05f, 0.06f}, Color::Hex(0xD7CFBF)},
      {BoxMesh, {-0.15f, 0.004f, -0.45f}, {0, 25, 0}, {0.16f, 0.006f, 0.1f}, Color::Hex(0xD84315)},
      {BoxMesh, {0.55f, 0.003f, 0.1f}, {0, -40, 0}, {0.06f, 0.004f, 0.18f}, Color::Hex(0xF5F5F5)},
      {LumpMesh, {0.1f, 0.012f, -0.15f}, {0, 0, 0}, {0.03f, 0.02f, 0.025f}, Color::Hex(0x6D4C41)},
      {CanMesh, {-0.3f, 0.006f, 0.5f}, {0, 0, 0}, {0.7f, 0.1f, 0.7f}, Color::Hex(0x1565C0)},
  };
  for (size_t i = 0; i < std::size(pieces); ++i) {
    const Piece& p = pieces[i];
    engine::MeshRenderer& piece =
        AddModel(patch, "Piece_" + std::to_string(i), p.mesh(), p.color, {p.at, p.euler, p.scale});
    // Hidden from the start; Dirt receives the object itself, not just its renderer, so the whole
    // piece can be switched on.
    piece.gameObject().SetActive(false);
    dirt.dirtObjects.emplace_back(&piece.gameObject());
  }
}

// Crushed drink cans lying on their sides along the sweep, where the mop clears them.
void AddTinCans(GameObject& patch, game::Dirt& dirt) {
  struct Can {
    float x, z, turn;
    Color color;
  } cans[] = {{-0.5f, 0.08f, 15, Color::Hex(0xC62828)},
              {-0.2f, -0.1f, 80, Color::Hex(0xB0BEC5)},
              {0.25f, 0.05f, -30, Color::Hex(0x2E7D32)},
              {0.5f, -0.08f, 120, Color::Hex(0xF9A825)}};
  for (size_t i = 0; i < std::size(cans); ++i) {
    const Can& c = cans[i];
    // The height equals the can's radius, so once tipped by 90 degrees it rests on the floor.
    GameObject& can = AddPoint(patch, "TinCan_" + std::to_string(i), Vec3{c.x, 0.033f, c.z});
    can.transform().SetLocalEulerAngles({0, c.turn, 90});
    AddModel(can, "Body", CanMesh(), c.color, {{}});
    // The lid is placed in the can's own upright frame, at half the body's height of 0.12, and
    // tips over together with the body.
    AddModel(can, "Top", CanMesh(), Color::Hex(0xCFD8DC), {{0, 0.06f, 0}, {}, {0.95f, 0.05f, 0.95f}});
    auto* collider = can.AddComponent<engine::BoxCollider>();
    // Just wider than the can's 0.066 diameter. The collider shares its object with TincanRemover.
    collider->SetSize({0.07f, 0.12f, 0.07f});
    can.AddComponent<game::TincanRemover>();
    can.SetActive(false);
    dirt.tinCanObjects.emplace_back(&can);
  }
}

// Builds the cloud inactive, with its puffs already listed, and returns the component for the
// patch's Dirt to hold.
game::Dust& AddDust(GameObject& patch) {
  GameObject& cloud = AddPoint(patch, "Dust", Vec3{0, 0.05f, 0});
  auto* dust = cloud.AddComponent<game::Dust>();
  for (int i = 0; i < 8; ++i) {
    // 0.785 is about an eighth of a turn, so eight puffs close an oval ring, 0.9 long along the
    // sweep and 0.6 across.
    const float angle = static_cast<float>(i) * 0.785f;
    engine::MeshRenderer& puff =
        AddModel(cloud, "Puff_" + std::to_string(i), LumpMesh(), Color::Hex(0xBCAAA4, 0.55f),
                 {{0.45f * std::cos(angle), 0, 0.3f * std::sin(angle)}, {}, {0.18f, 0.12f, 0.18f}});
    puff.castShadows = false;
    dust->puffs.emplace_back(&puff);
  }
  cloud.SetActive(false);
  return *dust;
}

// Turns an empty patch object into a working one. Dirt is added first because the helpers fill its
// lists and the tap target refers to it.
void BuildPatch(GameObject& patch, unsigned seed) {
  patch.layer = engine::Layers::NameToLayer("Interactable");
  auto* dirt = patch.AddComponent<game::Dirt>();
  dirt->infoName = "Dirt";
  dirt->instruction = "Hold the mop and tap the dirt to clean it";
  // Aimed at from above: a thin solid slab just proud of the floor.
  auto* aim = patch.AddComponent<engine::BoxCollider>();
  // With a height of 0.03 the slab runs from 0.01 below the patch's origin to 0.02 above it.
  aim->SetCenter({0, 0.005f, 0});
  aim->SetSize({kPatchSize, 0.03f, kPatchSize});
  dirt->dirtHighlightCollider = aim;
  auto* outline = patch.AddComponent<engine::Highlight>();
  outline->SetEnabled(false);
  dirt->highlighter = outline;
  // Smaller than the patch: a look swipe that starts over it presses it too.
  dirt->touchInputObject = &AddTapTarget(patch, *dirt, {0, 0.05f, 0}, {kTapSize, 0.12f, kTapSize});
  AddStains(patch, *dirt, seed);
  AddPieces(patch, *dirt);
  AddTinCans(patch, *dirt);
  dirt->dust = &AddDust(patch);
  GameObject& hint = AddPoint(patch, "TapToClean", Vec3{0, 0.6f, 0});
  auto* text = hint.AddComponent<engine::WorldText>("Tap to clean");
  text->size = 0.09f;
  text->color = Color::White();
  text->background = Color::Hex(0x263238, 0.8f);  // the context buttons' dark panel
  text->facing = engine::WorldText::Facing::Camera;
  hint.SetActive(false);
  dirt->taptoClean = &hint;
  // The sweep starts in the centre and has an end on either side along the patch's x axis. As
  // children of the patch, the points turn and move with it.
  dirt->startPoint = &AddPoint(patch, "MopStart", Vec3{0, 0, 0});
  dirt->targetPoint1 = &AddPoint(patch, "MopEnd_1", Vec3{kSweepReach, 0, 0});
  dirt->targetPoint2 = &AddPoint(patch, "MopEnd_2", Vec3{-kSweepReach, 0, 0});
}

// The mop: a wooden handle, a blue head with grey strands; its origin at the floor under the head.
GameObject& BuildMop(GameObject& home) {
  GameObject& mop = AddPoint(home, "Mop", Vec3{});
  mop.layer = engine::Layers::NameToLayer("Interactable");
  // The visible parts hang under their own child, so the pickable and the tilt animation can
  // handle the look apart from the root, which carries the colliders.
  GameObject& model = AddPoint(mop, "Model", Vec3{});
  // The parts stack up from the floor: strands to 0.035, head to 0.07, then the handle, centred at
  // 0.745, up to 1.42.
  AddModel(model, "Handle", Shared(engine::Primitives::Cylinder(0.016f, 1.35f, 10)), Color::Hex(0xA1887F),
           {{0, kMopHeadSize.y + 0.675f, 0}});
  AddModel(model, "Head", BoxMesh(), Color::Hex(0x1E88E5),
           {{0, kMopHeadSize.y * 0.75f, 0}, {}, {kMopHeadSize.x, kMopHeadSize.y * 0.5f, kMopHeadSize.z}});
  for (int i = 0; i < 9; ++i) {
    // i - 4 runs from -4 to 4, which centres the nine strands. The outermost sit at about 0.177,
    // and with half their width reach 0.194, inside the head's half width of 0.21.
    const float x = (static_cast<float>(i) - 4) * (kMopHeadSize.x / 9.5f);
    // i % 3 - 1 cycles through -1, 0 and 1, so neighbouring strands lean back, stand straight or
    // lean forward.
    AddModel(model, "Strand_" + std::to_string(i), BoxMesh(), Color::Hex(i % 2 ? 0xB0BEC5 : 0x90A4AE),
             {{x, kMopHeadSize.y * 0.25f, (i % 3 - 1) * 0.02f},
              {(i % 3 - 1) * 12.0f, 0, 0},
              {0.035f, kMopHeadSize.y * 0.5f, kMopHeadSize.z * 1.15f}});
  }
  auto* tool = mop.AddComponent<game::StoreItem>();
  // Records the home as the mop's parent, the same object it is built under.
  tool->Parent = &home;
  tool->type = game::ItemType::Mop;
  auto* aim = mop.AddComponent<engine::BoxCollider>();
  aim->SetCenter({0, 0.7f, 0});
  aim->SetSize({0.45f, 1.4f, 0.2f});
  tool->highlightCollider = aim;
  // The sweep's trash trigger, round the head.
  GameObject& sweep = AddPoint(mop, "TrashTrigger", Vec3{0, 0.06f, 0});
  sweep.tag = std::string(game::StoreItem::kTrashTag);
  auto* trigger = sweep.AddComponent<engine::BoxCollider>();
  trigger->SetTrigger(true);
  // Slightly wider than the head and reaching from the floor to 0.12, so it covers the height of a
  // lying can. It starts disabled and is handed to the StoreItem, so a mop at rest clears nothing.
  trigger->SetSize({kMopHeadSize.x + 0.08f, 0.12f, 0.3f});
  trigger->SetEnabled(false);
  tool->triggerTrash = trigger;

  auto* pickable = mop.AddComponent<game::PickableItem>();
  pickable->meshContainer = &model;
  // Held in the right hand, its head low at the right of the view and the handle leaning away.
  // The pose follows the camera: further out, looking down at a patch sank the head through the
  // floor and left only a stick in view.
  pickable->inHandPosition = {0.3f, 0.0f, 0.45f};
  pickable->inHandRotation = {-55, 0, 0};
  pickable->fistCloseWeight = 1;
  auto* outline = mop.AddComponent<engine::Highlight>();
  outline->SetEnabled(false);
  pickable->highlighter = outline;
  pickable->infoName = "Mop";
  pickable->instruction = "Pick up the mop, then tap the dirt";
  // A little larger than the aim collider on each side, which makes the thin mop easier to tap.
  pickable->touchInputObject = &AddTapTarget(mop, *pickable, {0, 0.7f, 0}, {0.5f, 1.45f, 0.3f});

  auto* tilt = mop.AddComponent<game::StandAnimation>();
  tilt->objectToAnimate = &model;
  // Held, the mop leans across the view with its head forward, clear of the crosshair.
  tilt->endPos = {0.1f, 0, 0.15f};
  tilt->endRotation = {12, 0, -18};
  // The StoreItem holds the tilt as well, so it can reach the animation without looking it up.
  tool->standAnimation = tilt;
  return mop;
}

// A round bin drawn over the layout's solid block (which keeps its collider): the body with a
// foot band, a rolled rim and a dark opening; a trigger just above the mouth takes what falls
// in, and swallowed boxes shrink into the point inside.
void BuildTrashCan(GameObject& can) {
  constexpr float kTop = 0.9f;
  // Only the block's renderer is switched off; a missing block or renderer is simply passed over.
  if (engine::Transform* block = can.transform().Find("Bin"))
    if (auto* drawn = block->gameObject().GetComponent<engine::MeshRenderer>()) drawn->SetEnabled(false);
  // One cylinder of height 1 serves all five parts: the y scale is a part's height, while x and z
  // widen or narrow the radius of 0.28.
  static const auto body = Shared(engine::Primitives::Cylinder(0.28f, 1, 24));
  AddModel(can, "Body", body, Color::Hex(0x546E7A), {{0, kTop * 0.5f, 0}, {}, {1, kTop, 1}});
  AddModel(can, "Foot", body, Color::Hex(0x37474F), {{0, 0.03f, 0}, {}, {1.04f, 0.06f, 1.04f}});
  AddModel(can, "Band", body, Color::Hex(0x78909C), {{0, kTop * 0.72f, 0}, {}, {1.02f, 0.05f, 1.02f}});
  AddModel(can, "Rim", body, Color::Hex(0x37474F), {{0, kTop, 0}, {}, {1.1f, 0.04f, 1.1f}});
  AddModel(can, "Opening", body, Color::Hex(0x1C1C1C), {{0, kTop + 0.012f, 0}, {}, {0.9f, 0.01f, 0.9f}});
  auto* item = can.AddComponent<game::TrashCanItem>();
  item->infoName = "Trash can";
  item->eatenBoxPoint = &AddPoint(can, "EatenBoxPoint", Vec3{0, 0.5f, 0});
  auto* mouth = can.AddComponent<engine::BoxCollider>();
  mouth->SetTrigger(true);
  // The box spans 0.9 to 1.4 in height, starting level with the top of the body. It is wider than
  // the can, so an item falling near the edge still touches it.
  mouth->SetCenter({0, kTop + 0.25f, 0});
  mouth->SetSize({0.75f, 0.5f, 0.75f});
}

}  // namespace

// Expects the named children to exist already. Call it once per environment, since each call adds
// components and a mop anew.
void BuildCleanliness(GameObject& environment) {
  engine::Transform* managers = environment.transform().Find("Managers");
  engine::Transform* patches = environment.transform().Find("DirtPatches");
  engine::Transform* home = environment.transform().Find("MopHome");
  // Checked before anything is added, so a failure leaves the environment untouched; the trash can
  // is then not built either.
  if (!managers || !patches || !home) {
    engine::Log::Error("The shop has no managers, dirt patches or mop home: it gets no dirt and no mop");
    return;
  }
  auto* dirt = managers->gameObject().AddComponent<game::DirtController>();
  for (int i = 0; i < patches->childCount(); ++i) {
    GameObject& patch = patches->GetChild(i)->gameObject();
    // Seeds start at 1. With 0, the first stain's hashes would all be zero, giving every lobe the
    // same height and phase.
    BuildPatch(patch, static_cast<unsigned>(i) + 1);
    dirt->dirtList.emplace_back(&patch);
  }
  GameObject& mop = BuildMop(home->gameObject());
  // The resting pose is read while the mop still stands where it was built, and is relative to its
  // home. Taken after a move, it would record the wrong place.
  mop.GetComponent<game::StoreItem>()->StartPos = mop.transform().localPosition();
  mop.GetComponent<game::StoreItem>()->StartRotation = mop.transform().localEulerAngles();
  managers->gameObject().AddComponent<game::StoreItemsController>()->mop = &mop;
  // The can is optional: without one, the dirt and the mop are still set up and no error is
  // logged.
  if (engine::Transform* can = environment.transform().Find("TrashCan")) BuildTrashCan(can->gameObject());
}

}  // namespace content
