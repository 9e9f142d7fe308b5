/*
 * Carries values from the remote-configuration service into the one shared set of definitions.
 * Once analytics is initialised, values kept from an earlier run are loaded if there are any, and
 * a fetch starts; a successful fetch is activated, and the activation loads again. Later gains of
 * focus repeat the fetch. Subscribers hear of a load only after the combined, test and beta values
 * have been applied, so they read the final state.
 */
#include "startup/remote_settings.h"

#include "engagement/analytics_handler.h"
#include "foundation/text_tools.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/core/while_alive.h"
#include "platform/storage/preferences.h"
#include "startup/ab_test.h"
#include "startup/app_settings.h"

namespace tinsel {
namespace {

constexpr char kFirstFetchKey[] = "FirstFirebaseConfigFetched";
constexpr std::chrono::hours kIntervalBetweenFetches{0};
/// Up to this frame a gain of focus is part of the start, which fetches anyway.
constexpr int kLastStartUpFrame = 100;

PerRun<RemoteDefinitions> settings;
// Becomes true even if the load matched no key, so it does not tell that values arrived.
PerRun<bool> loadTried;

RemoteConfigService& Remote() { return Service<RemoteConfigService>::Get(); }

void LogFailure(const RemoteConfigService::FetchInfo& fetch) {
  using enum RemoteConfigService::FailureReason;
  if (fetch.reason == Throttled) {
    Log::Info("Firebase  Fetch throttled until {}", FormatDateTime(fetch.throttledUntil, "dd/MM/yyyy HH:mm:ss"));
  } else if (fetch.reason == Error) {
    Log::Info("Firebase  Fetch failed for unknown reason");
  }
}

}  // namespace

RemoteDefinitions& RemoteSettings::Settings() { return *settings; }
bool RemoteSettings::AreFirebaseSettingRetrieved() { return *loadTried; }
// Asks the service's active values, whether or not a field goes by that name.
bool RemoteSettings::doesKeyExist(std::string_view key) { return Remote().ActiveValues().contains(key); }

void RemoteSettings::Awake() {
  AnalyticsHandler::OnFirebaseInitialized.Add(this, &RemoteSettings::InitializeRemoteSettings);
}

void RemoteSettings::OnApplicationFocus(bool hasFocus) {
  Log::Info("OnApplicationPause NotificationsSet: {}", TrueOrFalse(hasFocus));
  // Frame 100 still counts as the start; from 101 on a gain of focus fetches.
  if (hasFocus && Time::FrameCount() > kLastStartUpFrame) FetchDataAsync();
}

void RemoteSettings::InitializeRemoteSettings() {
  Log::Info("Startup: Remote InitializeRemoteSettings");
  // The mark is set after the first successful fetch of the install. Until then there is nothing
  // kept to load, and the defaults stay in force while the fetch runs.
  if (Preferences::HasKey(kFirstFetchKey)) LoadFirebaseToLiveSettings();
  Log::Info("FetchDataAsync(): startup: ");
  FetchDataAsync();
}

void RemoteSettings::FetchDataAsync() {
  // Focus can return before analytics is ready. That request is dropped, as
  // InitializeRemoteSettings fetches later anyway.
  if (!AnalyticsHandler::IsFirebaseInitialized()) return;
  Log::Info("Startup: Remote Firebase Fetching data...");
  Remote().Fetch(kIntervalBetweenFetches, WhileAlive(this, &RemoteSettings::FetchComplete));
}

// The result only words the log line; what happens next depends on the status of the last fetch.
// Fetched values become active only through activation, so nothing is loaded here. A failed or
// pending fetch leaves the settings as they are.
void RemoteSettings::FetchComplete(RemoteConfigService::TaskResult result) {
  using enum RemoteConfigService::TaskResult;
  Log::Info("Firebase  Fetch {}", result == Cancelled ? "canceled."
                                  : result == Faulted ? "encountered an error."
                                                      : "completed successfully!");
  const auto fetch = Remote().LastFetch();
  if (!fetch) return;
  switch (fetch->status) {
    case RemoteConfigService::FetchStatus::Success:
      Log::Info("Firebase Success!");
      Remote().Activate(WhileAlive(this, &RemoteSettings::HandleActivated));
      break;
    case RemoteConfigService::FetchStatus::Failure:
      LogFailure(*fetch);
      break;
    case RemoteConfigService::FetchStatus::Pending:
      Log::Info("Firebase  Latest Fetch call still pending.");
      break;
  }
}

void RemoteSettings::HandleActivated() {
  Log::Info("Firebase activated fetched! with success!");
  // Has to precede both calls below: the load reports the values as fresh because of it, and
  // IsFirstRemoteConfigReceived answers false without it.
  fetchSucceeded = true;
  LoadFirebaseToLiveSettings();
  Log::Info("Firebase loaded to live settings!");
  if (IsFirstRemoteConfigReceived()) {
    AnalyticsHandler::LogDefaultActivityEvent(AnalyticsHandler::LogType::FirstFirebaseConfigFetched, "Success");
  }
}

// Not a plain query: a true answer also stores the mark, so the next call gives false. An extra
// caller could use up the answer that HandleActivated needs for its analytics event.
bool RemoteSettings::IsFirstRemoteConfigReceived() {
  Log::Info("Startup; Firebase check if FirstFirebaseConfigFetched set");
  if (Preferences::HasKey(kFirstFetchKey) || !fetchSucceeded) return false;
  Log::Info("Startup; Firebase set FirstFirebaseConfigFetched");
  Preferences::SetInt(kFirstFetchKey, 1);
  return true;
}

void RemoteSettings::LoadFirebaseToLiveSettings() {
  Log::Info("Startup: Remote: Start LoadFirebaseToLiveSettings");
  const bool matched = settings->Load(Remote().ActiveValues());
  Log::Info("Startup: Remote: LoadFirebaseToLiveSettings: loaded from Firebase = {}", TrueOrFalse(matched));
  settings->ActivateCombinedScenarioSettings();
  loadTried = true;
  // Without a match or a subscriber the test and beta values are not applied either. Beta values
  // come last and so win over the service.
  if (!matched || !OnRemoteSettingsRetrieved.HasSubscribers()) return;

  ABTest::SetABTestSettings();
  if (AppSettings::IsRunningAsBeta()) {
    Log::Info("why it is running as beta");
    settings->SetBetaTestValues();
    Log::Info("Firebase beta test values set!");
  }
  OnRemoteSettingsRetrieved(!fetchSucceeded);
}

void RemoteSettings::DisplayAllKeys() {
  if (!AppSettings::IsRunningAsBeta()) return;
  Log::Info("Firebase Current Keys:");
  for (const auto& [key, value] : Remote().ActiveValues()) Log::Info("{}: {}", key, ToText(value));
  RemoteDefinitions::LogFields(Remote().ActiveValues());
}

}  // namespace tinsel
