/*
 * Drives the app through two pictures, from the first start to the quit, and reads back the events
 * that it wrote to its analytics file. The expected lists are cut at points of the run, so each
 * News call must come right after the actions it is to cover. A further call in between would take
 * events away from the next list.
 */
#include "support/analytics_file.h"
#include "support/colouring_test.h"

namespace tinsel {
namespace {

using testing::ElementsAre;

class AnalyticsJourneyTest : public ColouringTest {
 protected:
  /// What has been written since the last call.
  std::vector<std::string> News() {
    // Exchange returns the old length and stores the new one: after 900 bytes read and 500 more
    // written, the text from byte 900 on is returned and 1400 is kept. This relies on the file
    // only growing during the run. Were old lines dropped from its front, the offset would no
    // longer fit.
    const std::string file = data.Content("analytics.jsonl");
    return AnalyticsStory(file.substr(std::exchange(bytesRead, file.size())));
  }

  std::size_t bytesRead = 0;
};

TEST_F(AnalyticsJourneyTest, TheFileTellsTheStoryOfARunInOrder) {
  Start();
  driver->Wait(1);
  EXPECT_THAT(News(),
              ElementsAre("property BuidVersionFirstInstall", "property PackageName", "property InstallationDay",
                          "property InstallationHour", "property Screensize", "property DeviceSize",
                          "property ScreenHeight_100", "property FirstAppStartTimestamp", "AppVersionDetails",
                          "AppStart", "FirstFirebaseConfigFetched", "UI_Version_Set UI_Version=UI2021"));

  Press({"NewColoring", "Santa", "folio_41000101"});
  WaitForCanvas(*driver);
  EXPECT_THAT(News(), ElementsAre("IndexButtons ButtonName=NewColoring", "property InterstitialMode",
                                  "StartedNewColoringPage ColoringName=folio_41000101 ColoringCategory=Santa",
                                  "S1ColoringPagesStart"));

  Press({"FillStyle", "Effect0", "FillStyle", "AddSwatch", "Color3"});
  driver->Hold(Swatches()[0].Center(), 0.7);
  TapCanvas(*driver, State().canvas / 2);
  Press({"ToolStamp", "common_sheet_3", "ToolText", "Quicksand"});
  driver->Type("Ho ho");
  driver->Wait(1);
  Press({"OK", "Next", "ShareGeneral", "SharePrint", "Done"});
  // Both finish events carry the same details, because nothing is painted between them. The story
  // has fewer parameters than the events themselves, which also hold values such as TimeSpent that
  // vary from run to run.
  const std::string page = " ColoringName=folio_41000101 NewPainting=Yes UsedText=Yes UsedStamps=Yes UsedLineTool=No";
  EXPECT_THAT(News(), ElementsAre("ChangeGradient Effect=None", "UseSwatchColors Action=SelectSwatchColor",
                                  "UseSwatchColors Action=Replace_Color", "UseSwatchColors Action=SelectSwatchColor",
                                  "FinishedColoringPage" + page, "PP_UsedFinalEffects Background=Null",
                                  "PP_UsedFinalEffects Filter=Null", "PP_UsedFinalEffects Outline=DEFAULT",
                                  "PP_UsedFinalEffects OutlineColorChanged=False", "FinishedColoringPageAgain" + page,
                                  "Sharing SharedFrom=FinishScreenPP", "Sharing SharedTo=General",
                                  "Sharing SharedFrom=FinishScreenPP", "Printing PrintedFrom=FinishScreenPP"));

  driver->Wait(2.5);
  Press({"Blank"});
  WaitForCanvas(*driver);
  // No tool is chosen on the blank sheet, yet the drag has to be reported with UsedLineTool=Yes,
  // so the sheet opens with the line tool.
  driver->Drag({{300, 1100}, {500, 1200}, {700, 1100}});
  Press({"Home", "Yes"});
  driver->Wait(2.5);
  Press({"Gallery", "Share"});
  // Quitting is what ends the session here, so the last News must come after it to find
  // SessionEnded.
  driver->Quit();
  EXPECT_THAT(
      News(),
      ElementsAre(
          "IndexButtons ButtonName=BlankColoring",
          "StartedNewColoringPage ColoringName=ClearColoring ColoringCategory=Empty", "S1BlankPagesCreated",
          "FinishedColoringPage ColoringName=ClearColoring NewPainting=Yes UsedText=No UsedStamps=No UsedLineTool=Yes",
          "IndexButtons ButtonName=Gallery", "Sharing ButtonClicks=CatShareThumb_common",
          "SessionEnded AppStartOrigin=NormalAppStart"));
}

}  // namespace
}  // namespace tinsel
