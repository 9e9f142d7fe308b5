/*
 * Runs the app with adverts of its own, which are pictures in the configuration folder, one
 * subfolder for each advert unit. The tests put the pictures and the edition file in place before
 * the app starts, then drive it and judge by pixels, control positions, the analytics file and the
 * log of launched links. They cover the layout above a banner, the moments of full-screen adverts,
 * and the ways in which no advert comes.
 */
#include "engagement/admob_manager.h"
#include "engagement/advertising_manager.h"
#include "scenes/node.h"
#include "scenes/theme.h"
#include "support/analytics_file.h"
#include "support/canvas_test.h"
#include "support/edition_file.h"
#include "support/log_capture.h"

namespace tinsel {
namespace {

using testing::HasSubstr;
using testing::Not;

class HouseAdsTest : public CanvasTest {
 protected:
  // A strong colour that survives PNG without loss, so a single pixel compared exactly tells
  // whether the banner is there.
  static constexpr Color32 kAdvertColor{255, 0, 255, 255};

  // The unit names are also the names of the folders that PutAdverts fills, so the two must agree.
  HouseAdsTest() {
    Configure("edition.json", EditionWith(R"({"adUnits": {"banner": "strip", "interstitial": "full"}})"));
  }

  void PutAdverts() const {
    Configure("adverts/strip/a.png", AsText(EncodePng(Bitmap::Filled(320, 50, TextureFormat::RGBA32, kAdvertColor))));
    Configure("adverts/full/a.png", AsText(EncodePng(Bitmap::Filled(90, 160, TextureFormat::RGBA32, kAdvertColor))));
    // The text file shares its name with the picture and holds the link that a tap on the advert
    // opens.
    Configure("adverts/full/a.txt", "https://www.example.org/offer\n");
  }

  void AskForBlankSheet() {
    Start();
    // Gives the adverts time to load. The tap on Blank then reaches the moment before colouring,
    // where an advert comes first if there is one and the canvas opens directly if not.
    driver->Wait(6);
    Tap("Blank");
  }

  // Looks at the middle of the bottom edge on a screen 1080 wide, as rows count from the bottom.
  // It does not suit the tests that set another screen size.
  static bool ShowsBanner() { return Shot().At(540, 40) == kAdvertColor; }
};

TEST_F(HouseAdsTest, AsShippedThereIsNoAdvertAndNoStrip) {
  // Replaces the edition file of the constructor with one that names no units. The pictures alone
  // must not bring adverts, nor may a missing advert be reported.
  Configure("edition.json", EditionWith("{}"));
  PutAdverts();
  AskForBlankSheet();
  WaitForCanvas(*driver);
  EXPECT_EQ(AdvertisingManager::Instance()->GUIContainer->OffsetMin().y, 0);
  EXPECT_FALSE(ShowsBanner());
  EXPECT_THAT(data.Content("analytics.jsonl"), Not(HasSubstr("NoInterstitialReady")));
}

// The parameter is the screen size in pixels, which must be in the options before the app starts.
class HouseAdsIndexTest : public HouseAdsTest, public testing::WithParamInterface<Vec2i> {
 protected:
  struct Piece {
    std::string name;
    Rect rect;
  };

  /// The controls of the index and its name, as they stand on the screen.
  std::vector<Piece> Pieces() const {
    // The name is not a control, so the driver does not list it and it has to be added by hand.
    std::vector<Piece> pieces{{"Name", Node(*FindObject("IndexScreen")).Find("Name").GetTransform().WorldRect()}};
    for (const ControlInfo& control : driver->Controls()) pieces.push_back({control.name, control.rect});
    return pieces;
  }
};

INSTANTIATE_TEST_SUITE_P(Sizes, HouseAdsIndexTest,
                         testing::Values(Vec2i{480, 800}, Vec2i{720, 1280}, Vec2i{1080, 1920}, Vec2i{1080, 2400},
                                         Vec2i{1600, 2560}),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.x, test.param.y); });

