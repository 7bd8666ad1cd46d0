/*
 * Holds the table of customer looks and turns a look into a jointed body. The meshes are built
 * once, on first use, and every body then points its renderers at the same ones, told apart by
 * material colour. The trunk and head sit on the model object, while each arm and leg is a chain
 * of two child objects registered with a rig on the root. Joint heights, mesh offsets and the palm
 * position depend on each other, so a change to one has to be carried through to the rest. The
 * thief's disguise is a further child of the model, made switched off.
 */
#include "content/customers/CustomerLooks.h"

#include <memory>

#include "content/models/ContactShadow.h"
#include "content/models/Shapes.h"
#include "engine/core/World.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content {

using engine::Color;
using engine::Mat4;
using engine::Mesh;
using engine::Primitives;
using engine::Quat;
using engine::Vec3;

namespace {

using Hair = CustomerLook::Hair;
using Bottom = CustomerLook::Bottom;

Color C(unsigned rgb) { return Color::Hex(rgb); }

// What sets a look apart beyond its colours and styles.
struct Extras {
  // True unless a row says otherwise: a row names just what departs from these defaults.
  bool thief = true;
  bool shortSleeves = false;
  bool beard = false;
};

// Fills CustomerLook by position, so the values must follow the order of its fields; a field added
// in their midst would shift the rest. The badge is not passed and keeps its default of false.
CustomerLook Man(unsigned skin, unsigned hair, unsigned top, unsigned bottom, unsigned shoes, Hair style,
                 Bottom bottomStyle, float height, Extras extras = {}) {
  return {true,  C(skin),       C(hair),      C(top),     C(bottom),          C(shoes),    style,
          bottomStyle, height, extras.thief, extras.shortSleeves, extras.beard};
}
CustomerLook Woman(unsigned skin, unsigned hair, unsigned top, unsigned bottom, unsigned shoes, Hair style,
                   Bottom bottomStyle, float height, Extras extras = {}) {
  return {false, C(skin),       C(hair),      C(top),     C(bottom),          C(shoes),    style,
          bottomStyle, height, extras.thief, extras.shortSleeves, extras.beard};
}

}  // namespace

const std::array<CustomerLook, kCustomerCount>& CustomerLooks() {
  // Surplus rows would not compile, but missing ones would quietly become default looks, so
  // kCustomerCount and the table must change together. A dress takes its colour from the top,
  // which leaves the bottom colour of those rows unused, and under a cap the hair colour shows in
  // a beard alone.
  static const std::array<CustomerLook, kCustomerCount> looks = {
      Man(0xF1C27D, 0x3B2A1A, 0x1E88E5, 0x37474F, 0x212121, Hair::Short, Bottom::Trousers, 1.02f),
      Woman(0xE0AC69, 0x6D4C41, 0xE91E63, 0x283593, 0xFFFFFF, Hair::Long, Bottom::Trousers, 0.96f),
      Man(0x8D5524, 0x111111, 0xFFFFFF, 0x1565C0, 0x5D4037, Hair::Cap, Bottom::Shorts, 1.0f,
          {.shortSleeves = true}),
      Woman(0xFFDBAC, 0xF4D03F, 0x7E57C2, 0x7E57C2, 0xC62828, Hair::Bun, Bottom::Dress, 0.94f,
            {.thief = false, .shortSleeves = true}),
      Man(0xC68642, 0x4E342E, 0x43A047, 0x6D4C41, 0x3E2723, Hair::Curly, Bottom::Trousers, 1.05f,
          {.beard = true}),
      Woman(0x8D5524, 0x1B1B1B, 0xFFB300, 0x212121, 0x212121, Hair::Curly, Bottom::Skirt, 0.98f),
      Man(0xFFDBAC, 0xB0BEC5, 0x6D4C41, 0x455A64, 0x000000, Hair::Short, Bottom::Trousers, 0.97f,
          {.thief = false, .beard = true}),
      Woman(0xF1C27D, 0xA1887F, 0x26A69A, 0xECEFF1, 0x8D6E63, Hair::Ponytail, Bottom::Trousers, 0.95f,
            {.shortSleeves = true}),
      Man(0xE0AC69, 0x212121, 0xD32F2F, 0x263238, 0xFFFFFF, Hair::Cap, Bottom::Trousers, 1.03f),
      Woman(0xC68642, 0x5D4037, 0xF06292, 0xF06292, 0xFFFFFF, Hair::Long, Bottom::Dress, 0.97f,
            {.shortSleeves = true}),
      Man(0x8D5524, 0x3E2723, 0xFFEB3B, 0x1A237E, 0x424242, Hair::Short, Bottom::Shorts, 0.99f,
          {.shortSleeves = true}),
      Woman(0xFFDBAC, 0xD84315, 0x5C6BC0, 0x3E2723, 0x000000, Hair::Short, Bottom::Skirt, 0.93f),
      Man(0xF1C27D, 0x795548, 0x00897B, 0x9E9E9E, 0x6D4C41, Hair::Short, Bottom::Trousers, 1.06f,
          {.beard = true}),
      Woman(0xE0AC69, 0x000000, 0xFFFFFF, 0xAD1457, 0xAD1457, Hair::Ponytail, Bottom::Skirt, 0.96f),
  };
  return looks;
}


