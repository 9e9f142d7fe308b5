/*
 * Drives the app mostly by taps, as a user would, and checks what the gallery, the page tiles and
 * the files on the disk then show. The tests make works through the fixture, whose answer is also
 * the name that the work's tile bears, and often restart, so that what follows has to come from
 * what was saved. Damage and stray files are planted straight into the data folder. Colours are
 * mostly read from a page's margin, which none of its lines cross.
 */
#include "library/saving/work_files.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "scenes/theme.h"
#include "screens/popup_manager.h"
#include "startup/remote_settings.h"
#include "support/library_test.h"
#include "support/log_capture.h"

namespace tinsel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GalleryTest : public LibraryTest {
 protected:
  GalleryTest() { ConfigureRemote(R"({"inapp_review_enablefromsession": -1})"); }

  const std::string id = LibraryPageIds().front().id;
  /// On the canvas, and outside the lines of any page.
  static constexpr Vec2i kMargin{20, 300};

  /// How far the default fill effect lightens a colour.
  static constexpr int kShading = 100;

  /// Once a page has been asked for: colours its margin, leaves, and answers the name of the work.
  std::string ColourAndLeave(Color color) {
    WaitForCanvas(*driver);
    Fill(kMargin, color);
    const std::string work = GoHome();
    PopupManager::Instance()->CloseAllPopups();
    return work;
  }

  std::string NewWork(Color color) {
    TapAll({"NewColoring", "Santa", id});
    // The popup comes up once the page has a work. Its tile named like the page starts a fresh
    // one, while the others reopen works.
    if (State().popup == "SelectSavedOrNew") Tap(id);
    return ColourAndLeave(color);
  }

  // The pixel at (4, 4) lies in the corner of the picture, which a fill at kMargin floods as well,
  // so it tells which work a thumbnail was made from.
  static Color32 MarginOf(const SpritePtr& thumbnail) { return thumbnail->texture->ReadPixels().At(4, 4); }
  static bool ShowsEmptyText() { return Library().view->emptyText->ActiveSelf(); }
};

TEST_F(GalleryTest, AfterARestartWorkGoesOnFromTheGalleryAndFromItsPage) {
  Start();
  const std::string red = NewWork(kRed);
  const std::string blue = NewWork(kBlue);
  Restart();

  TapAll({"Gallery"});
  // The latest save comes first. Colouring red again below therefore turns the order round, in the
  // popup as in the gallery.
  EXPECT_THAT(OpenGrid(), ElementsAre(blue, red));
  Tap(red);
  WaitForCanvas(*driver);
  EXPECT_THAT(ColorOnScreenAt(kMargin), IsColor(kRed, kShading));
  EXPECT_EQ(ColourAndLeave(kGreen), red);

  TapAll({"NewColoring", "Santa"});
  EXPECT_THAT(MarginOf(TileOf(id).Picture()), IsColor(kGreen, kShading));
  TapAll({id});
  EXPECT_THAT(TilesIn(Library().view->subSelection->Object()), ElementsAre(id, red, blue));

  // Their tiles in the popup do not keep works out of the gallery.
  TapAll({"Close", "Back", "Back", "Gallery"});
  EXPECT_THAT(OpenGrid(), ElementsAre(red, blue));
  TapAll({"Back", "NewColoring", "Santa", id, blue});
  WaitForCanvas(*driver);
  EXPECT_EQ(State().popup, "none");
  EXPECT_THAT(ColorOnScreenAt(kMargin), IsColor(kBlue, kShading));
}