// Where a banner leaves too little room, the pages and the gaps between them give way, and the name's size, but no
// control of the menu.
TEST_P(HouseAdsIndexTest, WithOrWithoutABannerEveryControlStandsWholeApartFromTheOthers) {
  const Vec2 screen = GetParam();
  // The smallest gap is given in the theme's units and scaled to the screen. Each rectangle below
  // grows by half of it, so two that stand closer than the whole gap overlap.
  const float leastGap = 4 * screen.y / theme::kScreenHeight;
  options.engine.screen = GetParam();
  PutAdverts();
  std::map<std::string, Vec2> sizeWithoutBanner;
  // The run without a banner must come first, as it records the sizes that the second run compares
  // with. A control that appeared only with the banner would meet a size of zero there and fail.
  for (const bool banner : {false, true}) {
    SCOPED_TRACE(banner ? "with a banner" : "without a banner");
    Configure("edition.json", EditionWith(fmt::format(R"({{"adUnits": {{"banner": "{}"}},
        "otherApps": [{{"packageName": "org.example.reef"}}]}})",
                                                      banner ? "strip" : "")));
    // The first round has no driver yet. The second restarts the app, so that it takes up the
    // changed edition file.
    driver ? Restart() : Start();
    driver->Wait(6);
    ASSERT_EQ(Shot().At(screen.x / 2, 40) == kAdvertColor, banner);
    const float bannerTop = AdvertisingManager::Instance()->admobManager->GetBannerHeightInPixels();
    const Rect room = Rect::Between({0, bannerTop}, screen);
    const std::vector<Piece> pieces = Pieces();
    // Nine controls and the name. The count catches a control that vanished, which the checks of
    // position could not notice.
    EXPECT_EQ(pieces.size(), 10);
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
      EXPECT_TRUE(room.Contains(piece->rect.Min()) && room.Contains(piece->rect.Max())) << piece->name;
      for (auto other = std::next(piece); other != pieces.end(); ++other) {
        EXPECT_FALSE(piece->rect.Grown(leastGap / 2).Overlaps(other->rect.Grown(leastGap / 2)))
            << piece->name << " and " << other->name;
      }
      // The name may shrink to make room for the banner, so its size is not compared.
      if (piece->name == "Name") continue;
      if (!banner) sizeWithoutBanner[piece->name] = piece->rect.Size();
      EXPECT_LT(glm::distance(piece->rect.Size(), sizeWithoutBanner[piece->name]), 0.5f) << piece->name;
    }
  }
}

// The parameter names the layout of the colouring screen.
class HouseAdsLayoutTest : public HouseAdsTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Both, HouseAdsLayoutTest, testing::Values("UI2020", "UI2021"));

TEST_P(HouseAdsLayoutTest, TheMainRoadGoesOnAboveTheBannerAndThroughAnAdvertAtEveryMoment) {
  PutAdverts();
  // Switches on every moment that has a keyword and cuts the waits to at most 5 seconds. The 8
  // seconds that closeAdvert waits are then enough for the next advert to be due.
  ConfigureRemote(fmt::format(R"({{"ui_version_for_coloring": "{}", "interstitial_mode_new": "{}",
      "seconds_between_interstitials": 0, "seconds_before_first_interstitial_while_coloring": 0,
      "seconds_between_interstitials_while_coloring": 5, "inapp_review_enablefromsession": -1,
      "popup_at_back_to_index": "none"}})",
                              GetParam(),
                              "beforePlay,afterPlay,beforePP,beforeSS,ExtendBarCloseWhileColoring,SwitchDrawingTool,"
                              "SwitchPrimaryColor,SwitchSpecificColor,ColorPickerClose"));
  const auto closeAdvert = [this](const std::string& moment) {
    SCOPED_TRACE(moment);
    driver->WaitFor("CloseAdvert");
    // Must be read before the tap: closing lets the next advert load, and its event would then be
    // the last one.
    EXPECT_EQ(AnalyticsStory(data.Content("analytics.jsonl")).back(), "ShowInterstitial InterstitialMoment=" + moment);
    Tap("CloseAdvert");
    driver->Wait(8);  // The next one loads meanwhile.
    EXPECT_TRUE(ShowsBanner());
    const float bannerTop = AdvertisingManager::Instance()->admobManager->GetBannerHeightInPixels();
    // Checked after each advert, so every screen on the way is seen to keep its controls above the
    // banner.
    for (const auto& control : driver->Controls()) {
      EXPECT_GE(control.visibleRect.y, bannerTop) << control.name;
    }
  };
  const auto through = [&](std::initializer_list<std::string_view> controls, const std::string& moment) {
    for (const std::string_view control : controls) Tap(control);
    closeAdvert(moment);
  };
  const auto choose = [&](std::string_view tool) {
    // In this layout the tools lie behind a menu that has to be opened first. The parameter is a
    // plain C string, so it is compared as a string_view, by its text and not its address.
    if (GetParam() == std::string_view("UI2020")) Tap("ToolsMenu");
    through({tool}, "SwitchDrawingTool");
  };

  Start();
  driver->Wait(6);
  through({"NewColoring", "Santa", "folio_41000101"}, "BeforeStartingColoring");
  choose("ToolLine");
  choose("ToolFill");
  through({"FillStyle", "Effect0", "FillStyle"}, "ExtendBarCloseWhileColoring");
  through({"CustomColor", "ApplyColor"}, "ColorPickerClose");
  through({"Sea"}, "SwitchPrimaryColor");
  through({"Color19"}, "SwitchSpecificColor");
  // A point just inside the corner of the canvas. The colour found there later shows that the
  // choices made between the adverts still took effect.
  const Vec2 finger = State().canvasRect.Min() + 8.f;
  driver->Tap(finger);
  driver->Wait(61);
  EXPECT_THAT(Shot().At(finger.x, finger.y), IsColor(Color::Hex(0x134a4c)));
  driver->Pause();
  driver->Resume();
  // This moment has no keyword in the list above, as a setting of its own governs it.
  closeAdvert("AppOpenForCoppaApp");

  through({"OK"}, "BeforePostProcessing");
  // Going back and pressing OK again reaches the same moment a second time, and it must bring an
  // advert again.
  through({"Back", "OK"}, "BeforePostProcessing");
  through({"Next"}, "BeforeShareScreen");
  Tap("ShareGeneral");
  driver->Wait(1);
  EXPECT_THAT(data.Content("launched.log"), HasSubstr("Tinsel-1.jpg"));
  Tap("Done");
  driver->Wait(8);
  through({"Blank"}, "BeforeStartingColoring");
  through({"Home"}, "BackToIndex");
  EXPECT_EQ(State().screen, "index");
}