namespace {

using MeshPtr = std::shared_ptr<const Mesh>;

// Joints of a body of height 1; the limbs hang along -y from their joint.
constexpr float kShoulderHeight = 1.34f, kHipHeight = 0.82f;
// Each joint is measured from the one above: the elbow is at 1.34 - 0.28 = 1.06 and the knee at
// 0.82 - 0.38 = 0.44. The shoe reaches 0.44 below the knee, which puts the sole at 0; changing the
// hip height or the thigh alone would sink or lift the feet.
constexpr float kUpperArm = 0.28f, kLowerArm = 0.28f, kUpperLeg = 0.38f;
constexpr float kPalm = 0.05f;  // below the wrist, inside the hand
constexpr float kHipSide = 0.09f;

// Used for the torso's shoulders as well as the arm joints, so that the two stay together.
float ShoulderSide(bool male) { return male ? 0.25f : 0.22f; }

// Scales the part, then turns it (in degrees), then moves it to `at`, and adds the result to the
// mesh. White leaves the colour to the renderer's material.
void Put(Mesh& mesh, const Mesh& part, Vec3 at, Vec3 scale = Vec3::One(), Vec3 euler = {},
         Color color = Color::White()) {
  mesh.Append(part, Mat4::TRS(at, Quat::Euler(euler), scale), color);
}

// Once shared the mesh is const, so no body can change the shape of the others.
MeshPtr Share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

// Unit spheres: one for the head and hair, a coarser one for the small round parts.
const Mesh& Ball() {
  // The radius of 0.5 makes the diameter 1, so the scale given to Put is the size itself: {0.23,
  // 0.26, 0.24} is a head 0.26 tall.
  static const Mesh ball = Primitives::Sphere(0.5f, 12, 8);
  return ball;
}
const Mesh& Bead() {
  static const Mesh bead = Primitives::Sphere(0.5f, 8, 5);
  return bead;
}
Mesh Rounded(float radius, float length) { return Primitives::Capsule(radius, length, 8, 2); }

// The shapes every body is made of, white (the renderer's material colours them) but for the face
// and the disguise, which keep their own colours. Indexed [male] where men and women differ.
struct BodyMeshes {
  MeshPtr torso[2], pelvis[2], badge[2], head, face, beard, skirt, dressSkirt;
  // As long as the Hair enum: a new style needs a longer array and a mesh in its slot, as
  // AddCustomerBody indexes it unchecked.
  MeshPtr hair[6];  // by CustomerLook::Hair
  MeshPtr upperArm, lowerArm, hand, upperLeg, lowerLeg, shoe;
  MeshPtr disguise;

