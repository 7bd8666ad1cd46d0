#include "content/layout/ShopLayout.h"

#include <iterator>

namespace content {

using engine::Color;
using engine::Vec3;

namespace {

constexpr float kWallHeight = 3.5f;
constexpr float kWallThickness = 0.2f;
constexpr float kSillHeight = 0.8f;    // windows run from the sill...
constexpr float kLintelHeight = 2.6f;  // ...to the lintel; doors are as tall as the lintel
// The sales floor runs past the last section's back wall (16 + 3 x 6 m) to the far wall.
constexpr float kFloorEnd = 34.5f;

// A warm, light palette: walls and ceiling bounce the lamps' light, the floor reads as wood.
const Color kWallColor = Color::Hex(0xF4EBDD);
const Color kOuterWallColor = Color::Hex(0xE3C9A8);
const Color kGlassColor = Color::Hex(0xCFEAF5, 0.22f);
const Color kFloorColor = Color::Hex(0xCFA77A);
const Color kStoreRoomFloorColor = Color::Hex(0xA9A399);
const Color kCeilingColor = Color::Hex(0xFAF6EF);
const Color kSkirtingColor = Color::Hex(0x8A6A55);
const Color kPavingColor = Color::Hex(0xC2BBAE);
const Color kRoadColor = Color::Hex(0x54575C);

Block Box(std::string name, Vec3 min, Vec3 max, Color color, BlockKind kind) {
  return {std::move(name), (min + max) * 0.5f, max - min, color, kind};
}

// A wall along x at depth z from x0 to x1, with window openings [a, b] along it.
void WallAlongX(std::vector<Block>& out, const std::string& name, float z, float x0, float x1,
                std::vector<std::pair<float, float>> windows, Color color) {
  const float h = kWallThickness * 0.5f;
  float x = x0;
  int part = 0;
  for (auto [a, b] : windows) {
    out.push_back(Box(name + "_" + std::to_string(part++), {x, 0, z - h}, {a, kWallHeight, z + h}, color,
                      BlockKind::Wall));
    out.push_back(Box(name + "_Sill" + std::to_string(part), {a, 0, z - h}, {b, kSillHeight, z + h}, color,
                      BlockKind::Wall));
    out.push_back(Box(name + "_Lintel" + std::to_string(part), {a, kLintelHeight, z - h},
                      {b, kWallHeight, z + h}, color, BlockKind::Wall));
    out.push_back(Box(name + "_Window" + std::to_string(part), {a, kSillHeight, z - 0.03f},
                      {b, kLintelHeight, z + 0.03f}, kGlassColor, BlockKind::Glass));
    x = b;
  }
  out.push_back(Box(name + "_" + std::to_string(part), {x, 0, z - h}, {x1, kWallHeight, z + h}, color,
                    BlockKind::Wall));
}

// A wall along z at x from z0 to z1, with door openings [a, b] (full lintel height) along it.
void WallAlongZ(std::vector<Block>& out, const std::string& name, float x, float z0, float z1,
                std::vector<std::pair<float, float>> doorways, Color color) {
  const float h = kWallThickness * 0.5f;
  float z = z0;
  int part = 0;
  for (auto [a, b] : doorways) {
    out.push_back(Box(name + "_" + std::to_string(part++), {x - h, 0, z}, {x + h, kWallHeight, a}, color,
                      BlockKind::Wall));
    out.push_back(Box(name + "_Lintel" + std::to_string(part), {x - h, kLintelHeight, a},
                      {x + h, kWallHeight, b}, color, BlockKind::Wall));
    z = b;
  }
  out.push_back(Box(name + "_" + std::to_string(part), {x - h, 0, z}, {x + h, kWallHeight, z1}, color,
                    BlockKind::Wall));
}

// The far side of the street, trees and lamp posts on the near pavement, the awning over the
// shop windows and skirting boards inside. Deterministic: the buildings' sizes come from tables.
void AddScenery(std::vector<Block>& out) {
  const auto model = [&](std::string name, Vec3 min, Vec3 max, Color color) {
    out.push_back(Box(std::move(name), min, max, color, BlockKind::Model));
  };
  model("FarPavement", {-48, -0.1f, -19}, {48, 0.05f, -16}, kPavingColor);
  model("Backdrop", {-60, -0.12f, -70}, {60, -0.02f, -19}, Color::Hex(0x8FA872));  // ground to the horizon
  // Left edge, width and storeys of each building across the road; the gap is a small park
  // through which the sky shows from inside the shop.
  struct Building {
    float x, width;
    int floors;
    Color color;
  };
  static const Building kBuildings[] = {
      {-48, 10, 3, Color::Hex(0xE07A5F)}, {-38, 8, 2, Color::Hex(0xF2CC8F)},
      {-30, 8, 3, Color::Hex(0x81B29A)},  {-22, 4, 1, Color::Hex(0xB5838D)},
      {-8, 8, 2, Color::Hex(0xE9D8A6)},   {0, 7, 1, Color::Hex(0x94B9C7)},
      {7, 9, 3, Color::Hex(0xE07A5F)},    {16, 8, 2, Color::Hex(0x81B29A)},
      {24, 8, 1, Color::Hex(0xF2CC8F)},   {32, 8, 3, Color::Hex(0xB5838D)},
      {40, 8, 2, Color::Hex(0x94B9C7)},
  };
  const Color window = Color::Hex(0x3D4F66);
  constexpr float kFloorHeight = 3.2f, kFront = -20, kDepth = 9;
  for (size_t i = 0; i < std::size(kBuildings); ++i) {
    const Building& b = kBuildings[i];
    const float x = b.x, width = b.width, height = kFloorHeight * static_cast<float>(b.floors) + 0.6f;
    const std::string name = "Building_" + std::to_string(i);
    model(name, {x + 0.1f, 0, kFront - kDepth}, {x + width - 0.1f, height, kFront}, b.color);
    model(name + "_Roof", {x, height, kFront - kDepth}, {x + width, height + 0.3f, kFront + 0.2f},
          Color::Hex(0x6D5D57));
    // A ground-floor shop front, then rows of windows.
    model(name + "_Shopfront", {x + 1, 0.3f, kFront}, {x + width - 1, 2.6f, kFront + 0.08f}, window);
    for (int f = 1; f < b.floors; ++f)
      for (float wx = x + 1.2f; wx + 1.2f <= x + width - 0.8f; wx += 2.2f)
        model(name + "_Window", {wx, kFloorHeight * static_cast<float>(f) + 0.6f, kFront},
              {wx + 1.2f, kFloorHeight * static_cast<float>(f) + 2.2f, kFront + 0.08f}, window);
  }
  for (float tx : {-16.0f, -12.5f}) {
    model("ParkTreeTrunk", {tx - 0.15f, 0, -23.15f}, {tx + 0.15f, 2.4f, -22.85f}, Color::Hex(0x7A5236));
    model("ParkTreeCrown", {tx - 1.4f, 2.1f, -24.4f}, {tx + 1.4f, 4.4f, -21.6f}, Color::Hex(0x5E8C45));
  }
  for (float tx : {-36.0f, -24.0f, -13.0f, 13.0f, 24.0f, 36.0f}) {
    model("TreeTrunk", {tx - 0.15f, 0, -9.45f}, {tx + 0.15f, 2.2f, -9.15f}, Color::Hex(0x7A5236));
    model("TreeCrown", {tx - 1.1f, 1.9f, -10.4f}, {tx + 1.1f, 3.8f, -8.2f}, Color::Hex(0x6A994E));
    model("TreeTop", {tx - 0.7f, 3.8f, -10.0f}, {tx + 0.7f, 4.6f, -8.6f}, Color::Hex(0x7FB069));
  }
  for (float lx : {-30.0f, -18.0f, 18.0f, 30.0f}) {
    model("LampPost", {lx - 0.06f, 0, -9.6f}, {lx + 0.06f, 4.2f, -9.48f}, Color::Hex(0x37474F));
    model("LampHead", {lx - 0.3f, 4.1f, -9.8f}, {lx + 0.3f, 4.25f, -9.3f}, Color::Hex(0x37474F));
  }
  // Striped awnings over the two shop windows and the entrance.
  bool red = true;
  for (float ax = -8.75f; ax < 8.75f; ax += 0.5f, red = !red)
    model("Awning", {ax, 2.72f, -1.1f}, {ax + 0.5f, 2.84f, -0.1f},
          red ? Color::Hex(0xC8553D) : Color::Hex(0xF6EFE3));
  model("ShopSign", {-4.5f, 2.9f, -0.2f}, {4.5f, 3.4f, -0.1f}, Color::Hex(0x2A6F77));
  // Skirting along the inside of the walls (the moving back wall has its own).
  constexpr float kSkirting = 0.12f, kInset = kWallThickness * 0.5f;
  model("SkirtingLeft", {-10 + kInset, 0, 0}, {-10 + kInset + 0.03f, kSkirting, kFloorEnd}, kSkirtingColor);
  model("SkirtingRight", {10 - kInset - 0.03f, 0, 0}, {10 - kInset, kSkirting, 1.5f}, kSkirtingColor);
  model("SkirtingRight", {10 - kInset - 0.03f, 0, 3.5f}, {10 - kInset, kSkirting, kFloorEnd}, kSkirtingColor);
  model("SkirtingFrontLeft", {-10, 0, kInset}, {-1.5f, kSkirting, kInset + 0.03f}, kSkirtingColor);
  model("SkirtingFrontRight", {1.5f, 0, kInset}, {10, kSkirting, kInset + 0.03f}, kSkirtingColor);
}

CounterLayout MakeCounter() {
  CounterLayout c;
  // Runs along z left of the entrance; the player works from the wall side (-x), customers
  // queue on the floor side (+x) and the queue runs toward the back of the shop.
  c.body =
      Box("CheckoutCounter", {-7.4f, 0, 3.0f}, {-6.6f, 0.9f, 6.5f}, Color::Hex(0x9A6B47), BlockKind::Fixture);
  const float top = 0.92f;
  c.touchTarget = {{-7.0f, top, 4.8f}, {}};
  // Far enough back to see the whole counter top, from the bag to the shoes.
  c.startPoint = {{-9.0f, 0, 4.6f}, {0, 90, 0}};
  c.startCameraRot = {22, 0, 0};
  c.backGate = Box("CounterBackGate", {-10, 0, 6.4f}, {-7.4f, 1.0f, 6.5f}, Color::Hex(0x9A6B47),
                   BlockKind::Fixture);
  c.queueRail = Box("QueueRail", {-6.75f, 0, 6.4f}, {-6.65f, 0.95f, 11.0f}, Color::Hex(0x9A6B47), BlockKind::Fixture);
  // The player comes and goes by the counter's front end (z < 3), clear of the queue.
  c.leavePoint = {{-8.3f, 0, 2.0f}, {0, 90, 0}};
  // Beside the queue, level with its fourth place: a newcomer steps into its place from the side
  // and never has to pass the customer being served.
  c.frontPoint = {{-4.2f, 0, 7.2f}, {0, -90, 0}};
  c.cashierStandPoint = c.startPoint;
  // Close to the counter, so that no one fits between it and the queue: a way there would be one
  // the queue can shut behind whoever took it.
  for (int i = 0; i < 8; ++i) c.customerStandPoints.push_back({{-6.05f, 0, 4.6f + 0.85f * i}, {0, -90, 0}});
  // Garments in three layers of a grid five along the counter and three deep, the first ones
  // side by side along the front edge as the till sees them; shoes in a 2 x 3 grid at the end.
  for (int i = 0; i < CounterLayout::kGarmentPlaces; ++i) {
    const int along = i % 5, deep = (i / 5) % 3, layer = i / 15;
    c.productsPlacePoints.push_back({-7.25f + 0.25f * deep, top + 0.05f * layer, 4.25f + 0.32f * along});
  }
  for (int i = 0; i < CounterLayout::kShoePlaces; ++i)
    c.productsPlacePoints.push_back({-7.15f + 0.3f * (i % 2), top, 5.85f + 0.25f * (i / 2)});
  c.bag = {{-6.95f, top, 3.35f}, {0, 90, 0}};
  c.bagPoint = {0, 0.18f, 0};
  c.cardPoint = {{-6.8f, top + 0.01f, 3.8f}, {90, 90, 0}};
  c.monitor = {{-7.3f, top, 3.75f}, {0, 117, 0}};  // turned to the player at the till
  c.changeSpawnPoint = {{-7.3f, top + 0.1f, 3.55f}, {}};
  c.cashCenter = {-7.2f, top + 0.01f, 4.0f};
  c.cashArea = {0.25f, 0, 0.12f};
  c.coinCenter = {-6.85f, top + 0.01f, 4.0f};
  c.coinArea = {0.12f, 0, 0.1f};
  return c;
}

ShopLayout MakeShop() {
  ShopLayout s;
  s.customerSpawn = {{-42, 0, -6.5f}, {0, 90, 0}};
  s.customerWalkEnd = {{42, 0, -6.5f}, {0, 90, 0}};
  s.shopTrigger = Box("ShopTrigger", {-0.6f, 0, -9}, {0.6f, 2, -4}, Color::Clear(), BlockKind::Fixture);
  s.doors = {{"DoorLeft", {{-1.5f, 0, 0}, {}}, 1.5f, kLintelHeight, {0, 90, 0}, {0, -90, 0}},
             {"DoorRight", {{1.5f, 0, 0}, {}}, -1.5f, kLintelHeight, {0, -90, 0}, {0, 90, 0}}};
  s.openClosedSign = {{2.3f, 1.5f, 0.16f}, {0, 180, 0}};
  s.shopLookPoint = {{0, 1, 0}, {}};
  // Candidates come along the street from the right, the hiring spots' side, clear of the
  // delivery boxes left of the entrance.
  s.workerSpawnPoints = {{{42, 0, -8}, {0, -90, 0}}, {{42, 0, -7.2f}, {0, -90, 0}}};
  for (int i = 0; i < 6; ++i) s.hiringSpots.push_back({{3.5f + 1.4f * i, 0, -2.6f}, {}});
  // Inside the entrance: the cashier in sight of the till, the restocker by the store room door.
  s.cashierWaitSpots = {{{-5.5f, 0, 1.6f}, {0, -90, 0}}, {{-4.5f, 0, 2.4f}, {0, -90, 0}}};
  s.restockerWaitSpots = {{{6.6f, 0, 1.4f}, {0, 90, 0}}, {{5.8f, 0, 2.2f}, {0, 90, 0}}};

  auto& b = s.blocks;
  b.push_back(Box("Sidewalk", {-48, -0.1f, -10}, {48, 0, 0}, kPavingColor, BlockKind::Ground));
  b.push_back(Box("Road", {-48, -0.1f, -16}, {48, 0, -10}, kRoadColor, BlockKind::Ground));
  b.push_back(Box("SalesFloor", {-10, -0.1f, 0}, {10, 0, kFloorEnd}, kFloorColor, BlockKind::Ground));
  b.push_back(Box("StoreRoomFloor", {10, -0.1f, 0}, {18, 0, 16}, kStoreRoomFloorColor, BlockKind::Ground));
  // Front: the entrance between the two shop windows, the store room's plain wall beyond.
  WallAlongX(b, "FrontWallLeft", 0, -10, -1.5f, {{-8.5f, -3}}, kWallColor);
  WallAlongX(b, "FrontWallRight", 0, 1.5f, 18, {{3, 8.5f}}, kWallColor);
  b.push_back(Box("EntranceLintel", {-1.5f, kLintelHeight, -0.1f}, {1.5f, kWallHeight, 0.1f}, kWallColor,
                  BlockKind::Wall));
  WallAlongZ(b, "LeftWall", -10, 0, kFloorEnd, {}, kWallColor);
  WallAlongZ(b, "StoreRoomWall", 10, 0, kFloorEnd, {{1.5f, 3.5f}}, kWallColor);
  WallAlongZ(b, "StoreRoomOuterWall", 18, 0, 16, {}, kOuterWallColor);
  WallAlongX(b, "StoreRoomBackWall", 16, 10, 18, {}, kOuterWallColor);
  WallAlongX(b, "FarBackWall", kFloorEnd - 0.1f, -10, 10, {}, kOuterWallColor);
  b.push_back(Box("Ceiling", {-10, kWallHeight, 0}, {18, kWallHeight + 0.1f, kFloorEnd}, kCeilingColor,
                  BlockKind::Ceiling));

  s.backWallRoot = {{0, 0, 16}, {0, 180, 0}};
  s.backWall = {
      "BackWall", {0, kWallHeight * 0.5f, 0}, {20, kWallHeight, kWallThickness}, kWallColor, BlockKind::Wall};
  s.sectionStep = -6;
  s.sectionCount = 3;

  // By the right-hand shop window, looking across the floor: the sign, the left window, the first
  // delivery box through the glass doors, the counter and the starting rack all in view.
  s.playerSpawn = {{5.5f, 0, 2.5f}, {0, -97, 0}};
  s.storageContainer = {{33.554f, 0, 12.832f}, {}};
  // Rails facing the right-hand side of the shop, clear of the way from the door to the till.
  s.firstRack = {{-34.554f, 0, -7.832f}, {0, 90, 0}};
  s.counter = MakeCounter();
  s.laptopDesk =
      Box("LaptopDesk", {8.5f, 0, 4.8f}, {9.8f, 0.76f, 6.2f}, Color::Hex(0x8D6E63), BlockKind::Fixture);
  s.laptop = {{9.1f, 0.77f, 5.5f}, {0, -90, 0}};
  s.growthSign = {{-8.6f, 0, 14.6f}, {0, 90, 0}};
  s.trashCan = {{8.9f, 0, 1.0f}, {}};
  s.mopHome = {{8.2f, 0, 0.75f}, {0, 180, 0}};  // beside the trash can
  s.dirtPatches = {{{3, 0.01f, 3.5f}, {}},
                   {{-2.5f, 0.01f, 11}, {}},
                   {{5, 0.01f, 10}, {}},
                   {{0.5f, 0.01f, 14}, {}},
                   {{-8, 0.01f, 12.5f}, {}}};
  for (float x : {-6.0f, 0.0f, 6.0f})
    for (float z : {4.0f, 10.0f, 15.0f, 21.0f, 27.0f, 33.0f})
      s.ceilingLights.push_back({x, kWallHeight - 0.05f, z});
  for (float z : {4.0f, 10.0f, 15.0f}) s.ceilingLights.push_back({14, kWallHeight - 0.05f, z});
  AddScenery(s.scenery);

  s.storeRoomDoorway = Box("StoreRoomDoorway", {9.9f, 0, 1.5f}, {10.1f, kLintelHeight, 3.5f}, Color::Clear(),
                           BlockKind::Ground);
  // Two rows facing each other across the aisle, filled front to back.
  for (float z : {5.5f, 8.0f, 10.5f, 13.0f}) {
    s.stockShelves.push_back({{{17.55f, 0, z}, {0, -90, 0}}, {{16.3f, 0, z}, {0, 90, 0}}});
    s.stockShelves.push_back({{{10.45f, 0, z}, {0, 90, 0}}, {{11.7f, 0, z}, {0, -90, 0}}});
  }

  s.truck.parked = {{-4.5f, 0, -12.8f}, {0, 90, 0}};
  s.truck.arriveFrom = {-46, 0, -12.8f};
  s.truck.leaveTo = {46, 0, -12.8f};
  s.truck.boxPoint = {{-3.0f, 0.25f, -2.2f}, {}};
  s.truck.deliverLength = 6;
  s.truck.unloadAt = 3;
  s.truck.size = {5.5f, 2.6f, 2.2f};
  return s;
}

}  // namespace

Vec3 StockShelfLayout::BoxPoint(int i) {
  const int column = i % kColumns, level = i / kColumns;
  return {-0.8f + 0.533f * column, 0.12f + 0.68f * level, 0.05f};
}

const ShopLayout& Shop() {
  static const ShopLayout shop = MakeShop();
  return shop;
}

}  // namespace content
