/*
 * Checks the pictures that the app loads as resources: colouring pages, fill patterns, filter
 * tables, stamps and the loose images of the interface. Load turns a missing picture into a failed
 * test, and ExpectDistinctPictures covers whole folders. Pages get a stricter comparison through
 * SketchOf, which reduces their lines to a coarse grid so that near copies are noticed too. Lists
 * of ids and names from the settings code are held against the folders, so a change to either side
 * shows up here.
 */
#include <bitset>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "canvas/fill/area_count.h"
#include "canvas/flood_fill_pattern_model.h"
#include "platform/storage/resources.h"
#include "startup/page_ids.h"
#include "startup/settings_theme.h"
#include "support/engine_test.h"

namespace tinsel {
namespace {

using ArtworkTest = EngineTest;

Bitmap Load(const std::string& path) {
  std::optional<Bitmap> picture = Resources::LoadBitmap(path);
  // The exception fails the running test and names the path, where reading the empty optional
  // would be undefined.
  if (!picture) throw std::runtime_error("No picture " + path);
  return std::move(*picture);
}

bool IsBlank(const Bitmap& picture) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Comparing with the first pixel makes any single colour blank, not just white or
      // transparent.
      if (picture.At(x, y) != picture.At(0, 0)) return false;
    }
  }
  return true;
}

/// Checks that there are enough pictures in a folder, none of them blank and no two the same.
void ExpectDistinctPictures(const std::string& folder, size_t atLeast, Resources::Depth depth = {}) {
  // Holds the raw pixels of the pictures seen so far, so two pictures count as the same only when
  // their bytes are identical.
  std::set<Bytes> seen;
  for (const std::string& path : Resources::List(folder, depth)) {
    const Bitmap picture = Load(path);
    EXPECT_FALSE(IsBlank(picture)) << path;
    EXPECT_TRUE(seen.insert(picture.pixels).second) << path;
  }
  // Counts distinct pictures, so a duplicate does not help to reach the minimum.
  EXPECT_GE(seen.size(), atLeast) << folder;
}

constexpr int kCells = 96, kCellSize = 8;
using Sketch = std::bitset<kCells * kCells>;

/// Where the lines run in the middle of a page, so that another border does not make it another page.
Sketch SketchOf(const Bitmap& page) {
  // The grid spans 96 * 8 = 768 pixels, which leaves a margin of 128 on each side of a 1024 page.
  constexpr int kMargin = (1024 - kCells * kCellSize) / 2;
  Sketch sketch;
  // Steps of 3 put two or three samples on each axis of an 8-pixel cell, so a cell is judged by 4
  // to 9 of its 64 pixels.
  for (int y = 0; y < kCells * kCellSize; y += 3) {
    for (int x = 0; x < kCells * kCellSize; x += 3) {
      // One opaque sample is enough to set a cell. The sample at x 21, y 9 falls in column 2 of
      // row 1 and sets bit 1 * 96 + 2 = 98.
      if (page.At(kMargin + x, kMargin + y).a > 150) sketch.set(y / kCellSize * kCells + x / kCellSize);
    }
  }
  return sketch;
}

TEST_F(ArtworkTest, EveryPageIsWorthColouringAndUnlikeTheOthers) {
  std::vector<std::string> ids = DailyPageIds();
  for (const LibraryPageId& page : LibraryPageIds()) ids.push_back(page.id);
  // Just the numbers are compared here. Load below fails for an id without a picture, and an id
  // listed twice fails as its own double, so together they show that folder and lists match.
  EXPECT_EQ(Resources::List("ColoringPages/1024").size(), ids.size());

  std::vector<Sketch> sketches;
  for (const std::string& id : ids) {
    const Bitmap page = Load("ColoringPages/1024/" + id);
    // Has to stop the test, because SketchOf reads fixed positions that a smaller page would not
    // have.
    ASSERT_EQ(Vec2i(page.width, page.height), Vec2i(1024, 1024)) << id;
    EXPECT_THAT(CountAreasOfPicture(page, false), testing::AllOf(testing::Ge(25), testing::Le(1500))) << id;

    const Sketch sketch = SketchOf(page);
    for (size_t other = 0; other < sketches.size(); ++other) {
      // Cells that both pages set, divided by cells that either sets: 300 out of 600 gives 0.5 and
      // passes. The 1.0 keeps the division from being done in integers. Two empty sketches give
      // NaN, which fails the comparison as well.
      const double shared = 1.0 * (sketch & sketches[other]).count() / (sketch | sketches[other]).count();
      EXPECT_LT(shared, 0.6) << id << " and " << ids[other];
    }
    sketches.push_back(sketch);
  }
}

