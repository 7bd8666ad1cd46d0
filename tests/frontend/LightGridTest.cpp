// Which lamps the lit shader is given for a box of space: by reach and brightness, capped, in a
// deterministic order; and the grid of such lists the renderer keeps for the scene's lamps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/render/Light.h"
#include "frontend/render/LightGrid.h"
#include "frontend/render/PointLights.h"
#include "frontend/render/Shaders.h"
#include "frontend/render/ViewMath.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Bounds;
using engine::Quat;
using engine::Vec3;
using frontend::kLightsPerCell;
using frontend::LightGrid;
using frontend::PointLight;

// The brightness goes into the three colour channels and alpha stays 1, so two lamps of equal
// range and distance differ only in colour.
PointLight Lamp(Vec3 at, float range, float brightness = 1) {
  return {at, range, {brightness, brightness, brightness, 1}};
}

// SelectLights returns how many lights reach the box, which can exceed the room in `out`. The list
// is therefore cut at the smaller of that count and the cap: with 6 reaching and a cap of 3, three
// indices come back and `reaching` stays 6. Widening to int also makes gtest print numbers instead
// of characters.
std::vector<int> Selected(const Bounds& box, const std::vector<PointLight>& lights, size_t cap,
                          size_t& reaching) {
  std::vector<std::uint8_t> out(cap);
  reaching = frontend::SelectLights(box, lights, out);
  return {out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(reaching, cap))};
}

// The array is left uninitialised, so only the first n entries, those LightsAt reports, may be
// read.
std::vector<int> ListAt(const LightGrid& grid, Vec3 p) {
  std::array<std::uint8_t, kLightsPerCell> out;
  const size_t n = grid.LightsAt(p, out);
  return {out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n)};
}

// Distance is measured to the nearest point of the box, not to its centre, and a light must be
// strictly closer than its range. For the unit box a lamp at x = 3.5 is 2.5 away and one at x = 3
// is exactly 2 away, so neither counts with a range of 2.
TEST(SelectLights, ListsTheLightsReachingTheBoxBrightestFirst) {
  const Bounds box{{0, 0, 0}, {1, 1, 1}};
  const float nan = std::nanf("");
  struct Case {
    const char* name;
    std::vector<PointLight> lights;
    size_t cap;
    std::vector<int> listed;
    size_t reaching;
  };
  // The expected lists hold indices into each case's lights. In the capped case the lamps stand 6,
  // 5, 4, 3, 2 and 1 from the box, so the last is the brightest and 5, 4, 3 survive, while the
  // reaching count still reports all six. Zero, negative and NaN ranges, and a NaN position, must
  // drop out without disturbing the index of the good lamp after them.
  const Case cases[] = {
      {"beyond reach, and exactly at it", {Lamp({3.5f, 0.5f, 0.5f}, 2), Lamp({3, 0.5f, 0.5f}, 2)}, 8, {}, 0},
      {"inside the box with a small range", {Lamp({0.5f, 0.5f, 0.5f}, 0.1f)}, 8, {0}, 1},
      {"nearer first", {Lamp({4, 0.5f, 0.5f}, 5), Lamp({2, 0.5f, 0.5f}, 5)}, 8, {1, 0}, 2},
      {"brighter first at the same distance",
       {Lamp({2, 0.5f, 0.5f}, 5), Lamp({-1, 0.5f, 0.5f}, 5, 3)},
       8,
       {1, 0},
       2},
      {"equal ones in the scene's order",
       {Lamp({2, 0.5f, 0.5f}, 5), Lamp({-1, 0.5f, 0.5f}, 5), Lamp({0.5f, 0.5f, 2}, 5),
        Lamp({0.5f, -1, 0.5f}, 5)},
       8,
       {0, 1, 2, 3},
       4},
      {"capped to the brightest",
       {Lamp({7, 0, 0}, 10), Lamp({6, 0, 0}, 10), Lamp({5, 0, 0}, 10), Lamp({4, 0, 0}, 10),
        Lamp({3, 0, 0}, 10), Lamp({2, 0, 0}, 10)},
       3,
       {5, 4, 3},
       6},
      {"no range or not a number",
       {Lamp({0.5f, 0.5f, 0.5f}, 0), Lamp({0.5f, 0.5f, 0.5f}, -2), Lamp({0.5f, 0.5f, 0.5f}, nan),
        Lamp({nan, 0.5f, 0.5f}, 5), Lamp({0.5f, 0.5f, 0.5f}, 1)},
       8,
       {4},
       1},
  };
  for (const Case& c : cases) {
    size_t reaching = 0;
    // Selected fills `reaching` as it runs, so this check has to come before the one on the count.
    EXPECT_EQ(Selected(box, c.lights, c.cap, reaching), c.listed) << c.name;
    EXPECT_EQ(reaching, c.reaching) << c.name;
  }
}

