/*
 * Passes the app's events to the analytics service and measures how long a session lasts. Awake
 * starts the service and a routine that waits for its answer; until isReady turns true, default
 * activity events collect in the backlog, and the routine then sends the start events followed by
 * that backlog. User properties and index button events are not queued. Pauses end a session and
 * resumes begin one, except those put down to an advert.
 */
#include "engagement/analytics_handler.h"

#include <algorithm>
#include <cmath>

#include "engagement/admob_manager.h"
#include "engagement/advertising_manager.h"
#include "engagement/analytics_events.h"
#include "engagement/local_notification_manager.h"
#include "platform/core/clock.h"
#include "platform/core/service.h"
#include "platform/scene/application.h"
#include "platform/storage/preferences.h"

namespace tinsel {
namespace {

// Compared with the time since the start of the run, not since the routine began.
constexpr float kLongestWaitForService = 120;

// Owns its texts, because an event in the backlog outlives the call that brought them.
struct LogEventData {
  AnalyticsHandler::LogType Activity;
  std::optional<std::string> Parameter;
  std::optional<std::string> ParamStringValue;
  int ParamIntValue;
};

PerRun<bool> isReady;
PerRun<std::vector<LogEventData>> backlog;

void FirebaseLogDefaultActivityEvent(const LogEventData& event) {
  Log::Info("Analytics: Firebase try log DefaultActivityEvent");
  AnalyticsParameters parameters{FirstBuildParameter(), SessionParameter()};
  // Without a parameter name, neither the text nor the number is sent.
  if (event.Parameter) {
    const bool hasNumber = event.ParamIntValue != AnalyticsHandler::kNoNumber;
    // A name with no value at all is sent as "Yes", and a number alone goes without a text. Spaces
    // in a text become underscores, so "Big Cat" is sent as "Big_Cat".
    if (event.ParamStringValue || !hasNumber) {
      std::string text = event.ParamStringValue.value_or("Yes");
      std::ranges::replace(text, ' ', '_');
      parameters.push_back({*event.Parameter, text});
    }
    if (hasNumber) parameters.push_back({*event.Parameter, static_cast<double>(event.ParamIntValue)});
  }
  SendAnalyticsEvent(NameOf(event.Activity), parameters);
  Log::Info("Analytics: Firebase logged event: #{}# - #{}# - #{}#", NameOf(event.Activity),
            event.Parameter.value_or(""), event.ParamStringValue.value_or(""));
}

void ProcessLogDefaultEventsBacklog() {
  // The backlog is swapped for an empty one before the loop, so an event logged during the sending
  // cannot disturb the iteration and nothing is sent twice.
  for (const LogEventData& event : std::exchange(*backlog, {})) {
    Log::Info("Analytics: process backlog event: {}", NameOf(event.Activity));
    FirebaseLogDefaultActivityEvent(event);
  }
}

}  // namespace

bool AnalyticsHandler::IsFirebaseInitialized() { return *isReady; }

void AnalyticsHandler::Awake() {
  InitializeFirebase();
  StartRoutine(ProcessAfterFirebaseInitialisation());
  AdvertisingManager::OnBannerClick.Add(this, &AnalyticsHandler::AdvertisingManagerOnOnAdvertisementPausingApp);
  AdvertisingManager::OnBeforeShowingInterstitial.Add(this,
                                                      &AnalyticsHandler::AdvertisingManagerOnOnAdvertisementPausingApp);
  // Not every advert pauses the app, and the next pause may well be the user's.
  AdmobManager::OnVideoOrInterstitialAdClosed.Add(this, [this] { advertisingPausingEvent = false; });
}

void AnalyticsHandler::InitializeFirebase() {
  try {
    Service<AnalyticsService>::Get().CheckDependencies([](bool available) {
      Service<AnalyticsService>::Get().SetCollectionEnabled(true);
      // Until this callback runs, and also when it reports the service as unavailable, isReady
      // stays false and events go to the backlog.
      isReady = available;
    });
  } catch (const std::exception& error) {
    // An analytics failure is only logged, so the rest of Awake still runs; the waiting routine
    // then finds isReady false.
    Log::Warning("Analytics: the service did not start: {}", error.what());
  }
}

Routine AnalyticsHandler::ProcessAfterFirebaseInitialisation() {
  // A service that answers straight away is heard in this frame, focus or not, and the whole scene has started by then.
  co_await Frames{1};
  // Looks once a second and gives up when the app loses focus or 120 seconds of the run have
  // passed. If the service is still not ready, the routine ends without sending the start events.
  while (!*isReady && Application::IsFocused() && Time::RealtimeSinceStartup() < kLongestWaitForService) {
    co_await Seconds{1};
  }
  if (!*isReady) co_return;
  // The order puts the user properties and AppStart ahead of the backlog, so events logged early
  // in the run arrive after them. Listeners are told last.
  FirebaseLogAppVersionDetails();
  FirebaseLogStartapp();
  ProcessLogDefaultEventsBacklog();
  FirebaseLogEventForRetention();
  OnFirebaseInitialized();
}

void AnalyticsHandler::LogDefaultActivityEvent(LogType activity, OptionalText parameter, OptionalText paramStringValue,
                                               int paramIntValue) {
  Log::Info("Analytics: DefaultActivityEvent: Try log: {} - {}- {} IsAnalyticsTurnedOn: True", NameOf(activity),
            parameter.value_or(""), paramStringValue.value_or(""));
  // None appears in the log but is neither sent nor queued.
  if (activity == LogType::None) return;

  LogEventData event{activity, std::optional<std::string>(parameter), std::optional<std::string>(paramStringValue),
                     paramIntValue};
  // Spaces are removed from the name, whereas those in the value are replaced by underscores at
  // sending: "Button Name" becomes "ButtonName".
  if (event.Parameter) std::erase(*event.Parameter, ' ');
  if (*isReady) {
    FirebaseLogDefaultActivityEvent(event);
  } else {
    backlog->push_back(std::move(event));
  }
}

void AnalyticsHandler::LogIndexButton(std::string_view buttonName) {
  // Counted even if the event cannot be sent, so the next one that gets through carries the full
  // total.
  const int count = CountUp("NoOfIndexButtonsPushed");
  Log::Info("Analytics: Firebase try log Index Button");
  if (SendAnalyticsEvent(NameOf(LogType::IndexButtons),
                         {{"ButtonName", std::string(buttonName)}, {"NoOfButtonsPushed", std::to_string(count)}})) {
    Log::Info("Analytics: Firebase logged Index button {} - {}", count, buttonName);
  }
}

void AnalyticsHandler::FirebaseSetUserProperty(std::string_view property, std::string_view value) {
  // A property set too early is dropped, unlike an activity event.
  if (!*isReady) return;
  Log::Info("Analytics: FIREBASE Set property: {} / {} ", property, value);
  Service<AnalyticsService>::Get().SetUserProperty(property, value);
}

void AnalyticsHandler::OnApplicationPause(bool paused) {
  if (paused) {
    // A pause caused by an advert does not end the session, and the matching resume spends the
    // flag without restarting the clock. A session begun at 10 seconds, interrupted by an advert
    // from 40 to 70 and left at 100 lasts 90 seconds.
    if (!advertisingPausingEvent) LogSessionDuration();
  } else if (!std::exchange(advertisingPausingEvent, false)) {
    sessionStartTime = Time::RealtimeSinceStartup();
  }
}

void AnalyticsHandler::LogSessionDuration() {
  // A quit usually follows a pause, which has ended the session already.
  if (!sessionStartTime) return;
  // The start is cleared even if nothing can be sent, so the same session is not reported again.
  // Fractions are dropped: 12.8 seconds count as 12.
  const double seconds = std::floor(Time::RealtimeSinceStartup() - *std::exchange(sessionStartTime, std::nullopt));
  Log::Info("SessionDuration: {}", seconds);
  if (!*isReady) return;
  // A paused app may be ended by the system without further notice, so unsaved preferences are
  // written out at this point.
  Preferences::Save();
  const char* origin =
      LocalNotificationManager::StartedViaNotificationClick() ? "StartFromNotification" : "NormalAppStart";
  SendAnalyticsEvent(
      "SessionEnded",
      {FirstBuildParameter(), SessionParameter(), {"AppStartOrigin", origin}, {"SessionDuration", seconds}});
}

}  // namespace tinsel
