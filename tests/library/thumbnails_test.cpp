/*
 * Checks the pictures on the library's tiles through the running application, and the blur on a
 * small bitmap by itself. The journeys open categories, wait, and count how many pages of the
 * Santa category hold a picture, which shows when loading is held back, when pictures are dropped
 * and when they return.
 */
#include "drive/canvas_journey.h"
#include "library/thumbnails/coloringpage_fader.h"
#include "library/thumbnails/thumbnail_loader.h"
#include "platform/ui/image.h"
#include "support/library_test.h"

namespace tinsel {
namespace {

class ThumbnailsTest : public LibraryTest {
 protected:
  const Names santas = PageIdsOfCategory("Santa");

  int LoadedSantas() const {
    return std::ranges::count_if(santas, [](const std::string& id) { return !!Page(id)->Thumbnail(); });
  }
};

TEST_F(ThumbnailsTest, TheirWidthFollowsTheScreen) {
  for (const auto& [screen, width] : {std::pair{Vec2i{1080, 1920}, 700}, {{720, 1280}, 480}, {{480, 800}, 350}}) {
    driver.reset();
    options.engine.screen = screen;
    Start();
    EXPECT_EQ(Page(santas[0])->GetThumbnailImmediately(false)->texture->Size(), Vec2i(width));
    // Emptied so that the next round can't be answered by a picture made for this screen's width.
    SaveLoad::RemoveAllCachedThumbnails();
  }
}

TEST_F(ThumbnailsTest, ATouchHoldsTheLoaderBackExceptForCachedPicturesInView) {
  Start();
  Tap("NewColoring");
  Tap("Santa");
  driver->Wait(0.9);
  EXPECT_EQ(LoadedSantas(), 3);
  driver->Wait(2);
  EXPECT_GT(LoadedSantas(), 10);

  // The cache is what counts from now on.
  Restart([&] { data.Put(CacheFileOf(santas[5] + "_thumb"), data.Content(CacheFileOf(santas[0] + "_thumb"))); });
  Tap("NewColoring");
  Tap("Santa");
  driver->Wait(0.9);
  EXPECT_LE(LoadedSantas(), 10);
  EXPECT_TRUE(TileOf(santas[5]).Picture()->texture->Pixels() == TileOf(santas[0]).Picture()->texture->Pixels());
}

TEST_F(ThumbnailsTest, MemoryIsLimitedAndPicturesComeBackIntoView) {
  Start();
  Tap("NewColoring");
  for (const char* category : {"Santa", "XmasCards", "XmasTrees"}) {
    Tap(category);
    driver->Wait(7);
    driver->Back();
  }
  std::size_t bytes = 0;
  for (const ColoringPagePtr& page : Library().ColoringPagesIndex) {
    if (page->Thumbnail()) bytes += page->Thumbnail()->texture->Pixels().pixels.size();
  }
  EXPECT_LE(bytes, ThumbnailLoader::kMostBytesHeld);
  EXPECT_EQ(LoadedSantas(), 0);

  TapAll({"Santa"});
  EXPECT_TRUE(TileOf(santas.front()).thumbnail->GetTexture());
  driver->Reach(santas.back());
  EXPECT_TRUE(TileOf(santas.back()).thumbnail->GetTexture());
  EXPECT_FALSE(TileOf(santas.front()).thumbnail->GetTexture());
}

// The canvas shows no tiles, so only the pages that were in view as it opened keep their pictures.
TEST_F(ThumbnailsTest, APageThatOpensLetsGoOfThePicturesOutOfView) {
  Start();
  Tap("NewColoring");
  Tap("Santa");
  driver->Wait(7);
  const int inView = std::ranges::count_if(santas, [](const std::string& id) { return IsInView(*Page(id)); });
  // With no picture loaded outside the view, the last check would pass without anything having
  // been let go.
  ASSERT_GT(LoadedSantas(), inView);
  Tap(santas.front());
  WaitForCanvas(*driver);
  EXPECT_LE(LoadedSantas(), inView);
}

TEST(ColoringpageFader, SoftensTheStepsOfASlantingLine) {
  Bitmap line = Bitmap::Filled(8, 8, TextureFormat::RGBA32);
  for (int i = 0; i < 8; ++i) line.Set(i, i, {0, 0, 0, 255});
  const Bitmap blurred = ColoringpageFader::AddLightBlur(line);
  std::vector<int> row;
  for (int x = 0; x < 8; ++x) row.push_back(blurred.At(x, 3).a);
  // In row 3 the line's own pixel is x = 3 and keeps 255. Its neighbours at 2 and 4 touch the line
  // beside them and above or below, and get 100; the pixels at 1 and 5 touch none of it and stay
  // clear. The pixel at 1, 1 lies on the line too, yet must come out clear, so so near the border
  // the line itself is not carried over.
  EXPECT_THAT(row, testing::ElementsAre(0, 0, 100, 255, 100, 0, 0, 0));
  EXPECT_EQ(blurred.At(1, 1).a, 0);
}

}  // namespace
}  // namespace tinsel
