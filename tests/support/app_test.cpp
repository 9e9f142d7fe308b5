/*
 * Runs the life of the app under a test: the constructor quiets the log, `Launch` or `Start`
 * creates the driver, and the destructor quits it and checks the errors.
 */
#include "support/app_test.h"

#include <cstdlib>
#include <iostream>

#include <nlohmann/json.hpp>

#include "drive/journey.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"

namespace tinsel {

AppTest::AppTest() {
  if (std::getenv("TINSEL_TEST_LOG")) return;
  Log::SetSink([](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) std::cerr << "error: " << line << '\n';
  });
}

AppTest::~AppTest() {
  if (driver) {
    // Quits before counting, so that errors logged on the way out count too.
    driver->Quit();
    EXPECT_EQ(driver->ErrorCount(), expectedErrors);
    driver.reset();
  }
  Log::SetSink({});
}

void AppTest::ConfigureRemote(std::string_view json) const {
  const std::string file = "remote_config.json";
  // A file that an earlier call put in `config` wins over the shipped one, so repeated calls add
  // up.
  const auto folder = std::filesystem::exists(config.Path() / file) ? config.Path() : Resources::DefaultFolder();
  auto values = nlohmann::json::parse(FileBytes(folder / file));
  // Replaces top-level members whole, nested objects included.
  values.update(nlohmann::json::parse(json));
  Configure(file, values.dump());
}

void AppTest::Launch() {
  driver.emplace(options, VirtualClock(now));
  if (!showsHints) Preferences::SetInt("AllTutorials_ended", 1);
}

void AppTest::Start() {
  Launch();
  ReachIndex(*driver);
}

void AppTest::Restart(const std::function<void()>& between) {
  driver->Restart(between);
  ReachIndex(*driver);
}

void AppTest::Tap(std::string_view name) { WaitAndTap(*driver, name); }

}  // namespace tinsel