// The tap on Blank is held back while the advert stands, so the screen remains the index through
// the link and a pause of 1000 seconds. That pause does not end the session, because an advert is
// open.
TEST_F(HouseAdsTest, AFullScreenAdvertOutlastsItsLinkAndAPauseAndThenLetsTheUserOn) {
  PutAdverts();
  AskForBlankSheet();
  Tap("Advert");
  EXPECT_THAT(data.Content("launched.log"), HasSubstr("\"https://www.example.org/offer\""));
  driver->Pause();
  driver->GetClock().Advance(1000);
  driver->Resume();
  driver->Wait(1);
  EXPECT_EQ(State().screen, "index");
  EXPECT_THAT(data.Content("analytics.jsonl"), Not(HasSubstr("SessionEnded")));

  Tap("CloseAdvert");
  WaitForCanvas(*driver);
  EXPECT_TRUE(ShowsBanner());
}

TEST_F(HouseAdsTest, TheBackKeyClosesTheAdvertAndNothingElse) {
  PutAdverts();
  AskForBlankSheet();
  driver->WaitFor("CloseAdvert");
  // The advert takes the key for itself: the waiting canvas opens, as with CloseAdvert, and the
  // app does not quit.
  driver->Back();
  WaitForCanvas(*driver);
  EXPECT_FALSE(driver->HasQuit());
}

TEST_F(HouseAdsTest, NoFillAndFailureKeepNobodyWaiting) {
  // The full-screen unit has a file that cannot be decoded, and the banner's unit has no folder at
  // all. The two report different reasons, and the canvas opens without an advert in between.
  Configure("adverts/full/broken.png", "not a picture");
  AskForBlankSheet();
  WaitForCanvas(*driver);
  const std::string events = data.Content("analytics.jsonl");
  EXPECT_THAT(events, HasSubstr("Banner-failed:_No_fill."));
  EXPECT_THAT(events, HasSubstr("Inters-fail:_The_picture_cannot_be_read."));
}

TEST_F(HouseAdsTest, APictureIsTakenByItsExtensionInAnyCaseAndAnyOtherFileIsNamedInTheLogOnce) {
  options.engine.version = "1.0.1";  // A beta build keeps its log.
  LogCapture log;
  // The data is PNG in all five cases, so the name alone decides: "sale.JPG" is shown although it
  // holds no JPEG, and "sale.gif" is refused.
  const std::pair<const char*, bool> cases[] = {
      {"sale.jpeg", true}, {"sale.JPG", true}, {"sale.Png", true}, {"sale.gif", false}, {"sale.png.bak", false}};
  for (int i = 0; const auto& [name, taken] : cases) {
    SCOPED_TRACE(name);
    // A new unit for each case, from strip0 to strip4, keeps the pictures of earlier cases out of
    // the search.
    const std::string unit = fmt::format("strip{}", i++);
    Configure("edition.json", EditionWith(fmt::format(R"({{"adUnits": {{"banner": "{}"}}}})", unit)));
    Configure(fmt::format("adverts/{}/{}", unit, name),
              AsText(EncodePng(Bitmap::Filled(320, 50, TextureFormat::RGBA32, kAdvertColor))));
    driver ? Restart() : Start();
    driver->Wait(6);
    Tap("Blank");
    WaitForCanvas(*driver);
    driver->Wait(20);  // The banner asks again meanwhile.
    EXPECT_EQ(ShowsBanner(), taken);
    const auto lines = log.Take();
    // Compares the count with a bool: exactly one line for a refused file, even though the banner
    // has asked again, and none for a file that was taken.
    EXPECT_EQ(std::ranges::count_if(lines, [&](const std::string& line) { return Contains(line, name); }), !taken);
  }
}

TEST_F(HouseAdsTest, OfflineNothingIsRequested) {
  PutAdverts();
  Configure("device.json", R"({"online": false})");
  AskForBlankSheet();
  WaitForCanvas(*driver);
  driver->Wait(25);
  // Offline there is not even a failed load to report, unlike a unit without pictures, which logs
  // one.
  EXPECT_THAT(data.Content("analytics.jsonl"), Not(HasSubstr("AdLoad")));
}

}  // namespace
}  // namespace tinsel
