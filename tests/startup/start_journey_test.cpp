/*
 * Launches the whole app through the driver and follows a start from the loading scene to the
 * index, with healthy and with damaged files. The configuration and data folders outlive a
 * restart, so a test can change files between two runs and look at what the next one makes of
 * them. A broken edition or device file has to stop the launch, while a broken remote file or
 * damaged preferences must not.
 */
#include <sys/stat.h>

#include "drive/journey.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/storage/resources.h"
#include "platform/ui/label.h"
#include "startup/app_settings.h"
#include "startup/loading_app.h"
#include "startup/remote_settings.h"
#include "support/app_test.h"
#include "support/log_capture.h"

namespace tinsel {
namespace {

using namespace testing;

using StartJourneyTest = AppTest;

TEST_F(StartJourneyTest, LoadingGivesWayToTheSplashThePolicyAndTheIndex) {
  Launch();
  driver->Step();
  EXPECT_FALSE(Scenes::IsLoaded(kMainScene));
  // After 23 frames in all the loading scene is gone and the splash covers the main scene, so
  // nothing can be touched yet.
  driver->Step(22);
  EXPECT_FALSE(Scenes::IsLoaded(kLoadingScene));
  EXPECT_TRUE(FindObject("Splash"));
  EXPECT_THAT(driver->Controls(), IsEmpty());
  Tap("Accept");
  driver->WaitFor("Design");

  driver->Restart();
  driver->WaitFor("NewColoring");
  // The acceptance was stored in the first run, so the second goes to the index without asking.
  EXPECT_FALSE(driver->CanTouch("Accept"));
  EXPECT_EQ(AppSettings::SessionNumber(), 2);
}

TEST_F(StartJourneyTest, AFirstStartWithoutFocusStillGetsItsSettings) {
  Launch();
  // The focus is away for the first five seconds, and the settings must still arrive once it
  // returns.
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
  // The text breaks off within false. Had the broken part been used, the value below would not be
  // true.
  Configure("remote_config.json", "{\"UseProgressBar\": fal");
  Restart();
  EXPECT_TRUE(RemoteSettings::Settings().UseProgressBar);
}

TEST_F(StartJourneyTest, AMalformedEditionStopsTheStartBeforeAnyDataIsTouched) {
  Configure("edition.json", "{");
  EXPECT_THAT([&] { Launch(); }, ThrowsMessage<std::runtime_error>(StartsWith("edition.json")));
  // The edition is read before the data folder, so a failed launch leaves no files there.
  EXPECT_THAT(data.Files(), IsEmpty());
}

TEST_F(StartJourneyTest, ADamagedPreferencesFileGivesWayToTheCopyBeforeItsLastChange) {
  Start();
  // The second run makes sure that there is a previous copy beside the current file.
  Restart();
  std::string intact, previous;
  driver->Restart(
      [&] { intact = data.Content("preferences.json"), previous = data.Content("preferences.previous.json"); });
  const struct {
    const char* damage;
    // Each function turns the intact content into a damaged one. Flipping the top bit of the first
    // byte leaves the length as it was, so the size alone cannot reveal the damage.
    std::function<std::string(std::string)> inflict;
  } cases[] = {
      {"flipped byte", [](std::string file) { return file.replace(0, 1, 1, char(file[0] ^ 0x80)); }},
      {"cut short", [](std::string file) { return file.substr(0, file.size() / 2); }},
      {"empty", [](std::string) { return std::string(); }},
      {"garbage", [](std::string file) { return std::string(file.size(), '\x07'); }},
  };
  for (const auto& [damage, inflict] : cases) {
    SCOPED_TRACE(damage);
    // Both files are put back while the app is down, as every run writes them anew and would spoil
    // the next case.
    driver->Restart([&] {
      std::filesystem::remove(data.Path() / "preferences.json.damaged");  // An earlier one would be kept beside.
      data.Put("preferences.json", inflict(intact));
      data.Put("preferences.previous.json", previous);
    });
    // Either screen ends the wait, so a lost acceptance shows up as a failed expectation instead
    // of a timeout. The extra second gives a late question time to appear.
    driver->WaitUntil([&] { return driver->CanTouch("Accept") || driver->CanTouch("NewColoring"); }, 30);
    driver->Wait(1);
    EXPECT_FALSE(driver->CanTouch("Accept")) << "the privacy question is back";
    EXPECT_EQ(data.Content("preferences.json.damaged"), inflict(intact));
  }
}

TEST_F(StartJourneyTest, AConfigurationFileThatIsAPipeAFolderOrADeviceIsToldAsAMalformedOneIs) {
  Start();
  driver->Quit();
  driver.reset();
  enum class Thing { Malformed, Pipe, Folder, Device };
  for (const std::string file : {"edition.json", "device.json", "remote_config.json"}) {
    // A pipe without a writer would block a plain read for good, and /dev/zero never comes to an
    // end, so a careless read would hang here. The malformed file sets the behaviour that the
    // others must match.
    for (const Thing thing : {Thing::Malformed, Thing::Pipe, Thing::Folder, Thing::Device}) {
      SCOPED_TRACE(fmt::format("{}, kind {}", file, int(thing)));
      const std::filesystem::path at = config.Path() / file;
      // This removes the link to the device and not the device itself.
      std::filesystem::remove_all(at);
      if (thing == Thing::Malformed) Configure(file, "{");
      if (thing == Thing::Pipe) {
        ASSERT_EQ(mkfifo(at.c_str(), 0600), 0);
      }
      if (thing == Thing::Folder) std::filesystem::create_directory(at);
      if (thing == Thing::Device) std::filesystem::create_symlink("/dev/zero", at);

      LogCapture log;
      if (file != "remote_config.json") {
        EXPECT_THAT([&] { Launch(); }, ThrowsMessage<std::runtime_error>(StartsWith(file)));
        // The launch has thrown, so there is no running app to quit.
        continue;
      }
      Start();
      EXPECT_TRUE(RemoteSettings::Settings().UseProgressBar) << "the values of the last run stay";
      EXPECT_THAT(log.Take(), Contains(StartsWith(file)));
      driver->Quit();
      driver.reset();
    }
    // The next file is tested on its own, without the last broken thing of this one.
    std::filesystem::remove_all(config.Path() / file);
  }
}

TEST_F(StartJourneyTest, AShaderOfTheConfigurationThatDoesNotCompileIsToldOnce) {
  // The configuration folder takes precedence over the shipped shaders. Adding a stray line to the
  // real source makes a file that is found and read but fails to compile.
  Configure("shaders/UI/Box.frag",
            std::string(AsText(FileBytes(Resources::DefaultFolder() / "shaders/UI/Box.frag"))) + "no shader;");
  LogCapture log;
  Start();
  // Several pictures are drawn, since a shader that failed could otherwise be compiled and
  // reported again at each of them.
  for (int frame = 0; frame < 3; ++frame) {
    Shot();
    driver->Wait(0.5);
  }
  EXPECT_THAT(log.Take(), Contains(HasSubstr("UI/Box does not compile")).Times(1));
  expectedErrors = 1;
}

TEST_F(StartJourneyTest, ABetaBuildShowsItsFrameRates) {
  // The version must be set before the start; its digits give 101, an odd number and so a beta
  // build.
  options.engine.version = "1.0.1";
  Start();
  EXPECT_THAT(FindObject("FrameRates")->GetInChildren<Label>()->Text(), StartsWith(" 60.0 fps"));
}

}  // namespace
}  // namespace tinsel