// Lamps laid out like the shop's: 6 m apart under a 3.5 m ceiling, reaching 7.5 m.
std::vector<PointLight> CeilingLamps() {
  std::vector<PointLight> lamps;
  // z varies fastest, so index 0 is (-6, 4), index 1 is (-6, 10) and index 3 is (0, 4).
  for (float x : {-6.0f, 0.0f, 6.0f})
    for (float z : {4.0f, 10.0f, 16.0f}) lamps.push_back(Lamp({x, 3.45f, z}, 7.5f, 0.3f));
  return lamps;
}

// The check runs one way only: a cell may list a lamp that misses the sampled point, but leaving
// out one that reaches it would darken a pixel.
TEST(LightGrid, EveryPointALampReachesListsIt) {
  const std::vector<PointLight> lamps = CeilingLamps();
  LightGrid grid;
  grid.Build(lamps);
  // A crowded cell may rightly drop a lamp, which would make the search below fail for a valid
  // grid.
  ASSERT_EQ(grid.crowdedCells(), 0);
  int checked = 0;
  // The bounds cover the lamps' reach almost entirely: x to 6 + 7.5 = 13.5 on either side, z from
  // 4 - 7.5 = -3.5 to 16 + 7.5 = 23.5. The uneven steps keep the samples from repeating one
  // position within the cells.
  for (float x = -14; x <= 14; x += 0.37f)
    for (float y = -4; y <= 11; y += 0.61f)
      for (float z = -4; z <= 24; z += 0.43f) {
        const Vec3 p{x, y, z};
        const std::vector<int> listed = ListAt(grid, p);
        for (size_t i = 0; i < lamps.size(); ++i)
          if ((lamps[i].position - p).SqrLength() < lamps[i].range * lamps[i].range) {
            ++checked;
            EXPECT_NE(std::find(listed.begin(), listed.end(), static_cast<int>(i)), listed.end())
                << "lamp " << i << " at " << p.x << ", " << p.y << ", " << p.z;
          }
      }
  // Without a minimum count, the loops could pass by never meeting a point within reach.
  EXPECT_GT(checked, 10000);
  EXPECT_TRUE(ListAt(grid, {0, 3.45f, 40}).empty()) << "beyond every lamp";
  EXPECT_TRUE(ListAt(grid, {std::nanf(""), 0, 0}).empty());
}

// Twelve lamps about 30 degrees apart on a circle of radius 2, each reaching 5, all cover the
// middle, which is more than one cell lists. Lamp 7 is twice as bright as the rest, so it must
// survive the cut and come first, although it is neither first nor last in the scene.
TEST(LightGrid, ACrowdedCellKeepsTheBrightestLamps) {
  std::vector<PointLight> lamps;
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * 0.5236f;
    lamps.push_back(Lamp({2 * std::cos(a), 0, 2 * std::sin(a)}, 5, i == 7 ? 2.0f : 1.0f));
  }
  LightGrid grid;
  grid.Build(lamps);
  EXPECT_GT(grid.crowdedCells(), 0);
  const std::vector<int> listed = ListAt(grid, {0.01f, 0.01f, 0.01f});
  ASSERT_EQ(listed.size(), kLightsPerCell);
  EXPECT_EQ(listed.front(), 7);
}

// The grid must stay bounded whatever area the lamps span. The two distant lamps stretch it over
// about 2004 m, so with at most 128 cells on an axis a cell there has to be at least 15 m wide.
TEST(LightGrid, StaysSmallForAnyLayout) {
  struct Case {
    const char* name;
    std::vector<PointLight> lamps;
    bool empty;
  };
  const Case cases[] = {
      {"no lamps", {}, true},
      {"only lamps that light nothing", {Lamp({0, 0, 0}, 0), Lamp({std::nanf(""), 0, 0}, 3)}, true},
      {"far apart", {Lamp({-1000, 0, 0}, 2), Lamp({1000, 0, 0}, 2)}, false},
      {"a huge reach", {Lamp({5, 5, 5}, 1e6f)}, false},
  };
  for (const Case& c : cases) {
    LightGrid grid;
    grid.Build(c.lamps);
    const auto& size = grid.size();
    const size_t cells =
        static_cast<size_t>(size[0]) * static_cast<size_t>(size[1]) * static_cast<size_t>(size[2]);
    EXPECT_LE(cells, 40000u) << c.name;
    for (int axis = 0; axis < 3; ++axis) EXPECT_LE(size[axis], 128) << c.name;
    // Light indices are packed one byte each, four to a word, so a cell takes kLightsPerCell / 4
    // words.
    EXPECT_EQ(grid.words().size(), cells * kLightsPerCell / 4) << c.name;
    EXPECT_EQ(cells == 0, c.empty) << c.name;
    // Coarse cells must still find each working lamp at its own position, and list no other. Lamps
    // without a range or a finite x are skipped, since they belong in no list.
    for (size_t i = 0; i < c.lamps.size(); ++i) {
      if (c.lamps[i].range > 0 && std::isfinite(c.lamps[i].position.x)) {
        EXPECT_EQ(ListAt(grid, c.lamps[i].position), std::vector<int>{static_cast<int>(i)}) << c.name;
      }
    }
  }
}