// The start lists the works, and the gallery then follows the saves and deletions of the run without a look at the
// folders: a work that something else puts there waits for the next start.
TEST_F(GalleryTest, TheGalleryFollowsTheSavesAndDeletionsOfTheRunAndTheStartListsTheRest) {
  Start();
  const std::string red = NewWork(kRed);
  const std::string blue = NewWork(kBlue);
  TapAll({"Gallery"});
  EXPECT_THAT(OpenGrid(), ElementsAre(blue, red));

  // Deleted through the library itself, with no tap on the tile, and then a copied fill layer is
  // slipped into the folder under a new name. The run has to notice the first and not the second.
  Library().DeleteSavedDrawingFromGallery(Page(red), "the user deleted it");
  const std::string copied = id + "26_02_03_04_05_06";
  data.Put(copied + "_clean.raw", data.Content(blue + "_clean.raw"));
  TapAll({"Back", "Gallery"});
  EXPECT_THAT(OpenGrid(), ElementsAre(blue));
  EXPECT_FALSE(WorkFiles::Exists(red));

  Restart();
  TapAll({"Gallery"});
  EXPECT_THAT(OpenGrid(), testing::UnorderedElementsAre(blue, copied));
}

TEST_F(GalleryTest, TwoWorksOpenedByTurnsAsFastAsCanBeKeepEveryStroke) {
  options.engine.screen = {540, 960};
  Start();
  // Visit 0 draws at x = 40 and visit 9 at x = 400, so the dots of all ten visits lie apart and
  // each can be looked up later.
  const auto spot = [](int visit) { return Vec2i(40 + 40 * visit, 300); };
  const auto drawAndLeave = [&](int visit) {
    driver->WaitFor("Home");
    Drawer().ChangeCurColor(kBlack);
    driver->Tap(ScreenPointOf(spot(visit)));
    Tap("Home");
    Tap("Yes");
    driver->Step(3 * visit + 2);  // So that the clean-up of an earlier visit comes at ever another moment.
    return Coloring::CurrentPage()->Name;
  };
  constexpr int kVisits = 10;
  std::string works[2];
  for (int visit = 0; visit < kVisits; ++visit) {
    std::string& work = works[visit % 2];
    // Even visits belong to the first work and odd ones to the second. Each begins as a blank
    // sheet and is then reopened by the name that its last visit brought back.
    Tap(work.empty() ? "Blank" : "Gallery");
    if (!work.empty()) Tap(work);
    work = drawAndLeave(visit);
  }

  Restart();
  for (int which : {0, 1}) {
    const Bitmap saved = WorkFiles::ReadFillLayer("clear/" + works[which]).value();
    for (int visit = 0; visit < kVisits; ++visit) {
      // Exactly the work's own spots must be dark: the dot of visit 3, at x = 160, has to be in
      // works[1] and missing from works[0]. A lost save fails the first half, a stroke saved into
      // the wrong work the second.
      EXPECT_EQ(saved.At(spot(visit).x, spot(visit).y).r < 200, visit % 2 == which) << which << ", " << visit;
    }
  }
}

TEST_F(GalleryTest, APageToColourShowsItsLinesInInkAndAWorkInItsOwnColours) {
  Start();
  const std::string work = NewWork(kRed);
  TapAll({"NewColoring", "Santa"});
  // The screen is shot once, when the lambda is made, so both tiles are judged by the same frame.
  // The darkest pixel, the one with the smallest sum of channels, stands for the lines.
  const auto darkest = [shot = Shot()](const std::string& page) {
    const Rect picture = TileOf(page).thumbnail->GetTransform().WorldRect().Grown(-2);
    Color32 least = kWhite.ToColor32();
    for (int y = static_cast<int>(picture.y); y < picture.Max().y; ++y) {
      for (int x = static_cast<int>(picture.x); x < picture.Max().x; ++x) {
        const Color32 here = shot.At(x, y);
        if (here.r + here.g + here.b < least.r + least.g + least.b) least = here;
      }
    }
    return least;
  };
  EXPECT_THAT(darkest(LibraryPageIds()[1].id), IsColor(theme::kInk, 6));
  EXPECT_THAT(darkest(id), IsColor(kBlack, 24)) << "shows " << work;
}

