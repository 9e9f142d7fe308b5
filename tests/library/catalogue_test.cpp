/*
 * Drives the app through its catalogue and checks which categories and pages are listed, in what
 * order, and when pages come out. The tests on LibraryTest first set up files, settings or the
 * time, then call Start and compare what the screen shows, so whatever a start reads must be in
 * place before it. Restart shows what outlives a run. The last two tests call the ordering and
 * batch code directly, without starting the app.
 */
#include "library/catalogue/catalogue_order.h"
#include "library/catalogue/releases.h"
#include "platform/storage/preferences.h"
#include "startup/remote_settings.h"
#include "support/library_test.h"

namespace tinsel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// In seconds, as the clock's Advance takes them.
constexpr double kDay = 24 * 3600;

using CatalogueTest = LibraryTest;

TEST_F(CatalogueTest, TheFirstStartListsEveryPageWithTodaysInFront) {
  Start();
  const Names categories{"Daily",     "Popular",        "Santa",           "XmasCards",   "XmasTrees", "XmasPresents",
                         "XmasStory", "XmasDecoration", "XmasDecoration2", "XmasDoodles", "NewYear"};
  ASSERT_EQ(Overview(), categories);

  Tap("NewColoring");
  // Skips Daily and Popular, whose grids don't simply follow a category's page list: Daily grows
  // day by day, and Popular is compared with its own list below.
  for (const std::string& category : Names(categories.begin() + 2, categories.end())) {
    Tap(category);
    EXPECT_EQ(OpenGrid(), PageIdsOfCategory(category));
    driver->Back();
  }
  TapAll({"Popular"});
  EXPECT_THAT(OpenGrid(), testing::UnorderedElementsAreArray(PopularPageIds()));
}

TEST_F(CatalogueTest, RemoteSettingsOrderAndHideUntilTheLibraryHasBeenSeen) {
  ConfigureRemote(R"({"categorySequenceScenario": 2, "coloringPagesInCatetorySequenceScenario": 3,
                      "disable_PopularCategory": true, "disable_DailyPagesCategory": true})");
  Start();
  // Daily and Popular are missing because the settings above disable both.
  const Names ordered{"XmasTrees", "XmasDecoration", "XmasDecoration2", "XmasPresents", "Santa",
                      "XmasStory", "XmasDoodles",    "NewYear",         "XmasCards"};
  EXPECT_EQ(Overview(), ordered);
  for (const auto& [id, name] : LeadingPageIds(3)) {
    const CategoryModel* category = Library().GetCategoryByName(name);
    EXPECT_EQ(Library().FirstVisiblePageOf(category)->Name, id);
    EXPECT_EQ(category->ThumbColoringPage, Page(id));
  }

  // This visit is what freezes the order: the scenario that arrives afterwards must not move tiles
  // the user has already seen.
  TapAll({"NewColoring", "Back"});
  RemoteSettings::Settings().categorySequenceScenario = 3;
  RemoteSettings::OnRemoteSettingsRetrieved(false);
  EXPECT_EQ(Overview(), ordered);
}

TEST_F(CatalogueTest, OneDailyPageComesOutOnEachDayOfUse) {
  // Daily pages come out from the end of the list, so daily[0] is its last id.
  const Names daily(DailyPageIds().rbegin(), DailyPageIds().rend());
  now = MakeDateTime(2026, 3, 5, 18);
  Start();
  // A second start on the same day must not bring out a second page.
  Restart();
  TapAll({"NewColoring", "Daily"});
  EXPECT_THAT(OpenGrid(), ElementsAre(daily[0]));
  EXPECT_EQ(TileOf(daily[0]).GetTransform().FindChild("Label")->Object().Get<Label>()->Text(), "5 March 2026");

  driver->Pause();
  // Half a day is enough: 18:00 on 5 March becomes 06:00 on 6 March, and the calendar day counts,
  // not 24 hours of use.
  driver->GetClock().Advance(kDay / 2);
  driver->Resume();
  driver->Wait(2);
  EXPECT_THAT(OpenGrid(), ElementsAre(daily[1], daily[0]));
  EXPECT_TRUE(TileOf(daily[1]).newBadge->ActiveSelf());
  EXPECT_FALSE(TileOf(daily[0]).newBadge->ActiveSelf());
  EXPECT_TRUE(TileOf(daily[1]).Picture());

  // Three days pass unused, up to 9 March, yet one page comes out, not three.
  Restart([&] { driver->GetClock().Advance(3 * kDay); });
  TapAll({"NewColoring", "Daily"});
  EXPECT_THAT(OpenGrid(), ElementsAre(daily[2], daily[1], daily[0]));

  // A day that can't be read becomes today, and that page is then today's.
  Preferences::SetString("Daily_Date_" + daily[0], "soon");
  // On 10 March daily[0] takes the unreadable date's place as today's page, so it moves to the
  // front and no daily[3] comes out.
  Restart([&] { driver->GetClock().Advance(kDay); });
  EXPECT_EQ(Preferences::GetString("Daily_Date_" + daily[0]), "2026-03-10");
  TapAll({"NewColoring", "Daily"});
  EXPECT_THAT(OpenGrid(), ElementsAre(daily[0], daily[2], daily[1]));
}

TEST_F(CatalogueTest, AGridIsKeptForAQuickReturnAndThenGivenUp) {
  Start();
  TapAll({"NewColoring", "Santa"});
  // This reference does not keep the grid alive: it turns false once the grid is destroyed, which
  // is how both outcomes are told apart below.
  const Ref<SceneObject> grid = Library().CurrentCategory()->CategoryContainer;
  TapAll({"Back", "Santa"});
  // Longer than the half second that suffices below, so a removal still pending from the first
  // Back would show here.
  driver->Wait(2);
  ASSERT_TRUE(grid);
  EXPECT_TRUE(driver->CanTouch(LibraryPageIds()[0].id));

  TapAll({"Back"});
  driver->Wait(0.5);
  EXPECT_FALSE(grid);
  // The page must also forget its tile, which went with the grid.
  EXPECT_THAT(Page(LibraryPageIds()[0].id)->UIInstances, testing::IsEmpty());
  TapAll({"Back"});
  EXPECT_EQ(State().screen, "index");
}

