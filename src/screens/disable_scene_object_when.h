#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace tinsel {

/// Takes its object away where it does not apply. It decides anew whenever the object becomes active, by the first of
/// these rules that fits.
class DisableSceneObjectWhen : public Component {
 public:
  bool disableWhenRunningAndroid = false;
  bool disableWhenRunningIos = false;
  bool alwaysEnableWhenRunningAsBeta = false;
  /// When above 0, this decides either way.
  int disableBelowSDKVersion = 0;
  bool disableWhenRunningAsBeta = false;
  bool disableWhenNotRunningAsBeta = false;
  bool disableWhenDateBeforeNoAdsShownToNewUsers = false;
  bool disableWhenReviewDone = false;
  std::vector<std::string> disableForPackageNames;

  /// Destroys the object instead of deactivating it.
  bool destroyThisSceneObject = false;

 protected:
  void OnEnable() override;

 private:
  bool ShouldDisable() const;
};

}  // namespace tinsel