TEST_F(GalleryTest, WhereItIsSwitchedOnATilePrintsItsWorkForTheRestOfTheRun) {
  ConfigureRemote(R"({"enable_printbtn_coloringpage": true})");
  Start();
  NewWork(kRed);
  // The share panel left printing to the tiles at the start, and the tiles keep it.
  ConfigureRemote(R"({"enable_printbtn_coloringpage": false})");
  // Losing and regaining the focus makes the app take up the changed settings. The assertion below
  // makes sure of it, as otherwise Print might be there only because the old value still held.
  driver->GetApp().SetFocus(false);
  driver->GetApp().SetFocus(true);
  driver->Wait(1);
  ASSERT_FALSE(RemoteSettings::Settings().enable_printbtn_coloringpage);
  TapAll({"Gallery", "Print"});
  EXPECT_THAT(data.Content("launched.log"), testing::HasSubstr(".jpg"));
}

TEST_F(GalleryTest, DeletingFallsBackToTheOlderWorkAndThenToThePage) {
  Start();
  TapAll({"Gallery"});
  EXPECT_TRUE(ShowsEmptyText());
  TapAll({"Back"});
  const std::string red = NewWork(kRed);
  EXPECT_FALSE(ShowsEmptyText());
  const std::string blue = NewWork(kBlue);

  Log::SetEnabled(false);  // As in a release build: what is done to the user's files is logged all the same.
  LogCapture log;
  TapAll({"Gallery"});
  TapOn(blue, "Delete");
  TapAll({"No"});
  EXPECT_THAT(OpenGrid(), ElementsAre(blue, red));
  EXPECT_THAT(log.Take(), testing::Not(testing::Contains(testing::HasSubstr("deleted"))));
  TapOn(blue, "Delete");
  TapAll({"Yes"});
  EXPECT_THAT(OpenGrid(), ElementsAre(red));
  EXPECT_THAT(FilesOf(blue), IsEmpty());
  EXPECT_THAT(log.Take(), testing::Contains(testing::AllOf(testing::HasSubstr(blue), testing::HasSubstr("deleted"),
                                                           testing::HasSubstr("the user deleted it"))));
  // The page's own tile shows its newest work, so with blue gone it turns to red, and with red
  // gone to the bare white page.
  EXPECT_THAT(MarginOf(Page(id)->Thumbnail()), IsColor(kRed, kShading));

  TapAll({"Delete", "Yes"});
  EXPECT_TRUE(ShowsEmptyText());
  EXPECT_THAT(MarginOf(Page(id)->Thumbnail()), IsColor(kWhite));
  EXPECT_THAT(data.Files(), testing::Each(testing::Not(testing::HasSubstr("_thumb_saved"))));
}

TEST_F(GalleryTest, WithoutSavedThumbnailsAPageAlwaysStartsAfresh) {
  ConfigureRemote(R"({"showSavedThumbsInCategories": false})");
  Start();
  const std::string work = NewWork(kRed);
  Restart();
  TapAll({"Gallery"});
  EXPECT_THAT(OpenGrid(), ElementsAre(work));
  TapAll({"Back", "NewColoring", "Santa"});
  EXPECT_THAT(MarginOf(TileOf(id).Picture()), IsColor(kWhite));
  // With saved thumbnails on, this tap would bring up SelectSavedOrNew, as the page has a work.
  // Here it leads to the canvas at once, though the gallery still lists the work.
  TapAll({id});
  EXPECT_EQ(State().screen, "canvas");
}

TEST_F(GalleryTest, AFinishedCategoryShowsItsWork) {
  const std::string today = DailyPageIds().back();
  Start();
  TapAll({"NewColoring", "Daily", today});
  ColourAndLeave(kRed);
  const auto picture = [] { return Library().GetCategoryByName("Daily")->Thumbnail(); };
  EXPECT_THAT(MarginOf(picture()), IsColor(kRed, kShading));
  Restart();
  EXPECT_THAT(MarginOf(picture()), IsColor(kRed, kShading));
  TapAll({"Gallery", "Delete", "Yes"});
  EXPECT_THAT(MarginOf(picture()), IsColor(kWhite));
}

