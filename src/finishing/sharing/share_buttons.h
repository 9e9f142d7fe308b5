#pragma once

#include <functional>
#include <map>
#include <vector>

#include "finishing/sharing/sharing_method.h"
#include "platform/core/ref.h"

namespace tinsel {

class SceneObject;

/// The share buttons of one panel.
struct ShareButtons {
  /// Each has a `Button`. A method without one is never shown.
  std::map<SharingMethod, Ref<SceneObject>> byMethod;
  /// The two looks of the general button.
  Ref<SceneObject> generalShareButton1, generalShareButton2;

  /// A lite app has the button of the full one.
  Ref<SceneObject> GetShareButtonSceneObject(SharingMethod sharingMethod) const;
  /// Shows the buttons of `methods`, whose taps go to `share` from now on, and hides the rest.
  void ShowOnly(const std::vector<SharingMethod>& methods, const std::function<void(SharingMethod)>& share) const;
  /// Gives the general button the look that the remote settings ask for.
  void SetGeneralShareButton() const;
};

}  // namespace tinsel
