#pragma once
// Prepared moments of the shop that a play script stages with `stage` (the busy shop is the
// benchmark's, in SimBench), for pictures of what a new game takes days to reach.
#include <string>

namespace engine {
class World;
}

namespace sim {

// A female and a male mannequin by the front of the sales floor, each dressed top and bottom
// from the catalogue. False (reason in error) when the scene lacks its spawner.
bool StageDressedMannequins(engine::World& world, float step, std::string& error);
// The day's dirt on the floor, as when the day's served customers reach the threshold. False
// (reason in error) when the shop has no dirt.
bool StageDirtyFloor(std::string& error);
// A delivery box of shirts with `items` left in it, let go over the trash can's mouth (no one
// can throw a box in today's game, and an emptied one goes at once). False (reason in error)
// without the can or the item spawner.
bool StageBoxOverTheTrashCan(engine::World& world, int items, std::string& error);
// A cashier and a restocker hired on the spot, as after their interviews, and a delivery of
// `boxes` boxes for the restocker to shelve. False (reason in error) without the workers manager.
bool StageWorkers(engine::World& world, int boxes, std::string& error);

}  // namespace sim