  // Trunk, head, hair and disguise are laid out in the model's space, with the feet at 0. Limb
  // parts are laid out in the space of their own joint, so their offsets run down from 0 there.
  BodyMeshes() {
    for (bool male : {false, true}) {
      const float side = ShoulderSide(male);
      Mesh t;
      if (male) {
        TaperedBox(t, {0, 1.11f, 0}, {0.34f, 0.5f, 0.22f}, 1.14f, Color::White());
      } else {  // a waist between the chest and the hips
        TaperedBox(t, {0, 1.2f, 0}, {0.3f, 0.32f, 0.2f}, 1.06f, Color::White());
        TaperedBox(t, {0, 0.97f, 0}, {0.31f, 0.18f, 0.19f}, 0.88f, Color::White());
      }
      // The shoulder balls cover the arm joints: a man's is centred at 0.25 - 0.05 = 0.20 and is
      // 0.15 wide, so it reaches 0.275, past the joint at 0.25.
      for (float s : {-1.0f, 1.0f}) Put(t, Bead(), {s * (side - 0.05f), 1.33f, 0}, Vec3::One() * 0.15f);
      Put(t, Primitives::Cylinder(0.065f, 0.04f, 12), {0, 1.37f, 0});  // the collar round the neck
      torso[male] = Share(std::move(t));

      // Apart from the torso because it takes the colour of the trousers or skirt.
      Mesh p;
      TaperedBox(p, {0, 0.84f, 0}, {male ? 0.32f : 0.34f, 0.12f, 0.21f}, 0.94f, Color::White());
      pelvis[male] = Share(std::move(p));

      Mesh b;  // over the left breast, white with a coloured band
      // Just in front of the chest, whose half depth is 0.11 for men and 0.1 for women; further
      // back the badge would sink into the cloth.
      const float front = male ? 0.112f : 0.102f;
      Put(b, Primitives::Box({0.07f, 0.04f, 0.006f}), {-0.08f, 1.25f, front}, Vec3::One(), {},
          C(0xFAFAFA));
      // A millimetre deeper than the white plate around the same centre, so the band stands out on
      // both sides instead of flickering in the same plane.
      Put(b, Primitives::Box({0.07f, 0.01f, 0.007f}), {-0.08f, 1.265f, front}, Vec3::One(), {}, C(0x1E88E5));
      badge[male] = Share(std::move(b));
    }

    Mesh h;  // neck, head, ears and nose
    Put(h, Primitives::Cylinder(0.05f, 0.12f, 10), {0, 1.4f, 0});
    Put(h, Ball(), {0, 1.53f, 0}, {0.23f, 0.26f, 0.24f});
    for (float s : {-1.0f, 1.0f}) Put(h, Bead(), {s * 0.113f, 1.53f, 0}, {0.025f, 0.05f, 0.04f});
    Put(h, Primitives::Box({0.026f, 0.045f, 0.03f}), {0, 1.52f, 0.118f});
    head = Share(std::move(h));

    Mesh f;  // eyes with whites and pupils, brows and a mouth
    for (float s : {-1.0f, 1.0f}) {
      Put(f, Bead(), {s * 0.042f, 1.555f, 0.1f}, Vec3::One() * 0.036f, {}, C(0xF5F5F5));
      // The pupil's front is at 0.114 + 0.01 = 0.124 and the white's at 0.1 + 0.018 = 0.118, so
      // the pupil shows in front of it.
      Put(f, Bead(), {s * 0.042f, 1.555f, 0.114f}, Vec3::One() * 0.02f, {}, C(0x2B1D14));
      Put(f, Primitives::Box({0.04f, 0.008f, 0.01f}), {s * 0.045f, 1.586f, 0.106f}, Vec3::One(), {0, 0, s * -8},
          C(0x3A2A1E));
    }
    Put(f, Primitives::Box({0.05f, 0.012f, 0.012f}), {0, 1.475f, 0.108f}, Vec3::One(), {}, C(0xA84440));
    face = Share(std::move(f));

    Mesh beardMesh;
    Put(beardMesh, Ball(), {0, 1.445f, 0.04f}, {0.2f, 0.1f, 0.17f});
    beard = Share(std::move(beardMesh));

    // The hair over the skull that the short, long, bun and ponytail styles start from; the cap
    // and the curls bring their own.
    const auto crown = [](Mesh& m) { Put(m, Ball(), {0, 1.59f, -0.015f}, {0.25f, 0.17f, 0.26f}); };
    using Hair = CustomerLook::Hair;
    Mesh shortHair, longHair, bun, cap, ponytail, curly;
    crown(shortHair);
    crown(longHair);
    TaperedBox(longHair, {0, 1.43f, -0.08f}, {0.25f, 0.34f, 0.09f}, 0.9f, Color::White());
    crown(bun);
    Put(bun, Bead(), {0, 1.67f, -0.1f}, Vec3::One() * 0.12f);
    Put(cap, Primitives::Cylinder(0.5f, 1, 16), {0, 1.63f, 0}, {0.26f, 0.07f, 0.26f});
    Put(cap, Ball(), {0, 1.655f, 0}, {0.26f, 0.08f, 0.26f});
    Put(cap, Primitives::Box({0.2f, 0.015f, 0.12f}), {0, 1.6f, 0.15f});
    crown(ponytail);
    Put(ponytail, Bead(), {0, 1.6f, -0.13f}, Vec3::One() * 0.06f);
    Put(ponytail, Rounded(0.035f, 0.24f), {0, 1.5f, -0.15f}, Vec3::One(), {-12, 0, 0});
    Put(curly, Ball(), {0, 1.6f, -0.01f}, {0.28f, 0.2f, 0.29f});
    for (float s : {-1.0f, 1.0f}) Put(curly, Bead(), {s * 0.1f, 1.56f, -0.03f}, Vec3::One() * 0.12f);
    Put(curly, Bead(), {0, 1.57f, -0.1f}, Vec3::One() * 0.14f);
    // Stored by enum value, not in the order built, so that the lookup by style holds even if the
    // enum is reordered.
    hair[static_cast<int>(Hair::Short)] = Share(std::move(shortHair));
    hair[static_cast<int>(Hair::Long)] = Share(std::move(longHair));
    hair[static_cast<int>(Hair::Bun)] = Share(std::move(bun));
    hair[static_cast<int>(Hair::Cap)] = Share(std::move(cap));
    hair[static_cast<int>(Hair::Ponytail)] = Share(std::move(ponytail));
    hair[static_cast<int>(Hair::Curly)] = Share(std::move(curly));

    Mesh s, d;
    Frustum(s, {0, 0.68f, 0}, 0.17f, 0.27f, 0.36f, {1, 1, 0.8f}, Color::White(), 16);
    Frustum(d, {0, 0.6f, 0}, 0.17f, 0.3f, 0.56f, {1, 1, 0.8f}, Color::White(), 16);
    skirt = Share(std::move(s));
    dressSkirt = Share(std::move(d));

    // Limbs: rounded at both joints so they bend without gaps.
    Mesh ua, la, hd, ul, ll, sh;
    // Longer than the 0.28 between shoulder and elbow and centred midway, so it runs at least 0.03
    // past both joints and overlaps the forearm.
    Put(ua, Rounded(0.055f, 0.34f), {0, -0.14f, 0});
    Put(la, Rounded(0.047f, 0.3f), {0, -0.13f, 0});
    // The hand has no joint of its own: it is drawn on the forearm object, so its parts start
    // beyond the wrist at -kLowerArm.
    TaperedBox(hd, {0, -kLowerArm - 0.035f, 0}, {0.035f, 0.07f, 0.075f}, 1.0f, Color::White());
    Put(hd, Primitives::Capsule(0.02f, 0.07f, 6, 1), {0, -kLowerArm - 0.095f, 0}, {0.9f, 1, 1.8f});
    Put(hd, Primitives::Capsule(0.013f, 0.06f, 6, 1), {0, -kLowerArm - 0.04f, 0.045f}, Vec3::One(), {30, 0, 0});
    Put(ul, Rounded(0.078f, 0.44f), {0, -0.19f, 0});
    Put(ll, Rounded(0.066f, 0.42f), {0, -0.2f, 0});
    Put(sh, Primitives::Box({0.1f, 0.03f, 0.25f}), {0, -0.425f, 0.04f});
    // Its lowest point is -0.4 - 0.04 = -0.44, the ground under a straight leg.
    Put(sh, Bead(), {0, -0.4f, 0.06f}, {0.1f, 0.08f, 0.21f});
    upperArm = Share(std::move(ua));
    lowerArm = Share(std::move(la));
    hand = Share(std::move(hd));
    upperLeg = Share(std::move(ul));
    lowerLeg = Share(std::move(ll));
    shoe = Share(std::move(sh));

    Mesh disguiseMesh;  // a black beanie and an eye mask the eyes look through
    const Color black = C(0x1B1B1B);
    Put(disguiseMesh, Ball(), {0, 1.6f, -0.01f}, {0.27f, 0.2f, 0.28f}, {}, black);
    Put(disguiseMesh, Primitives::Cylinder(0.5f, 1, 16), {0, 1.6f, -0.01f}, {0.275f, 0.04f, 0.285f}, {},
        Shade(black, 1.6f));
    // The mask lies 3 mm outside the head. In front of the eyes, at x 0.042, its surface is at
    // about z 0.114, while the whites reach 0.118 and the pupils 0.124, so the eyes come through
    // it. A thicker mask would cover them.
    Put(disguiseMesh, Primitives::Cylinder(0.5f, 1, 16), {0, 1.555f, 0}, {0.236f, 0.045f, 0.245f}, {}, black);
    disguise = Share(std::move(disguiseMesh));
  }
};

const BodyMeshes& Meshes() {
  static const BodyMeshes meshes;
  return meshes;
}

constexpr auto kCloth = engine::Fabric::Woven;

// Adds one more renderer each time, so an object can carry several parts in different colours: the
// model itself gets at least five.
void AddPart(engine::GameObject& object, const MeshPtr& mesh, Color color,
             engine::Fabric fabric = engine::Fabric::None) {
  engine::Material material;
  material.baseColor = color;
  material.fabric = fabric;
  object.AddComponent<engine::MeshRenderer>(mesh, material);
}

// The joint is given in the parent's space, so turning the parent swings the whole chain below it.
// This function shares its name with the engine's enum, which is why the latter is written
// engine::Limb throughout.
engine::GameObject& Limb(engine::GameObject& parent, const char* name, Vec3 joint, const MeshPtr& mesh,
                         Color color, bool clothed) {
  engine::GameObject* limb = engine::World::Current().CreateObject(name, &parent.transform());
  limb->transform().SetLocalPosition(joint);
  AddPart(*limb, mesh, color, clothed ? kCloth : engine::Fabric::None);
  return *limb;
}

}  // namespace