// The fixture has the same name as the function it tests, so the call inside Gather must stay
// qualified with its namespace.
class GatherPointLights : public testing_support::TestWorld {
 protected:
  engine::Light* AddLamp(Vec3 at, float range) {
    engine::GameObject* go = engine::NewObject("Lamp");
    go->transform().SetPosition(at);
    auto* light = go->AddComponent<engine::Light>();
    light->type = engine::Light::Type::Point;
    light->range = range;
    return light;
  }
  // Culls with a 16:9 view reaching from 0.1 to 200, so lamps tens of metres ahead are not lost to
  // the far plane.
  std::vector<PointLight> Gather(Vec3 eye, Quat rotation) {
    const frontend::Frustum frustum(frontend::Perspective(60, 16.0f / 9, 0.1f, 200) *
                                    frontend::ViewMatrix(eye, rotation));
    std::vector<PointLight> out;
    frontend::GatherPointLights(engine::RenderScene::Of(world()), eye, frustum, scratch_, out);
    return out;
  }

 private:
  std::vector<std::pair<float, size_t>> scratch_;
};

// With more lamps than the shader's table, the nearest ones in view; lamps behind the camera
// light nothing it sees, however near. The chosen keep the scene's order.
TEST_F(GatherPointLights, TakesTheNearestLampsInViewWhenThereAreTooMany) {
  constexpr int kInFront = 40;
  for (int i = kInFront; i >= 1; --i) AddLamp({0, 0, static_cast<float>(i)}, 0.5f);  // far ones first
  // At z from -2 to -6 with a reach of 0.5, these lamps' spheres stay wholly behind the camera.
  // They are nearer than most lamps in front, so choosing by distance alone would take them.
  for (int i = 0; i < 5; ++i) AddLamp({0, 0, -2.0f - static_cast<float>(i)}, 0.5f);
  // It would be the nearest lamp in view, so if zero intensity were not filtered it would take a
  // place in the table.
  AddLamp({0, 0, 0.5f}, 1)->intensity = 0;  // switched off
  const std::vector<PointLight> table = Gather({0, 0, 0}, Quat::Identity());
  ASSERT_EQ(table.size(), static_cast<size_t>(frontend::shaders::kMaxPointLights));
  // Lamps were added from z = 40 down to 1, so the chosen ones keep falling z: the first entry's z
  // equals the table's size and the last one's is 1.
  for (size_t i = 0; i < table.size(); ++i)
    EXPECT_EQ(table[i].position.z, static_cast<float>(table.size() - i)) << i;
}

// Every lamp of the shop goes to the shader, and no spot of the shop is reached by more lamps
// than its cell lists: the lamps light it exactly as if each pixel summed all of them.
TEST_F(GatherPointLights, TheShopsLampsAllFitTheirCells) {
  std::string error;
  ASSERT_TRUE(content::RegisterAll({}, error)) << error;
  world().LoadScene("Gameplay");
  StepFrames(2);
  size_t lamps = 0;
  for (const engine::Light* l : engine::RenderScene::Of(world()).lights.items())
    lamps += l->type == engine::Light::Type::Point;
  // With no more lamps than a cell can list, the crowding check at the end could not fail.
  ASSERT_GT(lamps, kLightsPerCell);
  const std::vector<PointLight> table = Gather({0, 1.6f, 2.5f}, Quat::Euler(0, -100, 0));
  // Equal counts mean that neither the view nor the table's limit dropped a lamp, so the grid
  // below is built from the full set.
  EXPECT_EQ(table.size(), lamps);
  LightGrid grid;
  grid.Build(table);
  EXPECT_EQ(grid.crowdedCells(), 0);
}

}  // namespace
