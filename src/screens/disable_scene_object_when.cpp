/*
 * Decides on each activation whether its object applies here, and deactivates or destroys it if
 * not. The rules run in a fixed order and the first that fits wins, so reordering them changes the
 * outcome.
 */
#include "screens/disable_scene_object_when.h"

#include "engagement/review_rate_manager.h"
#include "foundation/vantors_native_tools.h"
#include "platform/core/service.h"
#include "platform/scene/scene_object.h"
#include "platform/services/system.h"
#include "startup/app_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {

void DisableSceneObjectWhen::OnEnable() {
  if (!ShouldDisable()) return;
  destroyThisSceneObject ? Destroy(Object()) : Object().SetActive(false);
}

bool DisableSceneObjectWhen::ShouldDisable() const {
  const bool onIos = Service<System>::Get().Platform() == PlatformKind::Ios;
  // The platform comes before the beta exemption, so `alwaysEnableWhenRunningAsBeta` cannot bring
  // back an object that is disabled for its platform. Any platform other than iOS follows the
  // Android flag.
  if (onIos ? disableWhenRunningIos : disableWhenRunningAndroid) return true;

  const bool beta = AppSettings::IsRunningAsBeta();
  if (beta && alwaysEnableWhenRunningAsBeta) return false;
  // This returns in both cases, so the rules below are not consulted. With 26, a device at 25
  // disables the object, and one at 26 keeps it even if `disableWhenReviewDone` is set.
  if (disableBelowSDKVersion > 0) return VantorsNativeTools::DeviceInfo::DeviceSDK() < disableBelowSDKVersion;
  if (beta ? disableWhenRunningAsBeta : disableWhenNotRunningAsBeta) return true;

  if (disableWhenDateBeforeNoAdsShownToNewUsers && SettingsTheme::IsNewUserSparedAdverts()) return true;
  if (disableWhenReviewDone && ReviewRateManager::WasStorePageOpened()) return true;
  return std::ranges::count(disableForPackageNames, SettingsTheme::PackageName()) > 0;
}

}  // namespace tinsel
