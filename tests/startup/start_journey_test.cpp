#include <nlohmann/json.hpp>

#include "drive/canvas_journey.h"
#include "drive/journey.h"
#include "foundation/text_tools.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"
#include "startup/app_settings.h"
#include "startup/loading_app.h"
#include "startup/remote_settings.h"
#include "support/app_test.h"

namespace tinsel {
namespace {

using namespace testing;

class StartJourneyTest : public AppTest {
 protected:
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (const std::string& line : Split(data.Content("analytics.jsonl"), '\n')) {
      if (line.starts_with(R"({"event")")) names.push_back(nlohmann::json::parse(line)["event"]);
    }
    return names;
  }
};

TEST_F(StartJourneyTest, LoadingGivesWayToTheSplashThePolicyAndTheIndex) {
  Launch();
  driver->Step();
  EXPECT_FALSE(Scenes::IsLoaded(kMainScene));
  driver->Step(22);
  EXPECT_FALSE(Scenes::IsLoaded(kLoadingScene));
  EXPECT_TRUE(FindObject("Splash"));
  EXPECT_THAT(driver->Controls(), IsEmpty());
  Tap("Accept");
  driver->WaitFor("Design");

  driver->Restart();
  driver->WaitFor("NewColoring");
  EXPECT_FALSE(driver->CanTouch("Accept"));
  EXPECT_EQ(AppSettings::SessionNumber(), 2);
}

TEST_F(StartJourneyTest, AFirstStartWithoutFocusStillGetsItsSettings) {
  Launch();
  driver->GetApp().SetFocus(false);
  driver->Wait(5);
  driver->GetApp().SetFocus(true);
  ReachIndex(*driver);
  EXPECT_TRUE(driver->CanTouch("Design"));
  Tap("NewColoring");
  driver->WaitFor("Daily");
}

TEST_F(StartJourneyTest, ABrokenRemoteFileLeavesTheValuesOfTheLastRun) {
  Start();
  Configure("remote_config.json", "{\"UseProgressBar\": fal");
  Restart();
  EXPECT_TRUE(RemoteSettings::Settings().UseProgressBar);
}

TEST_F(StartJourneyTest, AMalformedEditionStopsTheStartBeforeAnyDataIsTouched) {
  Configure("edition.json", "{");
  EXPECT_THAT([&] { Launch(); }, ThrowsMessage<std::runtime_error>(StartsWith("edition.json")));
  EXPECT_THAT(data.Files(), IsEmpty());
}

TEST_F(StartJourneyTest, ABetaBuildShowsItsFrameRates) {
  options.engine.version = "1.0.1";
  Start();
  EXPECT_THAT(FindObject("FrameRates")->GetInChildren<Label>()->Text(), StartsWith(" 60.0 fps"));
}

TEST_F(StartJourneyTest, TheAnalyticsFileTellsTheStoryOfARun) {
  Start();
  Tap("Blank");
  WaitForCanvas(*driver);
  driver->Drag({{300, 1100}, {500, 1200}, {700, 1100}});
  driver->Wait(0.5);
  driver->Pause();
  EXPECT_THAT(Events(), ElementsAre("AppVersionDetails", "AppStart", "FirstFirebaseConfigFetched", "UI_Version_Set",
                                    "IndexButtons", "StartedNewColoringPage", "S1ColoringPagesStart",
                                    "S1BlankPagesCreated", "SessionEnded", "FinishedColoringPage"));
}

}  // namespace
}  // namespace tinsel
