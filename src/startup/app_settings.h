#pragma once

#include <string>
#include <string_view>

#include "platform/core/date_time.h"
#include "platform/scene/component.h"

namespace tinsel {

/// The install's bookkeeping. On waking it counts the run and brings the settings of older builds up to date.
class AppSettings : public Component {
 public:
  static constexpr int CURRENT_BUILD_VERSION = 89;

  /// 1 in the first run.
  static int SessionNumber();
  static void SetSessionNumber(int number);

  /// The build that was installed first; 1 for an install from before that was recorded.
  static int BuildVersionFirstInstall();
  static void SetBuildInformationFirstInstall();

  /// A build is a beta when its version code is odd.
  static bool IsRunningAsBeta();
  /// The digits of the version name as one number; 0 when they make none.
  static int GetCurrentBundleVersionCode();
  static void SetCurrentBundleVersionCode();

  /// The moment of the first start as it is stored; see `PackLocalTime`.
  static std::string TimeFirstStartUpDateFormat();
  static void SetTimeFirstStartUpDateFormat(std::string_view packed);
  /// The local time of the first start. A record that is missing or damaged is replaced by the present.
  static DateTime AppInstallDateTime();
  /// Such as "11/23/2021 14:05:09".
  static std::string AppInstallDate();

  static int TotalColoringPagesStarted();
  static void SetTotalColoringPagesStarted(int count);
  static int TotalColoringPagesFinished();
  static void SetTotalColoringPagesFinished(int count);

  /// The build of the last run; 0 at the first start.
  static int GetBuildVersionLastSession();
  static void SetCurrentBuildVersion();

 private:
  void Awake() override;
};

}  // namespace tinsel