TEST_F(ArtworkTest, PatternsTileWithoutASeamAndKeepAColoursBrightness) {
  // Starts past the enumerator of value 0 and ends at DDD_Stars; patterns with higher values are
  // not held to these rules.
  for (int type = 1; type <= static_cast<int>(FloodFillPatternType::DDD_Stars); ++type) {
    const std::string path = fmt::format("Patterns/{}", NameOf(static_cast<FloodFillPatternType>(type)));
    const Bitmap tile = Load(path);
    const int side = tile.width;
    ASSERT_EQ(tile.height, side) << path;
    // How much each column and row differs from the one before it; the first from the last.
    std::vector<int> columnSteps(side), rowSteps(side);
    double sum = 0;
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const int grey = tile.At(x, y).g;
        sum += grey;
        // Adding side - 1 before the modulo wraps column 0 round to the last one: with a side of
        // 256, x = 0 compares with 255. Entry 0 therefore measures the seam between two tiles.
        columnSteps[x] += std::abs(grey - tile.At((x + side - 1) % side, y).g);
        rowSteps[y] += std::abs(grey - tile.At(x, (y + side - 1) % side).g);
      }
    }
    // Half of 255, give or take 8, so that the pattern darkens about as much as it lightens.
    EXPECT_NEAR(sum / side / side, 127.5, 8) << path;
    for (const std::vector<int>& steps : {columnSteps, rowSteps}) {
      // The seam may be a little rougher than the roughest step inside the tile: if that is 1000,
      // the seam may reach 1200.
      EXPECT_LE(steps[0], 1.2 * *std::max_element(steps.begin() + 1, steps.end())) << path;
    }
  }
  ExpectDistinctPictures("Patterns", 34);
}

TEST_F(ArtworkTest, FiltersKeepBlackDarkAndWhiteLight) {
  for (const std::string& path : Resources::List("Effects/LUTs")) {
    const Bitmap table = Load(path);
    ASSERT_EQ(Vec2i(table.width, table.height), Vec2i(1024, 32)) << path;
    // The corners stand for the darkest and the lightest entry of the strip; a filter may tint
    // them but not bring them close together.
    EXPECT_LT(table.At(0, 0).g, 70) << path;
    EXPECT_GT(table.At(1023, 31).g, 200) << path;
  }
}

TEST_F(ArtworkTest, EverySetOfPicturesIsComplete) {
  ExpectDistinctPictures("Gradients", 4);
  ExpectDistinctPictures("LineTextures", 8);
  ExpectDistinctPictures("Effects", 10);
  ExpectDistinctPictures("Effects/LUTs", 10);
  ExpectDistinctPictures("Frames", 30, Resources::Depth::WithSubfolders);
  ExpectDistinctPictures("Stampsheet", 90, Resources::Depth::WithSubfolders);
  EXPECT_EQ(Resources::List("LinecapTextures").size(), 8u);

  std::vector<std::string> paths = {"Images/app_icon",
                                    "Images/vignette",
                                    "Images/Tutorial/hand",
                                    "Images/GUI/loading",
                                    "Images/GUI/my_design",
                                    fmt::format("Images/GUI/{}", SettingsTheme::Index_Background_Filename),
                                    fmt::format("Images/Notifications/{}", SettingsTheme::LargeNotificationIcon)};
  // Both value() and at() throw, so a missing text or key fails the test instead of leaving no
  // icons to check.
  const auto edition = nlohmann::json::parse(Resources::LoadText("edition").value());
  for (const auto& app : edition.at("ourApps")) paths.push_back("OtherAppIcons/iconsheet/" + app.get<std::string>());
  for (const std::string& path : paths) EXPECT_FALSE(IsBlank(Load(path))) << path;
}

TEST_F(ArtworkTest, EveryStampThatAScenarioNamesIsDrawn) {
  std::vector<std::string> drawn;
  for (const std::string& path : Resources::List("Stampsheet", Resources::Depth::WithSubfolders)) {
    // Keeps what follows the last slash. Without a slash, rfind gives npos, and adding 1 wraps to
    // 0, which keeps the whole path.
    drawn.push_back(path.substr(path.rfind('/') + 1));
  }
  for (const auto& [scenario, stamps] : SettingsTheme::IndividualStampSequenceScenarios()) {
    // Drawn stamps that no scenario names are allowed; the reverse is not.
    EXPECT_THAT(drawn, testing::IsSupersetOf(stamps)) << scenario;
  }
}

}  // namespace
}  // namespace tinsel
