#pragma once
// Where everything of the shop stands: the one place for its positions. World coordinates
// (metres; y up, +z into the shop), unless a field says it is local to its parent.
//
//   street (customers walk along x at z = -6.5)   ->  forecourt with the truck's box point
//   front wall at z = 0 with the entrance at x = 0 ->  sales floor x -10..10, z 0..16
//   store room x 10..18 behind a door in the right wall; back wall moves out 6 m per section
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace content {

struct Pose {
  engine::Vec3 position;
  engine::Vec3 euler;  // degrees
};

// What a block of the building is: decides its collider, whether the navigation mesh walks on
// it or around it, and how it is drawn.
enum class BlockKind {
  Ground,   // walkable
  Wall,     // blocks, carves the navigation mesh
  Glass,    // a window pane: blocks like a wall, drawn see-through
  Ceiling,  // drawn only, overhead
  Model,    // drawn only: small parts of fixtures
  Fixture,  // fixed furniture (counter, desk, shelves): blocks and carves
};

struct Block {
  std::string name;
  engine::Vec3 center;
  engine::Vec3 size;
  engine::Color color;
  BlockKind kind;
};

struct DoorLayout {
  std::string name;
  Pose hinge;       // closed pose of the hinge
  float width = 0;  // the leaf runs from the hinge along local x by this much (sign: side)
  float height = 0;
  engine::Vec3 openRotationFront;  // local Euler, opened by a player standing in front (+z side)
  engine::Vec3 openRotationBack;
};

struct StockShelfLayout {
  Pose pose;        // front faces local +z
  Pose standPoint;  // where a restocker stands to take from the shelf
  static constexpr int kBoxesPerShelf = 12;
  static constexpr int kColumns = 4;
  // Local position of stock box i on the shelf (four columns, three levels).
  static engine::Vec3 BoxPoint(int i);
  static constexpr engine::Vec3 kSize{2.2f, 2.1f, 0.6f};
};

struct CounterLayout {
  Block body;
  // Closes the gap between the counter's back end and the wall: the way behind the counter is
  // at its front end only, where no queue place lies.
  Block backGate;
  // Runs from the counter's back end along the queue's counter side: no one can stand in the
  // corner beyond the counter's end, from where a queued customer would have to squeeze between
  // the counter and the queue to reach its place.
  Block queueRail;
  Pose touchTarget;             // tap target on the counter top
  Pose startPoint;              // where the player stands at the till
  engine::Vec3 startCameraRot;  // camera local Euler at the till
  Pose leavePoint;
  Pose frontPoint;  // customers walk here first: beside the queue, never on the till's side of place 0
  Pose cashierStandPoint;
  std::vector<Pose> customerStandPoints;          // queue places, 0 at the till
  std::vector<engine::Vec3> productsPlacePoints;  // 0-44 garments, 45-50 shoes
  static constexpr int kGarmentPlaces = 45;
  static constexpr int kShoePlaces = 6;
  Pose bag;  // the counter's bag; its bagPoint is local to it
  engine::Vec3 bagPoint;
  Pose cardPoint;
  Pose monitor;
  Pose changeSpawnPoint;              // where handed-back notes and coins appear
  engine::Vec3 cashCenter, cashArea;  // tray area for notes: centre and size
  engine::Vec3 coinCenter, coinArea;
};

struct TruckLayout {
  Pose parked;              // where it stops to unload
  engine::Vec3 arriveFrom;  // it drives in from here and away to leaveTo
  engine::Vec3 leaveTo;
  Pose boxPoint;            // unloaded boxes stand here in columns of four toward -x
  float deliverLength = 0;  // seconds of the "Deliver" animation
  float unloadAt = 0;       // the moment in it at which the boxes are thrown out
  engine::Vec3 size;
};

struct ShopLayout {
  // The street and the way in.
  Pose customerSpawn;  // also every customer's walk start
  Pose customerWalkEnd;
  Block shopTrigger;  // across the street walk at the entrance; hidden while closed
  std::vector<DoorLayout> doors;
  Pose openClosedSign;
  Pose shopLookPoint;  // waiting job candidates face it
  std::vector<Pose> workerSpawnPoints;
  std::vector<Pose> hiringSpots;  // one per candidate of a day
  // Where a hired worker waits for work: a cashier for the till, a restocker for clothes to shelve.
  std::vector<Pose> cashierWaitSpots;
  std::vector<Pose> restockerWaitSpots;

  // The building.
  std::vector<Block> blocks;  // ground, walls, windows, ceiling
  Pose backWallRoot;          // parent of the moving back wall; its local +z points into the shop
  Block backWall;             // local to backWallRoot
  float sectionStep = 0;      // back wall's local z per bought section
  int sectionCount = 0;       // sections the floor has room for

  // Sales floor.
  Pose playerSpawn;
  Pose storageContainer;  // parent of every placed stand
  Pose firstRack;         // the new game's rack of type 67, local to storageContainer
  CounterLayout counter;
  Block laptopDesk;
  Pose laptop;
  Pose growthSign;
  Pose trashCan;
  Pose mopHome;
  std::vector<Pose> dirtPatches;
  std::vector<engine::Vec3> ceilingLights;  // lamps, also over the sections still to be bought

  // Drawn only, nothing collides with it: the street's far side, trees, the shop's awning and
  // the skirting along the walls.
  std::vector<Block> scenery;

  // Store room.
  Block storeRoomDoorway;                      // the opening in the right wall (kept free)
  std::vector<StockShelfLayout> stockShelves;  // in the order the store room fills them

  TruckLayout truck;
};

const ShopLayout& Shop();

}  // namespace content