TEST_F(GalleryTest, ALostCompositeIsMadeAgainFromTheFillLayerAndThePage) {
  Start();
  const std::string work = NewWork(kRed);
  const Bitmap intact = *WorkFiles::ReadComposite(work);
  // The share of channel values that are off by more than 128, so slight differences of a rebuilt
  // picture do not count. The limit of 0.005 lets one value in 200 be far off. A composite that
  // can't be read makes value() throw.
  const auto differingShare = [&] {
    const Bitmap repaired = WorkFiles::ReadComposite(work).value();
    double differing = 0;
    for (std::size_t i = 0; i < intact.pixels.size(); ++i) {
      differing += std::abs(intact.pixels[i] - repaired.pixels.at(i)) > 128;
    }
    return differing / intact.pixels.size();
  };

  const std::string composite = work + "_share.raw";
  // Each is done between two runs. The first takes only the composite; the second leaves a cut-off
  // one and also empties the cached thumbnail, so the tile can't be served from the cache.
  const std::function<void()> losses[]{
      [&] { std::filesystem::remove(data.Path() / composite); },
      [&] {
        data.Put(composite, data.Content(composite).substr(0, 500));
        data.Put(CacheFileOf(work + "_thumb_saved"), "");
      },
  };
  for (const auto& loss : losses) {
    Restart(loss);
    TapAll({"Gallery"});
    EXPECT_THAT(MarginOf(TileOf(work).Picture()), IsColor(kRed, kShading));
    EXPECT_LT(differingShare(), 0.005);
  }

  // No restart here: the tile already has its good picture, so nothing points to the damage until
  // Share needs the composite itself.
  data.Put(composite, "damaged behind a good thumbnail");
  TapAll({"Share"});
  EXPECT_EQ(State().popup, "ShareFromGallery");
  EXPECT_EQ(Library().CurrentActiveThumbnail, Page(work));
  EXPECT_LT(differingShare(), 0.005);
}

TEST_F(GalleryTest, StrayFilesStopNothingAndOnlyWhatIsUnreadableGoes) {
  Start();
  const std::string good = NewWork(kRed);
  const std::string ruined = LibraryPageIds()[1].id + "26_01_01_00_00_00";
  const Bytes sliver = EncodePng(Bitmap::Filled(1, 4000, TextureFormat::RGB24));
  Restart([&] {
    data.Put(ruined + "_clean.raw", data.Content(good + "_clean.raw").substr(0, 300));
    data.Put(ruined + "_share.raw", "");
    data.Put("clear/a.b_share.jpg", "text");
    data.Put(id + "_share.jpg", "");
    data.Put("createdMandala/empty.png", "");
    data.Put("cache/" + id + "_thumb.raw", "foreign");
    Put("sliver_share.png", sliver);
  });

  TapAll({"Gallery"});
  driver->Wait(3);
  for (const std::string& name : OpenGrid()) EXPECT_TRUE(TileOf(name == id ? good : name).Picture()) << name;
  EXPECT_THAT(FilesOf(ruined), IsEmpty());
  EXPECT_THAT(FilesOf(good), ElementsAre("_clean.raw", "_data.zip", "_share.raw"));

  // A work that has gone does not lead to a dead canvas.
  TapAll({ruined});
  driver->Wait(2);
  EXPECT_NE(State().screen, "canvas");
  EXPECT_THAT(OpenGrid(), testing::Not(testing::Contains(ruined)));

  Restart();
  TapAll({"NewColoring", "Santa", id, good});
  WaitForCanvas(*driver);
  EXPECT_THAT(ColorOnScreenAt(kMargin), IsColor(kRed, kShading));
}

