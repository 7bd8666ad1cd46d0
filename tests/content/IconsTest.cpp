// The interface's icons as the content draws them.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "content/templates/Icons.h"

namespace {

TEST(Icons, EachIconIsASmoothShapeOfItsOwn) {
  // Holds alpha values only, so two icons that differ just in colour count as the same.
  std::set<std::vector<std::uint8_t>> seen;
  for (int i = 0; i < content::kIconCount; ++i) {
    const engine::Picture& p = *content::IconPicture(static_cast<content::Icon>(i));
    ASSERT_TRUE(p.IsValid()) << i;
    EXPECT_EQ(p.width, p.height) << i;
    int solid = 0, edge = 0;
    std::vector<std::uint8_t> alpha;
    // Each pixel takes four bytes with alpha last, at 3, 7, 11 and so on.
    for (size_t k = 3; k < p.rgba.size(); k += 4) {
      alpha.push_back(p.rgba[k]);
      solid += p.rgba[k] == 255;
      edge += p.rgba[k] > 0 && p.rgba[k] < 255;
    }
    const int pixels = p.width * p.height;
    // In a picture of 48 by 48, or 2304 pixels, more than 192 and fewer than 1728 must be fully
    // opaque.
    EXPECT_GT(solid, pixels / 12) << "icon " << i << " shows a shape";
    EXPECT_LT(solid, pixels * 3 / 4) << "icon " << i << " is not a filled square";
    EXPECT_GT(edge, p.width) << "icon " << i << " has smooth edges";
    EXPECT_TRUE(seen.insert(alpha).second) << "icon " << i << " looks like another";
  }
}

}  // namespace
