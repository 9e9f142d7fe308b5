#pragma once

#include <functional>
#include <string_view>

#include "platform/core/per_run.h"
#include "platform/scene/component.h"

namespace tinsel {

/// Asks the device for a permission and passes its answer on.
class PermissionManager : public Component {
 public:
  enum class AndroidPermission { WRITE_EXTERNAL_STORAGE = 0 };

  static constexpr std::string_view PERMISSION_MANAGER = "PermissionManager";

  /// Hears whether the permission was granted; set by whoever asks.
  static inline PerRun<std::function<void(bool granted)>> PermissionRequestCallback;

  /// Makes the manager if no scene holds one.
  static void Initialize();
  static void GrantPermission(AndroidPermission permission);

  /// Takes the device's answer.
  void PermissionRequestCallbackInternal(std::string_view message);

 private:
  void Awake() override;
};

}  // namespace tinsel