TEST_F(GalleryTest, OnlyFilesNamedAsAWorkAreTakenForOneAndTheUnreadableGoAtOnce) {
  const std::string picture(AsText(EncodePng(Bitmap::Filled(60, 100, TextureFormat::RGB24, {40, 120, 200, 255}))));
  const std::string stamp = "26_01_02_03_04_05";
  const std::string page = LibraryPageIds()[2].id;
  struct Case {
    std::vector<std::string> files;
    std::string content;
    /// The work's tile in the gallery, if it has one.
    std::string tile;
    bool isDeleted = false;
  };
  // A work's name is one that its folder allows, followed by a time stamp, for which five groups
  // do as well as six but three do not. The name "left" is listed with a fill layer beside its
  // composite, while "notes" with a composite alone is not. The last three cases are named as
  // works but can't be read, the very last for want of its first four bytes, and only these are
  // deleted.
  const Case cases[]{
      {{"notes.xml", "notes_text.xml", "notes_share.jpg", "notes_data.zip"}, "<notes/>"},
      {{"photo_share.png"}, picture},
      {{"notes" + stamp + "_share.png"}, picture},
      {{page + "_share.png", page + "26_01_02_share.png"}, picture},
      {{"clear/" + page + stamp + "_share.png", "coloredMandala/mandala_" + stamp + "_share.png"}, picture},
      {{"mystery/coloring_" + stamp + "_share.png"}, picture},
      {{page + stamp + "_share.png"}, picture, page + stamp},
      {{"left" + stamp + "_clean.png", "left" + stamp + "_share.png"}, picture, "left" + stamp},
      {{page + "26_01_02_03_05_clean.png"}, picture, page + "26_01_02_03_05"},
      {{"mystery/" + page + "26_01_02_03_04_06_share.png"}, picture, page + "26_01_02_03_04_06"},
      {{"clear/coloring_" + stamp + "_share.png"}, picture, "coloring_" + stamp},
      {{"coloredMandala/mandala_42" + stamp + "_share.png"}, picture, "mandala_42" + stamp},
      {{id + stamp + "_share.raw"}, "not a picture", "", true},
      {{id + "26_01_02_03_04_07_clean.png", id + "26_01_02_03_04_07_share.jpg"}, "", "", true},
      {{"mystery/" + id + "26_01_02_03_04_08_share.png"}, picture.substr(4), "", true},
  };
  // The start, as in a release build, whose log holds only notices, lists what it finds.
  LogCapture log;
  for (const Case& test : cases) {
    for (const std::string& file : test.files) data.Put(file, test.content);
  }
  Start();

  TapAll({"Gallery"});
  Names tiles;
  for (const Case& test : cases) {
    if (!test.tile.empty()) tiles.push_back(test.tile);
  }
  EXPECT_THAT(OpenGrid(), testing::UnorderedElementsAreArray(tiles));
  const std::vector<std::string> lines = log.Take();
  for (const Case& test : cases) {
    // Cuts at the last underscore, where the ending starts: mystery/x_share.png gives mystery/x.
    // Exactly one line of the log must tell of each deleted work, and files that are passed over
    // must stay where they are.
    const std::string work = test.files.front().substr(0, test.files.front().rfind('_'));
    const auto naming = std::ranges::count_if(lines, [&](const std::string& line) {
      return line.find(work) != std::string::npos && line.find("nothing") != std::string::npos;
    });
    EXPECT_EQ(naming, test.isDeleted ? 1 : 0) << work;
    for (const std::string& file : test.files) EXPECT_EQ(data.Files().contains(file), !test.isDeleted) << file;
  }
}

