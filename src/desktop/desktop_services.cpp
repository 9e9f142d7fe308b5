/*
 * Sets up the services that the rest of the app looks up by type. Configuration is loaded first,
 * because an error there must leave the data folder untouched.
 */
#include "desktop/desktop_services.h"

#include "desktop/app.h"
#include "desktop/device/desktop_device.h"
#include "desktop/engagement/file_analytics.h"
#include "desktop/engagement/file_remote_config.h"
#include "desktop/engagement/host_sheet.h"
#include "desktop/engagement/house_ads.h"
#include "desktop/engagement/rating_sheet.h"
#include "desktop/notice.h"
#include "platform/core/service.h"
#include "platform/scene/host_layer.h"
#include "platform/storage/data_folder.h"
#include "startup/edition.h"

namespace tinsel {
namespace {

// Empty until StartServices fills it, so PollServices may be called only after that.
PerRun<std::optional<DesktopDevice>> device;

}  // namespace

void StartServices(const AppOptions& options) {
  DeviceFacts facts = DeviceFacts::Load();
  facts.language = options.language.value_or(facts.language);
  Edition::Current();  // A malformed one ends the start here.

  DataFolder::Open(options.data);
  if (options.disk) DataFolder::UseDisk(options.disk);

  DesktopHost host = options.host ? *options.host : HeadlessHost(DataFolder::Path());
  // Applies to a host from the options too, replacing its own way of showing notices.
  host.showNotice = ShowNotice;
  device->emplace(std::move(facts), std::move(host));

  Service<AnalyticsService>::Provide(std::make_shared<FileAnalytics>());
  Service<RemoteConfigService>::Provide(std::make_shared<FileRemoteConfig>());
  Service<AdService>::Provide(std::make_shared<HouseAds>());
  Service<ReviewService>::Provide(std::make_shared<RatingSheet>());
  HostLayer::SetProbe(HostSheet::IsAnyOpen);
}

void PollServices() { (*device)->Poll(); }

}  // namespace tinsel
