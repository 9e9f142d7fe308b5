#pragma once

#include "desktop/device/desktop_device.h"
#include "platform/storage/data_folder.h"
#include "support/engine_test.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace tinsel {

/// An engine with a data folder and the headless desktop's services.
class DeviceTest : public EngineTest {
 protected:
  explicit DeviceTest(EngineOptions options = {}) : EngineTest(std::move(options)) {
    DataFolder::Open(folder.Path());
    StartDevice({});
  }
  ~DeviceTest() override { DataFolder::WaitForWrites(); }

  /// Replaces the services with new ones on `host`.
  void StartDevice(DeviceFacts facts) { device.emplace(std::move(facts), host); }

  TemporaryFolder folder;
  LogCapture log;
  DesktopHost host = HeadlessHost(folder.Path());
  std::optional<DesktopDevice> device;
};

}  // namespace tinsel
