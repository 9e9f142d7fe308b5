#pragma once

#include <memory>

#include "desktop/device/desktop_host.h"
#include "desktop/device/device_facts.h"

namespace tinsel {

class DesktopNotifications;

/// The desktop's side of `System` and of the device plug-in, for one run.
class DesktopDevice {
 public:
  /// Provides the services. The data folder must be open.
  DesktopDevice(DeviceFacts facts, DesktopHost host);

  /// Hears from the programs that have ended and shows the notifications that are due. Call it between frames, also
  /// while the app is paused.
  void Poll();

 private:
  std::shared_ptr<const DesktopHost> host;
  std::shared_ptr<DesktopNotifications> notifications;
};

/// A host for a run without a user: it logs programs in the data folder's launched.log instead of starting them, and
/// keeps shared pictures in that folder too.
DesktopHost HeadlessHost(const std::filesystem::path& dataFolder);

}  // namespace tinsel
