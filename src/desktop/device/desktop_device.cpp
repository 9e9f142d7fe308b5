/*
 * Provides the device services over one shared host and polls the two parts with timed work.
 */
#include "desktop/device/desktop_device.h"

#include "desktop/device/desktop_notifications.h"
#include "desktop/device/desktop_sharing.h"
#include "desktop/device/desktop_system.h"
#include "desktop/device/recording_launcher.h"
#include "platform/core/service.h"

namespace tinsel {

// The notifications are built from the member `host`, so it must stay declared before them.
DesktopDevice::DesktopDevice(DeviceFacts facts, DesktopHost hostOfRun)
    : host(std::make_shared<DesktopHost>(std::move(hostOfRun))),
      notifications(std::make_shared<DesktopNotifications>(host)) {
  // One object answers for three services, so they share the same device facts.
  const auto system = std::make_shared<DesktopSystem>(std::move(facts), host);
  Service<System>::Provide(system);
  Service<DeviceInfoPlugin>::Provide(system);
  Service<PermissionPlugin>::Provide(system);

  const auto sharing = std::make_shared<DesktopSharing>(host);
  Service<SharingPlugin>::Provide(sharing);
  Service<PrintingPlugin>::Provide(sharing);

  Service<LocalNotificationsPlugin>::Provide(notifications);
}

void DesktopDevice::Poll() {
  host->launcher->Poll();
  notifications->ShowThoseDue();
}

// Members not named here keep their defaults: notices vanish and copying reports success.
DesktopHost HeadlessHost(const std::filesystem::path& dataFolder) {
  return {.launcher = std::make_shared<RecordingLauncher>(dataFolder / "launched.log"),
          .picturesFolder = dataFolder / "Pictures"};
}

}  // namespace tinsel
