/*
 * Checks the path from rendered pixels to a PNG on disk, first piece by piece on small hand-made
 * images and then through a real run of the game loop. The piecewise tests cover flipping rows,
 * writing a file that stb_image reads back, refusing what can't be written, and telling a blank
 * frame from a drawn one. The last test builds the demo scene, lets the loop save its own picture,
 * and judges size, colours and orientation from the decoded file.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "frontend/GameLoop.h"
#include "frontend/RenderDemo.h"
#include "frontend/platform/Screenshot.h"
#include "tests/support/ExpectLog.h"
#include "tests/support/TestWorld.h"

namespace frontend {
namespace {

// The seed is the same for every caller within a run, so each test passes its own name to get its
// own file.
std::filesystem::path TempFile(const char* name) {
  return std::filesystem::temp_directory_path() /
         (std::string(name) + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
          ".png");
}

TEST(FlipRowsTest, ReversesRowOrderOnly) {
  for (int height : {1, 2, 3, 4}) {
    std::vector<std::uint8_t> pixels;
    // Each byte encodes its place: row 2, byte 5 holds 2 * 16 + 5 = 37, so a swap inside a row
    // would show as clearly as a wrong row.
    for (int row = 0; row < height; ++row)
      for (int k = 0; k < 2 * 4; ++k) pixels.push_back(static_cast<std::uint8_t>(row * 16 + k));
    std::vector<std::uint8_t> flipped = pixels;
    FlipRows(flipped, 2, height, 4);
    for (int row = 0; row < height; ++row)
      for (int k = 0; k < 8; ++k)
        EXPECT_EQ(flipped[static_cast<size_t>(row * 8 + k)],
                  pixels[static_cast<size_t>((height - 1 - row) * 8 + k)]);
  }
}

TEST(WritePngTest, RoundTripsThroughAFile) {
  Image image{3, 2, {}};
  for (int i = 0; i < 3 * 2; ++i) image.rgba.insert(image.rgba.end(), {std::uint8_t(i * 40), 7, 200, 255});
  const auto path = TempFile("roundtrip");
  ASSERT_TRUE(WritePng(path.string(), image));
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb_image return RGBA whatever the file stores, so the buffer compares byte
  // for byte with image.rgba.
  std::uint8_t* read = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  EXPECT_TRUE(std::equal(image.rgba.begin(), image.rgba.end(), read));
  stbi_image_free(read);
  std::filesystem::remove(path);
}

TEST(WritePngTest, RefusesEmptyImagesAndBadPaths) {
  testing_support::ExpectLog empty("not written: the image is empty");
  testing_support::ExpectLog badPath("/nonexistent-folder/shot.png could not be written");
  EXPECT_FALSE(WritePng(TempFile("empty").string(), Image{}));
  Image image{1, 1, {1, 2, 3, 4}};
  EXPECT_FALSE(WritePng("/nonexistent-folder/shot.png", image));
}

TEST(LooksBlankTest, TellsAClearedFrameFromADrawnOne) {
  Image image{10, 10, {}};
  for (int i = 0; i < 100; ++i) image.rgba.insert(image.rgba.end(), {30, 40, 50, 255});
  EXPECT_TRUE(LooksBlank(image));
  image.rgba[4 * 57] = 200;  // one stray pixel is still a blank frame
  EXPECT_TRUE(LooksBlank(image));
  // Sets the green byte of column 3 in each row: for i = 2 that is pixel 23, byte 93. With the
  // stray pixel, 11 of 100 now differ.
  for (int i = 0; i < 10; ++i) image.rgba[static_cast<size_t>(4 * (i * 10 + 3) + 1)] = 220;  // a line drawn
  EXPECT_FALSE(LooksBlank(image));
  EXPECT_TRUE(LooksBlank(Image{}));
}

// The whole window path: open offscreen, run the showroom scene for a few frames, write the PNG.
class ScreenshotRun : public testing_support::TestWorld {};

TEST_F(ScreenshotRun, WritesWhatTheWindowShows) {
  // The 0 keeps a driver already set in the environment. This must come before RunGameLoop, which
  // opens the window.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  BuildRenderDemo(world(), 3);
  LoopOptions options;
  options.window.width = 200, options.window.height = 120, options.window.vsync = false;
  options.screenshotPath = TempFile("window").string();
  options.frames = 2;
  ASSERT_EQ(RunGameLoop(world(), options), 0);
  int w = 0, h = 0, channels = 0;
  std::uint8_t* read = stbi_load(options.screenshotPath.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 120);
  // The sky is at the top of the picture and the floor at the bottom: rows are not upside down.
  const auto at = [&](int x, int y) {
    return read + (static_cast<size_t>(y) * 200 + static_cast<size_t>(x)) * 4;
  };
  const std::uint8_t* sky = at(100, 1);
  const std::uint8_t* floor = at(100, 118);
  EXPECT_GT(sky[2], sky[0] + 20) << "the top row is blue sky";
  EXPECT_GT(floor[0], floor[2]) << "the bottom row is the warm floor";
  stbi_image_free(read);
  std::filesystem::remove(options.screenshotPath);
}

}  // namespace
}  // namespace frontend
