#pragma once

#include <string_view>

#include "platform/services/analytics_service.h"

// What the events of `AnalyticsHandler` have in common, and the ones that it sends at the start of a run.

namespace tinsel {

/// Answers whether the service was ready to take it.
bool SendAnalyticsEvent(std::string_view name, const AnalyticsParameters& parameters);

AnalyticsParameter FirstBuildParameter();
AnalyticsParameter SessionParameter();

/// Adds one to the counter in a preference, and answers the new count.
int CountUp(std::string_view preference);

/// The user properties and their event, once in the life of an install.
void FirebaseLogAppVersionDetails();
void FirebaseLogStartapp();
/// An event for each mark, in days since the first start, that has been passed since the last run.
void FirebaseLogEventForRetention();

}  // namespace tinsel
