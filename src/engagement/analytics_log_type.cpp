/*
 * Turns a log type into the text an event is sent under, by using the enumerator's number as the
 * index into a fixed table. The table therefore has to follow the enum in the header row by row,
 * gaps included. Values without a name give an empty text instead of an error.
 */
#include <iterator>

#include "engagement/analytics_handler.h"

namespace tinsel {

std::string_view NameOf(AnalyticsHandler::LogType type) {
  // `TrackingStatusIos` is 25 and `ShowInterstitial` is set to 28, so the two empty rows fill 26
  // and 27. Without them `ShowInterstitial` would read a name two places too far on.
  static constexpr std::string_view kNames[] = {"None",
                                                "FirstFirebaseConfigFetched",
                                                "AppStart",
                                                "Sharing",
                                                "IndexButtons",
                                                "ChangeGradient",
                                                "UseSwatchColors",
                                                "ABTest",
                                                "S1ColoringPagesStart",
                                                "S3ColoringPagesStart",
                                                "S5ColoringPagesStart",
                                                "S8ColoringPagesStart",
                                                "S15ColoringPagesStart",
                                                "S30ColoringPagesStart",
                                                "S1MysterysCreated",
                                                "S10MysterysCreated",
                                                "S25MysterysCreated",
                                                "S1BlankPagesCreated",
                                                "S10BlankPagesCreated",
                                                "S25BlankPagesCreated",
                                                "PP_UsedFinalEffects",
                                                "Printing",
                                                "NotificationClicks",
                                                "NotificationSessionDuration",
                                                "NotificationClicksValue",
                                                "TrackingStatusIos",
                                                "",
                                                "",
                                                "ShowInterstitial",
                                                "NoInterstitialReady",
                                                "AdLoad",
                                                "UI_Version_Set"};
  // Stops the build when the table and the enum differ in length: the last value is 31, so 32 rows
  // are needed. It does not notice two rows that have changed places.
  static_assert(std::size(kNames) == static_cast<std::size_t>(AnalyticsHandler::LogType::UI_Version_Set) + 1);
  const auto index = static_cast<std::size_t>(type);
  // A negative value becomes a very large index in the cast, so this one comparison covers both
  // ends of the range.
  return index < std::size(kNames) ? kNames[index] : "";
}

}  // namespace tinsel