TEST_F(GalleryTest, DesignsAndTheirWorksGoByOneNameRuleAndARefusedDesignIsToldOfAndLeftAlone) {
  const std::string picture(AsText(EncodePng(Bitmap::Filled(60, 100, TextureFormat::RGB24, {40, 120, 200, 255}))));
  const std::string stamp = "26_01_02_03_04_05";
  // A picture of its work set aside as damaged, stamp, number and all, fills a name on the disk to the last byte.
  const std::string longest = "mandala_" + std::string(255 - stamp.size() - 20 - 8, '7');
  // The stamp has 17 bytes, so the longest name is the 8 bytes of mandala_ and 255 - 17 - 20 - 8 =
  // 210 sevens. With its stamp it takes 235 bytes, which leaves 20 for the ending and its marks.
  // One more seven is refused.
  const struct {
    std::string design;
    bool isListed;
  } cases[]{
      {"mandala_635231197", true},
      {longest, true},
      {"mandala_635231197 (copy)", false},
      {"mandala_abc", false},
      {"mandala_\xff\xfe", false},
      {"mandala_", false},
      {longest + "7", false},
      {"holly", false},
  };
  LogCapture log;
  for (const auto& [design, isListed] : cases) {
    data.Put("createdMandala/" + design + ".png", data.Content("grid.png"));
    data.Put("coloredMandala/" + design + stamp + "_share.png", picture);
  }
  Start();

  Names designs, works;
  for (const auto& [design, isListed] : cases) {
    if (isListed) designs.push_back(design), works.push_back(design + stamp);
  }
  TapAll({"NewColoring", "OwnDesign"});
  EXPECT_THAT(OpenGrid(), testing::UnorderedElementsAreArray(designs));
  TapAll({"Back", "Back", "Gallery"});
  EXPECT_THAT(OpenGrid(), testing::UnorderedElementsAreArray(works));
  const std::vector<std::string> lines = log.Take();
  for (const auto& [design, isListed] : cases) {
    for (const std::string& file :
         {"createdMandala/" + design + ".png", "coloredMandala/" + design + stamp + "_share.png"}) {
      // The debug form puts the path in quotes and escapes bytes that are not UTF-8, so even the
      // name with \xff in it can be found in the log.
      const auto naming = std::ranges::count_if(
          lines, [&](const std::string& line) { return line.find(fmt::format("{:?}", file)) != std::string::npos; });
      EXPECT_EQ(naming, isListed ? 0 : 1) << file;
      EXPECT_TRUE(data.Files().contains(file)) << file;
    }
  }

  // The longest name that is listed leaves room for every file of a new work.
  TapAll({"Back", "NewColoring", "OwnDesign", longest});
  if (State().popup == "SelectSavedOrNew") Tap(longest);
  const std::string work = ColourAndLeave(kRed);
  EXPECT_EQ(State().popup, "none");
  Restart();
  TapAll({"Gallery"});
  // The path of the work includes its folder, while tiles bear the bare name. If there were no
  // slash, npos + 1 would be 0 and the whole name would stay.
  EXPECT_THAT(OpenGrid(), testing::Contains(work.substr(work.rfind('/') + 1)));
}

