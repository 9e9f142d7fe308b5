#pragma once

#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "drive/app_state.h"
#include "drive/driver.h"
#include "support/graphics_test.h"
#include "support/temporary_folder.h"

namespace tinsel {

/// The whole app on a new data folder, for journeys by touch. A test fails on any engine error that it does not count
/// in `expectedErrors`.
class AppTest : public testing::Test {
 protected:
  AppTest();
  ~AppTest() override;

  /// Replaces a shipped file such as "device.json", from the next start on.
  void Configure(const std::string& file, std::string_view content) const { config.Put(file, content); }
  /// Adds the members of a JSON object to the shipped remote configuration, from the next fetch on.
  void ConfigureRemote(std::string_view json) const;

  /// Starts the app with `options` on a clock set to `now`, and steps no frame.
  void Launch();
  /// Launches, accepts the privacy policy if it is asked, and waits until the index can be used.
  void Start();
  /// Quits, and starts again on the same data folder as far as the index. `between` runs while there is no app.
  void Restart(const std::function<void()>& between = {});

  /// Waits until the control is there and at rest, and taps it.
  void Tap(std::string_view name);

  static AppState State() { return ReadAppState(); }
  static Bitmap Shot() { return Graphics::Screenshot(); }

  TemporaryFolder data;
  TemporaryFolder config;
  AppOptions options{.data = data.Path(), .config = config.Path(), .language = "en"};
  DateTime now = VirtualClock().Now();
  std::optional<Driver> driver;
  int expectedErrors = 0;
  /// The tutorial's hand would be in most screenshots of a page.
  bool showsHints = false;
};

}  // namespace tinsel