TEST_F(CatalogueTest, ASpecialTileLeadsToTheCreatorAndHasThePictureOfTheOwnDesigns) {
  Start();
  const SpritePtr picture = Library().GetCategoryByType(ColoringPageCategoryType::OwnDesign)->Thumbnail();
  ASSERT_TRUE(picture) << "before there is any design";
  TapAll({"NewColoring", "Santa"});
  Library().AddCreateMyDesignButtonToCategory(*Library().CurrentCategory());
  const Tile& tile = *FindObject("MyDesign")->Get<Tile>();
  EXPECT_EQ(tile.Picture(), picture);
  EXPECT_FALSE(tile.waitImage->ActiveSelf());
  TapAll({"MyDesign"});
  EXPECT_EQ(State().screen, "MandalCreator");
}

TEST_F(CatalogueTest, TheSpecialTilesKeepTheirPlacesHoweverOftenTheSettingsArrive) {
  // Put there before the start, so that OwnDesign has something to show and is listed.
  data.Put("createdMandala/mandala_12.png", data.Content("grid.png"));
  const Names front{"Daily", "Popular", "OwnDesign", "Santa"};
  const auto overviewFront = [] {
    const Names tiles = Overview();
    // The limit keeps a shorter overview from being read past its end; it then fails the
    // comparison instead.
    return Names(tiles.begin(), tiles.begin() + std::min<std::size_t>(tiles.size(), 4));
  };
  Start();
  EXPECT_EQ(overviewFront(), front);
  RemoteSettings::OnRemoteSettingsRetrieved(false);
  EXPECT_EQ(overviewFront(), front);
  Restart();
  EXPECT_EQ(overviewFront(), front);
}

TEST_F(CatalogueTest, ADeletedDesignStaysAwayButKeepsItsFile) {
  // One name begins with the other, so deleting mandala_123 must match the whole name to spare
  // mandala_12.
  for (const char* name : {"mandala_12", "mandala_123"}) {
    data.Put(fmt::format("createdMandala/{}.png", name), data.Content("grid.png"));
  }
  Start();
  TapAll({"NewColoring", "OwnDesign"});
  TapOn("mandala_123", "DeleteDesign");
  TapAll({"Yes"});
  EXPECT_THAT(OpenGrid(), ElementsAre("mandala_12"));

  // The deletion has to be remembered across starts, since the picture file is still in the
  // folder.
  Restart();
  TapAll({"NewColoring", "OwnDesign"});
  EXPECT_THAT(OpenGrid(), ElementsAre("mandala_12"));
  // With its last design gone, the category closes itself and leaves the overview.
  TapAll({"DeleteDesign", "Yes"});
  EXPECT_FALSE(Library().IsCategoryOpen());
  EXPECT_THAT(Overview(), Not(Contains("OwnDesign")));
  EXPECT_THAT(data.Files(), Contains("createdMandala/mandala_123.png"));
}

TEST(CatalogueOrder, EveryPassLeavesTheSpecialCategoriesInOneOrder) {
  using enum ColoringPageCategoryType;
  Catalogue catalogue;
  catalogue.CreateCategoryIfNotExists("Santa", NormalContent);
  // Created in a different order from the expected one, and between two normal categories, which
  // must keep their own order.
  for (const auto type : {Saved, All, Daily, Popular, OwnDesign}) {
    catalogue.CreateCategoryIfNotExists(NameOf(type), type);
  }
  catalogue.CreateCategoryIfNotExists("NewYear", NormalContent);
  const auto pass = [&] {
    SortSpecialCategories(catalogue);
    std::vector<std::string> names;
    for (const auto& category : catalogue.CategoriesIndex) names.push_back(category->Name);
    return names;
  };
  // The second pass sorts an already sorted list, and must change nothing.
  for (int turn = 0; turn < 2; ++turn) {
    EXPECT_THAT(pass(), ElementsAre("Daily", "Popular", "OwnDesign", "Saved", "Santa", "NewYear", "All")) << turn;
  }
}

TEST(CatalogueBatches, APageComesOutWithItsBatchOnceTwoAreListed) {
  const DateTime installed = MakeDateTime(2026, 12, 1, 9);
  // Page "a" is in batch 1, due on day 3; batch 2 is due on day 10 but has no page yet, so "a" has
  // no release date to wait for.
  PageBatches batches{{{"a", 1}}, {{1, 3}, {2, 10}}};
  EXPECT_EQ(batches.GetColoringPageBatchReleaseDate("a", installed), kMinDateTime);
  batches.batchOfPage["b"] = 2;
  // Ten days after 1 December at 9:00 is 11 December at 9:00.
  EXPECT_EQ(batches.GetColoringPageBatchReleaseDate("b", installed), MakeDateTime(2026, 12, 11, 9));
  // A page in no batch is out from the beginning.
  EXPECT_EQ(batches.GetColoringPageBatchReleaseDate("c", installed), kMinDateTime);
  // Batch 1 is new from day 3 to day 5, both ends included.
  for (const auto& [day, isNew] : {std::pair{2.9f, false}, {3, true}, {5, true}, {5.1f, false}}) {
    EXPECT_EQ(batches.IsColoringPageInBatchNew("a", day), isNew) << day;
  }
}

}  // namespace
}  // namespace tinsel
