#include "screens/disable_scene_object_when.h"

#include "foundation/vantors_native_tools.h"
#include "platform/core/clock.h"
#include "platform/core/service.h"
#include "platform/scene/scene_object.h"
#include "platform/services/system.h"
#include "platform/storage/preferences.h"
#include "startup/app_settings.h"
#include "startup/remote_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

bool IsNewUserSparedAdverts() {
  return Time::Now() < SettingsTheme::DateBeforeWhichNoAdsAreShownNewUsersOnly &&
         !RemoteSettings::Settings().disable_DateBeforeNoAdsShownNewUsers &&
         AppSettings::BuildVersionFirstInstall() == AppSettings::CURRENT_BUILD_VERSION;
}

}  // namespace

void DisableSceneObjectWhen::OnEnable() {
  if (!ShouldDisable()) return;
  destroyThisSceneObject ? Destroy(Object()) : Object().SetActive(false);
}

bool DisableSceneObjectWhen::ShouldDisable() const {
  const bool onIos = Service<System>::Get().Platform() == PlatformKind::Ios;
  if (onIos ? disableWhenRunningIos : disableWhenRunningAndroid) return true;

  const bool beta = AppSettings::IsRunningAsBeta();
  if (beta && alwaysEnableWhenRunningAsBeta) return false;
  if (disableBelowSDKVersion > 0) return VantorsNativeTools::DeviceInfo::DeviceSDK() < disableBelowSDKVersion;
  if (beta ? disableWhenRunningAsBeta : disableWhenNotRunningAsBeta) return true;

  if (disableWhenDateBeforeNoAdsShownToNewUsers && IsNewUserSparedAdverts()) return true;
  if (disableWhenReviewDone && Preferences::GetInt("ReviewGooglePlayStoreOpened") == 1) return true;
  return std::ranges::count(disableForPackageNames, SettingsTheme::PackageName()) > 0;
}

}  // namespace tinsel