TEST_F(GalleryTest, AGalleryOfManyWorksHasTilesOnlyNearItsViewAndEachShowsAndOpensItsOwnWork) {
  options.engine.screen = {540, 960};
  constexpr int kWorks = 300;
  const auto colourOf = [](int work) {
    // The digits of the number in base 7 give the three channels, so all 300 works differ. Work
    // 299 has the digits 5, 0 and 6, hence 0.75, 0.15 and 0.87. One step is about 31 of 255, well
    // beyond the tolerance of 12 used for the tiles.
    return Color{0.15f + work % 7 * 0.12f, 0.15f + work / 7 % 7 * 0.12f, 0.15f + work / 49 * 0.12f};
  };
  // Sorted by name, so begin() is work 0, the oldest, provided that the first page id sorts before
  // the nineteen others used.
  std::map<std::string, Color> colours;
  for (int i = 0; i < kWorks; ++i) {
    const std::string work =
        LibraryPageIds()[i % 20].id + FormatDateTime(MakeDateTime(2026, 1, 1, 0, i), "yy_MM_dd_HH_mm_ss");
    colours[work] = colourOf(i);
    const Bytes picture = EncodePng(Bitmap::Filled(54, 96, TextureFormat::RGB24, colours[work].ToColor32()));
    for (const char* ending : {"_clean.png", "_share.png"}) Put(work + ending, picture);
  }
  Start();
  TapAll({"Gallery"});
  auto& grid =
      *Library().GetCategoryByType(ColoringPageCategoryType::Saved)->CategoryContainer->GetInChildren<ScrollView>();
  const auto showsItsOwn = [&] {
    driver->Wait(1);
    const Names tiles = OpenGrid();
    // Far fewer tiles than works may exist at a time. One out of view may still lack its picture,
    // so only those in view are compared.
    EXPECT_LT(tiles.size(), 20u);
    for (const std::string& work : tiles) {
      const Tile& tile = TileOf(work);
      if (!tile.IsInView()) continue;
      EXPECT_TRUE(tile.Picture()) << work;
      if (!tile.Picture()) continue;
      EXPECT_THAT(tile.Picture()->texture->ReadPixels().At(20, 20), IsColor(colours.at(work), 12)) << work;
    }
    return tiles;
  };
  showsItsOwn();
  // A position of 0 is the end of the list. The bound of 60 flings stops the loop if the list does
  // not scroll, and the assertion below then fails.
  for (int fling = 0; fling < 60 && grid.NormalizedPosition().y > 0; ++fling) {
    driver->Drag({{270, 100}, {270, 900}});
    if (fling % 10 == 0) showsItsOwn();
  }
  driver->Wait(3);
  ASSERT_EQ(grid.NormalizedPosition().y, 0);
  const Names atTheEnd = showsItsOwn();
  // The oldest work comes last.
  EXPECT_EQ(atTheEnd.back(), colours.begin()->first);

  TapAll({atTheEnd.back()});
  WaitForCanvas(*driver);
  EXPECT_EQ(Coloring::CurrentPage()->Name, atTheEnd.back());
  EXPECT_THAT(ColorOnScreenAt(kMargin), IsColor(colours.begin()->second, 24));
}

TEST_F(GalleryTest, TheTileOfAWorkDamagedSinceItsThumbnailShowsWhatItStillHolds) {
  Start();
  const std::string work = NewWork(kRed);
  Bitmap blue = *WorkFiles::ReadFillLayer(work);
  // Solid blue, while the thumbnail was made in red: a blue margin proves that the tile comes from
  // the fill layer, a red one that it is stale.
  blue = Bitmap::Filled(blue.width, blue.height, TextureFormat::RGB24, kBlue.ToColor32());
  const std::string composite = work + "_share.raw";
  const std::string intact = data.Content(composite);
  const struct {
    const char* damage;
    std::string composite;
    // Only the last case spoils the fill layer too. The page is then all that is left to show, and
    // the margin is white.
    bool keepsFillLayer = true;
  } cases[]{
      {"a flipped byte",
       intact.substr(0, intact.size() / 2) + char(~intact[intact.size() / 2]) + intact.substr(intact.size() / 2 + 1)},
      {"cut short", intact.substr(0, intact.size() / 2)},
      {"emptied", ""},
      {"garbage", "not a picture"},
      {"with the fill layer", "not a picture", false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.damage);
    Restart([&] {
      // The fill layer is put back as a PNG, so the raw one has to go in every round, or its red
      // could still be read.
      std::filesystem::remove(data.Path() / (work + "_clean.raw"));
      data.Put(work + "_clean.png", test.keepsFillLayer ? std::string(AsText(EncodePng(blue))) : "no picture either");
      data.Put(composite, test.composite);
    });
    TapAll({"Gallery"});
    driver->Wait(1);
    // The picture that opens, never the one from before the damage.
    EXPECT_THAT(MarginOf(TileOf(work).Picture()), IsColor(test.keepsFillLayer ? kBlue : kWhite));
  }
}

}  // namespace
}  // namespace tinsel
