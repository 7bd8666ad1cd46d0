/*
 * Builds one layout per stand type in code and hands the table out whole or by type. MakeStands
 * starts each entry from Base, adds racks and standing points through the small helpers and
 * appends the result. A static inside AllStandLayouts runs it once, on first use; StandLayoutOf
 * searches that same unchanging list, so its pointers stay good while the program runs. A type
 * that MakeStands does not append has no layout.
 */
#include "content/layout/StandLayout.h"

namespace content {

using engine::Vec3;
using game::ClotheDataType;
using game::ClotheWearType;

namespace {

// n hanger points along x at the given height and depth, centred.
std::vector<Vec3> Rail(int n, float length, float y, float z) {
  std::vector<Vec3> points;
  // Each point is the middle of one of n equal slots, so the outer ones keep half a slot from the
  // ends: n = 8 over 1.6 m gives slots of 0.2 and x from -0.7 to 0.7.
  for (int i = 0; i < n; ++i) points.push_back({-length * 0.5f + length * (i + 0.5f) / n, y, z});
  return points;
}

RackLayout HangingRack(int n, float length, float y, float z, float labelSide) {
  // The braces fill RackLayout in field order, so a field inserted there shifts these values.
  // labelSide is 1 or -1 and moves the label 5 cm off the rail: z = -0.15 with -1 gives -0.20.
  return {Rail(n, length, y, z), false, Vec3{0, 0.9f, z + labelSide * 0.05f}, {}, {}};
}

StandLayout Base(ClotheDataType type, Vec3 footprint, bool worker) {
  StandLayout s;
  s.type = type;
  s.footprint = footprint;
  s.interactableToWorker = worker;
  // Half the depth is added so that the near face stays 1.2 m away whatever the stand's size: a
  // depth of 0.6 puts the root at z = 1.5.
  s.inPlayerPosition = {0, -1.1f, 1.2f + footprint.z * 0.5f};
  return s;
}

// Customers stand in front of (and, for stands open on both sides, behind) the stand.
std::vector<Vec3> FrontBack(Vec3 footprint, bool back) {
  // Places are 0.6 m off the faces: a depth of 0.6 gives z = 0.9 and, with back set, -0.9.
  std::vector<Vec3> points{{0, 0, footprint.z * 0.5f + 0.6f}};
  if (back) points.push_back({0, 0, -footprint.z * 0.5f - 0.6f});
  return points;
}

StandLayout Mannequin(ClotheDataType type) {
  StandLayout s = Base(type, {0.6f, 1.85f, 0.6f}, true);
  // Each spot is a rack with a single point. The labels hang 0.35 m to either side so that the two
  // prices stay apart.
  s.racks = {
      {{{0, 1.35f, 0}}, false, Vec3{0.35f, 0.2f, 0.3f}, {}, MannequinSpotLayout{ClotheWearType::Top}},
      {{{0, 0.85f, 0}}, false, Vec3{-0.35f, 0.2f, 0.3f}, {}, MannequinSpotLayout{ClotheWearType::Bottom}}};
  s.standPoints = FrontBack(s.footprint, false);
  return s;
}

StandLayout Decor(ClotheDataType type, Vec3 footprint) { return Base(type, footprint, false); }

std::vector<StandLayout> MakeStands() {
  std::vector<StandLayout> all;

  StandLayout rack1 = Base(ClotheDataType::ClothesRack1, {1.8f, 1.6f, 0.6f}, true);
  rack1.racks = {HangingRack(8, 1.6f, 1.45f, 0.15f, 1), HangingRack(8, 1.6f, 1.45f, -0.15f, -1)};
  rack1.standPoints = FrontBack(rack1.footprint, true);
  all.push_back(rack1);

  StandLayout small = Base(ClotheDataType::SmallHangingRack, {1.0f, 1.5f, 0.5f}, true);
  small.racks = {HangingRack(6, 0.9f, 1.35f, 0, 1)};
  small.standPoints = FrontBack(small.footprint, false);
  all.push_back(small);

  // A round rack: four quarter rails, one per side.
  StandLayout round = Base(ClotheDataType::ClothesRack2, {1.4f, 1.5f, 1.4f}, true);
  for (int side = 0; side < 4; ++side) {
    RackLayout r;
    for (int i = 0; i < 5; ++i) {
      const float a = -0.4f + 0.2f * i;
      const Vec3 p{a, 1.35f, 0.55f};
      // Rotate the front rail by side * 90 degrees about y.
      const Vec3 q = side == 0   ? p
                     : side == 1 ? Vec3{p.z, p.y, -p.x}
                     : side == 2 ? Vec3{-p.x, p.y, -p.z}
                                 : Vec3{-p.z, p.y, p.x};
      r.points.push_back(q);
    }
    // Point 2 is the middle of the five, so the label is centred on its side; the factor 1.1 moves
    // it out from 0.55 to 0.605.
    r.label = Vec3{r.points[2].x * 1.1f, 0.9f, r.points[2].z * 1.1f};
    if (side % 2 == 1) r.hangYaw = 90;  // the side rails run along z
    round.racks.push_back(r);
  }
  // Same order as the sides above: +z, +x, -z, -x, each 0.6 m beyond the half width of 0.7.
  round.standPoints = {{0, 0, 1.3f}, {1.3f, 0, 0}, {0, 0, -1.3f}, {-1.3f, 0, 0}};
  all.push_back(round);

  StandLayout rack3 = Base(ClotheDataType::ClothesRack3, {2.2f, 1.7f, 0.6f}, true);
  rack3.racks = {HangingRack(10, 2.0f, 1.5f, 0.15f, 1), HangingRack(10, 2.0f, 1.5f, -0.15f, -1)};
  rack3.standPoints = FrontBack(rack3.footprint, true);
  all.push_back(rack3);

  // Against a wall: three rails one above the other, used from the front.
  StandLayout wall = Base(ClotheDataType::ClothesRack4, {2.0f, 2.2f, 0.5f}, true);
  for (float y : {0.8f, 1.4f, 2.0f})
    wall.racks.push_back({Rail(8, 1.8f, y, 0.1f), false, Vec3{0.95f, y - 0.15f, 0.25f}, {}, {}});
  wall.standPoints = FrontBack(wall.footprint, false);
  all.push_back(wall);

  // A table of folded piles.
  StandLayout folding = Base(ClotheDataType::FoldingRack, {1.6f, 0.9f, 0.9f}, true);
  for (int pile = 0; pile < 4; ++pile) {
    RackLayout r;
    const float x = -0.6f + 0.4f * pile;
    // Points go from the bottom of the pile to its top, 5 cm apart, from 0.82 to 1.07.
    for (int i = 0; i < 6; ++i) r.points.push_back({x, 0.82f + 0.05f * i, 0});
    r.foldClothe = true;
    r.label = Vec3{x, 0.75f, 0.46f};
    folding.racks.push_back(r);
  }
  folding.standPoints = FrontBack(folding.footprint, true);
  all.push_back(folding);

  all.push_back(Decor(ClotheDataType::DecorTable, {1.2f, 0.75f, 0.7f}));
  all.push_back(Decor(ClotheDataType::Decoration1, {0.5f, 1.2f, 0.5f}));
  all.push_back(Decor(ClotheDataType::DecorShelf2, {1.2f, 1.8f, 0.4f}));
  all.push_back(Decor(ClotheDataType::DecorPlant1, {0.5f, 1.1f, 0.5f}));
  all.push_back(Decor(ClotheDataType::DecorPlant2, {0.6f, 1.5f, 0.6f}));

  StandLayout fitting = Decor(ClotheDataType::FittingCubicle, {1.3f, 2.2f, 1.3f});
  fitting.fittingRoom = FittingRoomLayout{{0, 0, 1.2f}, {0, 0, 0}};
  all.push_back(fitting);

  for (ClotheDataType type :
       {ClotheDataType::FemaleMannequin1, ClotheDataType::FemaleMannequin2, ClotheDataType::MaleMannequin1,
        ClotheDataType::MaleMannequin2, ClotheDataType::MaleMannequin3})
    all.push_back(Mannequin(type));

  // Three shelves of shoe pairs, each showing a sample on its end.
  StandLayout shoes = Base(ClotheDataType::ShoeStall, {1.6f, 1.5f, 0.5f}, true);
  for (float y : {0.35f, 0.75f, 1.15f}) {
    // The rail ends at x = 0.5, so the sample at 0.7 takes the next free slot; the label sits 1 cm
    // before the front face.
    shoes.racks.push_back({Rail(6, 1.2f, y, 0), false, Vec3{0.7f, y - 0.1f, 0.26f}, Vec3{0.7f, y, 0}, {}});
    shoes.racks.back().tilt = 12;  // the pairs lean toward the customer
  }
  shoes.standPoints = FrontBack(shoes.footprint, false);
  all.push_back(shoes);
  return all;
}

}  // namespace

const std::vector<StandLayout>& AllStandLayouts() {
  static const std::vector<StandLayout> stands = MakeStands();
  return stands;
}

const StandLayout* StandLayoutOf(ClotheDataType type) {
  for (const StandLayout& s : AllStandLayouts())
    if (s.type == type) return &s;
  return nullptr;
}

}  // namespace content
