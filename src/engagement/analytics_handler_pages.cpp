// What `AnalyticsHandler` records and reports of the pages that are coloured.

#include <span>

#include "engagement/analytics_events.h"
#include "engagement/analytics_handler.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "startup/app_settings.h"
#include "startup/remote_settings.h"

namespace tinsel {
namespace {

using LogType = AnalyticsHandler::LogType;

// A count and the event reported when a total lands exactly on it.
struct Milestone {
  int count;
  LogType event;
};

// Counts pages started, finished or not. Raising the total by one at a time makes it land on each
// of these counts once.
constexpr Milestone kPageMilestones[] = {{1, LogType::S1ColoringPagesStart},   {3, LogType::S3ColoringPagesStart},
                                         {5, LogType::S5ColoringPagesStart},   {8, LogType::S8ColoringPagesStart},
                                         {15, LogType::S15ColoringPagesStart}, {30, LogType::S30ColoringPagesStart}};
constexpr Milestone kBlankMilestones[] = {
    {1, LogType::S1BlankPagesCreated}, {10, LogType::S10BlankPagesCreated}, {25, LogType::S25BlankPagesCreated}};
constexpr Milestone kMysteryMilestones[] = {
    {1, LogType::S1MysterysCreated}, {10, LogType::S10MysterysCreated}, {25, LogType::S25MysterysCreated}};

/// Older installs did not count blank and mystery pages from their start.
constexpr int kFirstBuildThatCounted = 47;

// The one record shared by the setters in the class, the fill tallies and the finish report.
// Whatever was set before `ResetUserColoringActions` is gone after it.
PerRun<AnalyticsHandler::UserColoringInformation> page;

// Compares for equality, so a milestone fires only on the call that reaches it: a total of 8 logs
// `S8ColoringPagesStart`, while 9 logs nothing. A total that jumped from 7 to 9 would pass it
// silently.
void LogMilestone(std::span<const Milestone> milestones, int count) {
  for (const Milestone& milestone : milestones) {
    if (milestone.count == count) AnalyticsHandler::LogDefaultActivityEvent(milestone.event);
  }
}

// The stored count goes up for every install, but those first installed before build 47 send no
// milestones: their count misses earlier pages, so a stored 10 would not mean the tenth page.
void CountSpecialPage(std::string_view preference, std::span<const Milestone> milestones) {
  const int count = CountUp(preference);
  if (AppSettings::BuildVersionFirstInstall() >= kFirstBuildThatCounted) LogMilestone(milestones, count);
}

std::string YesOrNo(bool yes) { return yes ? "Yes" : "No"; }

}  // namespace

AnalyticsHandler::UserColoringInformation& AnalyticsHandler::CurrentUserColoringInformation() { return *page; }

// Replaces the whole record, so flags, tallies and `PrimaryColorMethod` all fall back to their
// defaults. Call it before `StartedPaintingNewColoringPage`, which sets the method, and before any
// tool is marked as used.
void AnalyticsHandler::ResetUserColoringActions(std::string_view coloringName, std::string_view coloringType,
                                                float startTime) {
  page = UserColoringInformation{std::string(coloringName), std::string(coloringType), startTime};
}

// Stores the raised total before sending, so a start counts even when the event does not go out.
// The type and name serve the event only; the shared record gets its name from
// `ResetUserColoringActions`.
void AnalyticsHandler::StartedPaintingNewColoringPage(std::string_view coloringType, std::string_view coloringName,
                                                      std::string_view categoryName) {
  const int total = AppSettings::TotalColoringPagesStarted() + 1;
  AppSettings::SetTotalColoringPagesStarted(total);
  page->primaryColorUsed.clear();
  page->patternUsed.clear();
  page->PrimaryColorMethod = RemoteSettings::Settings().colorSelectMethod;

  Log::Info("Analytics: Firebase try log New Coloring started");
  const AnalyticsParameters parameters{SessionParameter(),
                                       FirstBuildParameter(),
                                       {"ColoringType", std::string(coloringType)},
                                       {"ColoringName", std::string(coloringName)},
                                       {"ColoringCategory", std::string(categoryName)},
                                       {"TotalPagesCount", std::to_string(total)}};
  if (SendAnalyticsEvent("StartedNewColoringPage", parameters))
    Log::Info("Analytics: Firebase logged New Coloring started");
  LogMilestone(kPageMilestones, total);
}

void AnalyticsHandler::FinishedPaintingColoringPage() {
  // The default name means that no page is open, so there is nothing to report or count.
  if (page->ColoringName == UserColoringInformation{}.ColoringName) return;
  // Reads the old flag and sets it in one step. The first finish raises the finished total and
  // sends `FinishedColoringPage`; a further one leaves the total alone and sends
  // `FinishedColoringPageAgain`, until a reset clears the flag.
  const bool again = std::exchange(page->AlreadyFinishedBefore, true);
  if (!again) AppSettings::SetTotalColoringPagesFinished(AppSettings::TotalColoringPagesFinished() + 1);

  Log::Info("Analytics: Firebase try log FinishedColoringpage");
  // `TimeSpent` is in whole seconds, cut off rather than rounded: a start at 12.5 and a finish at
  // 75.0 give 62. `TotalPagesCount` holds finished pages here, but started pages in the start
  // event.
  const AnalyticsParameters parameters{
      SessionParameter(),
      FirstBuildParameter(),
      {"ColoringType", page->ColoringType},
      {"ColoringName", page->ColoringName},
      {"TimeSpent", static_cast<std::int64_t>(Time::RealtimeSinceStartup() - page->StartTime)},
      {"NewPainting", YesOrNo(page->NewPainting)},
      {"UsedText", YesOrNo(page->UsedTextTool)},
      {"UsedStamps", YesOrNo(page->UsedStampTool)},
      {"UsedLineTool", YesOrNo(page->UsedLineTool)},
      {"TotalPagesCount", std::to_string(AppSettings::TotalColoringPagesFinished())}};
  if (SendAnalyticsEvent(again ? "FinishedColoringPageAgain" : "FinishedColoringPage", parameters)) {
    Log::Info("Analytics: Firebase logged Finished Coloring");
  }
}

void AnalyticsHandler::IncreaseBlankPagesUsed() { CountSpecialPage("NumberOfBlankPagesCreated", kBlankMilestones); }
void AnalyticsHandler::IncreaseMysteryPagesUsed() {
  CountSpecialPage("NumberOfMysteryPagesCreated", kMysteryMilestones);
}

void AnalyticsHandler::logAreaFilled(const std::string& paletteName, std::string_view patternName) {
  if (paletteName.empty()) return;
  // A new key starts at 0, so the first fill makes it 1. Two fills from one palette, only one of
  // them with a pattern, leave 2 under the palette and 1 under the pattern.
  ++page->primaryColorUsed[paletteName];
  if (!patternName.empty()) ++page->patternUsed[std::string(patternName)];
}

}  // namespace tinsel
