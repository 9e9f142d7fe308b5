#include "engagement/admob_manager.h"
#include "engagement/advertising_manager.h"
#include "support/canvas_test.h"
#include "support/edition_file.h"

namespace tinsel {
namespace {

using testing::HasSubstr;
using testing::Not;

class HouseAdsTest : public CanvasTest {
 protected:
  static constexpr Color32 kAdvertColor{255, 0, 255, 255};

  HouseAdsTest() {
    Configure("edition.json", EditionWith(R"({"adUnits": {"banner": "strip", "interstitial": "full"}})"));
  }

  void PutAdverts() const {
    Configure("adverts/strip/a.png", AsText(EncodePng(Bitmap::Filled(320, 50, TextureFormat::RGBA32, kAdvertColor))));
    Configure("adverts/full/a.png", AsText(EncodePng(Bitmap::Filled(90, 160, TextureFormat::RGBA32, kAdvertColor))));
    Configure("adverts/full/a.txt", "https://www.example.org/offer\n");
  }

  void AskForBlankSheet() {
    Start();
    driver->Wait(6);
    Tap("Blank");
  }

  static bool ShowsBanner() { return Shot().At(540, 40) == kAdvertColor; }
};

TEST_F(HouseAdsTest, AsShippedThereIsNoAdvertAndNoStrip) {
  Configure("edition.json", EditionWith("{}"));
  PutAdverts();
  AskForBlankSheet();
  WaitForCanvas(*driver);
  EXPECT_EQ(AdvertisingManager::Instance()->GUIContainer->OffsetMin().y, 0);
  EXPECT_FALSE(ShowsBanner());
}

TEST_F(HouseAdsTest, TheInterfaceStaysAboveTheBannerAndAFillLandsUnderTheFinger) {
  PutAdverts();
  Start();
  driver->Wait(2);
  EXPECT_TRUE(ShowsBanner());
  OpenPage(*driver, "grid");
  for (const auto& control : driver->Controls())
    EXPECT_GE(control.rect.y, AdmobManager::BannerHeight() - 1) << control.name;
  EXPECT_GE(State().canvasRect.y, AdmobManager::BannerHeight());

  Drawer().ChangeDrawingModeToFill(false);
  Drawer().ChangeCurColor(kRed);
  TapCanvas(*driver, Cell(2, 0));
  EXPECT_LT(ColorOnScreenAt(Cell(2, 0)).g, 128);
  EXPECT_GT(ColorOnScreenAt(Cell(2, 1)).g, 250);
}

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
  driver->Back();
  WaitForCanvas(*driver);
  EXPECT_FALSE(driver->HasQuit());
}

TEST_F(HouseAdsTest, NoFillAndFailureKeepNobodyWaiting) {
  Configure("adverts/full/broken.png", "not a picture");
  AskForBlankSheet();
  WaitForCanvas(*driver);
  const std::string events = data.Content("analytics.jsonl");
  EXPECT_THAT(events, HasSubstr("Banner-failed:_No_fill."));
  EXPECT_THAT(events, HasSubstr("Inters-fail:_The_picture_cannot_be_read."));
}

TEST_F(HouseAdsTest, OfflineNothingIsRequested) {
  PutAdverts();
  Configure("device.json", R"({"online": false})");
  AskForBlankSheet();
  WaitForCanvas(*driver);
  driver->Wait(25);
  EXPECT_THAT(data.Content("analytics.jsonl"), Not(HasSubstr("AdLoad")));
}

}  // namespace
}  // namespace tinsel
