#include "desktop/desktop_services.h"

#include "desktop/app.h"
#include "desktop/device/desktop_device.h"
#include "desktop/notice.h"
#include "platform/storage/data_folder.h"

namespace tinsel {
namespace {

PerRun<std::optional<DesktopDevice>> device;

}  // namespace

void StartServices(const AppOptions& options) {
  DeviceFacts facts = DeviceFacts::Load();
  facts.language = options.language.value_or(facts.language);

  DataFolder::Open(options.data);

  DesktopHost host = options.host ? *options.host : HeadlessHost(DataFolder::Path());
  host.showNotice = ShowNotice;
  device->emplace(std::move(facts), std::move(host));
}

void PollServices() { (*device)->Poll(); }

}  // namespace tinsel