// Adds the rig to `root`, so call it once for each root, and before anything that looks the rig up
// there.
void AddCustomerBody(engine::GameObject& root, engine::GameObject& model, const CustomerLook& look) {
  const BodyMeshes& parts = Meshes();
  const bool male = look.isMale;
  const bool dress = look.bottomStyle == Bottom::Dress;
  const Color pelvis = dress ? look.top : look.bottom;
  // The scale is on the model and not on the root: limbs and disguise inherit it, but whatever
  // hangs on the root has to be multiplied by the height itself.
  model.transform().SetLocalScale(Vec3::One() * look.height);
  AddPart(model, parts.torso[male], look.top, kCloth);
  AddPart(model, parts.pelvis[male], pelvis, kCloth);
  AddPart(model, parts.head, look.skin);
  AddPart(model, parts.face, Color::White());
  const bool cap = look.hairStyle == Hair::Cap;
  // A cap is clothing, so it matches the top instead of the hair.
  AddPart(model, parts.hair[static_cast<int>(look.hairStyle)], cap ? look.top : look.hair);
  if (look.beard) AddPart(model, parts.beard, look.hair);
  if (look.bottomStyle == Bottom::Skirt) AddPart(model, parts.skirt, look.bottom, kCloth);
  if (dress) AddPart(model, parts.dressSkirt, look.top, kCloth);
  if (look.badge) AddPart(model, parts.badge[male], Color::White());

  const bool trousers = look.bottomStyle == Bottom::Trousers;
  auto* rig = root.AddComponent<engine::CharacterRig>();
  rig->SetLimb(engine::Limb::Hips, &model);  // the whole body: it bobs, crouches and tips over at the feet
  for (float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    engine::GameObject& arm = Limb(model, left ? "UpperArmL" : "UpperArmR",
                                   {side * ShoulderSide(male), kShoulderHeight, 0}, parts.upperArm, look.top, true);
    // Mirrored by the sign, so each arm leans to its own side.
    arm.transform().SetLocalEulerAngles({0, 0, 6 * side});  // hanging a little away from the body
    engine::GameObject& forearm =
        Limb(arm, left ? "LowerArmL" : "LowerArmR", {0, -kUpperArm, 0}, parts.lowerArm,
             look.shortSleeves ? look.skin : look.top, !look.shortSleeves);
    AddPart(forearm, parts.hand, look.skin);
    // Trousers cover thigh and shin. Shorts and a skirt colour the thigh and leave the shin bare,
    // and under a dress both are bare.
    engine::GameObject& thigh =
        Limb(model, left ? "UpperLegL" : "UpperLegR", {side * kHipSide, kHipHeight, 0}, parts.upperLeg,
             dress ? look.skin : look.bottom, !dress);
    engine::GameObject& shin = Limb(thigh, left ? "LowerLegL" : "LowerLegR", {0, -kUpperLeg, 0}, parts.lowerLeg,
                                    trousers ? look.bottom : look.skin, trousers);
    AddPart(shin, parts.shoe, look.shoes);
    rig->SetLimb(left ? engine::Limb::UpperArmLeft : engine::Limb::UpperArmRight, &arm);
    rig->SetLimb(left ? engine::Limb::LowerArmLeft : engine::Limb::LowerArmRight, &forearm);
    rig->SetLimb(left ? engine::Limb::UpperLegLeft : engine::Limb::UpperLegRight, &thigh);
    rig->SetLimb(left ? engine::Limb::LowerLegLeft : engine::Limb::LowerLegRight, &shin);
  }
  // On the root, so that it stays on the ground when the model bobs or tips over; its size is the
  // same for every height.
  AddContactShadow(root, {0.75f, 0.65f});
}

Vec3 RightPalm() { return {0, -(kLowerArm + kPalm), 0}; }

// An object of its own, so that it can be switched without touching the body, and under the model,
// so that it follows the head's scale and movement. Its colours are in the mesh, hence the white
// material.
engine::GameObject& AddThiefDisguise(engine::GameObject& model) {
  engine::GameObject* disguise = engine::World::Current().CreateObject("Disguise", &model.transform());
  AddPart(*disguise, Meshes().disguise, Color::White());
  disguise->SetActive(false);
  return *disguise;
}

}  // namespace content
