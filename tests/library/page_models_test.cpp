/*
 * Checks page models and work names without going through the screens: when a page shows and
 * counts as new, and how the name of a work is made and taken apart again. The page cases turn on
 * the time since release; the name cases pass in the answer to whether a name is taken, so no
 * files are needed.
 */
#include <gmock/gmock.h>

#include "library/category_model.h"
#include "library/coloring_page_model.h"
#include "library/saving/work_names.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/scene_object.h"
#include "support/engine_test.h"

namespace tinsel {
namespace {

using namespace std::chrono_literals;
using enum ColoringPageTypes;
using Kind = ColoringPageCategoryType;

using PageModelTest = EngineTest;
using WorkNamesTest = EngineTest;

TEST_F(PageModelTest, APageShowsAndIsNewByItsCategoryAndRelease) {
  struct Case {
    Kind category;
    ColoringPageTypes type;
    std::optional<std::chrono::hours> age;
    bool isVisible, isNew;
  };
  // Normal content is new up to 120 hours after its release and a daily page up to 24. A release
  // still ahead, as with -1h, hides a normal page, but not a saved work or an own design.
  const Case cases[]{
      {Kind::NormalContent, CleanColoringPage, {}, true, false},
      {Kind::NormalContent, CleanColoringPage, 120h, true, true},
      {Kind::NormalContent, CleanColoringPage, 121h, true, false},
      {Kind::NormalContent, CleanColoringPage, -1h, false, true},
      {Kind::Daily, CleanColoringPage, {}, false, false},
      {Kind::Daily, CleanColoringPage, 24h, true, true},
      {Kind::Daily, CleanColoringPage, 25h, true, false},
      {Kind::New, CleanColoringPage, {}, false, false},
      {Kind::Saved, LoadedColoringPage, -1h, true, false},
      {Kind::OwnDesign, CleanLoadedMandala, -1h, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    CategoryModel category("any", c.category);
    ColoringPageModel page("page", &category, c.type);
    SceneObject& tile = SceneObject::Create("Tile");
    // Linked before the release time is set, so the tile has to follow a change that comes later.
    page.AddLinkedUIInstance(tile);
    if (c.age) page.SetReleaseTime(Time::Now() - *c.age);
    EXPECT_EQ(page.IsVisible(), c.isVisible);
    EXPECT_EQ(tile.ActiveSelf(), c.isVisible);
    EXPECT_EQ(page.IsNew(), c.isNew);
  }
}

TEST_F(WorkNamesTest, TheFirstSaveGivesANameAndAFolderThatLeadBackToThePage) {
  const std::string stamp = FormatDateTime(Time::Now(), "yy_MM_dd_HH_mm_ss");
  const auto nothingIsTaken = [](const std::string&) { return false; };
  const std::tuple<ColoringPageTypes, std::string, std::string> cases[]{
      {CleanColoringPage, "folio_12", "folio_12"},
      {CleanMysteryPage, "folio_12", "mystery/folio_12"},
      {CleanClearPage, "ClearColoring", "clear/coloring_"},
      {CleanLoadedMandala, "mandala_7", "coloredMandala/mandala_7"},
  };
  for (const auto& [type, name, beforeStamp] : cases) {
    ColoringPageModel page(name, nullptr, type);
    // The second save must keep the name of the first and not add another stamp.
    for (int save = 0; save < 2; ++save) SetSavingAndPageTypeSettings(page, nothingIsTaken);
    EXPECT_EQ(PathOf(page), beforeStamp + stamp);
    EXPECT_EQ(TypeOfWorkAt(PathOf(page)), page.ColoringPageType);
    EXPECT_EQ(WithoutSaveStamp(page.Name), type == CleanClearPage ? "coloring" : name);
  }
  // Five groups count as a stamp too, but the unbroken digits of a mandala's number do not.
  EXPECT_EQ(WithoutSaveStamp("abc03_05_14_07_09"), "abc");
  EXPECT_EQ(WithoutSaveStamp("mandala_123456789"), "mandala_123456789");

  ColoringPageModel unknown("page", nullptr, ColoringPageTypes{10});
  EXPECT_THROW(SetSavingAndPageTypeSettings(unknown, nothingIsTaken), std::out_of_range);
}

TEST_F(WorkNamesTest, ANewMandalaDrawsAgainWhileItsNameIsTaken) {
  Random::Seed(1);
  const std::string first = NewMandalaName([](const std::string&) { return false; });
  // The same seed draws the first name again, which now counts as taken, so the answer must come
  // from a later draw.
  Random::Seed(1);
  const std::string second = NewMandalaName([&](const std::string& name) { return name == first; });
  EXPECT_THAT(second, testing::AllOf(testing::MatchesRegex("mandala_[0-9]+"), testing::Ne(first)));
}

}  // namespace
}  // namespace tinsel
