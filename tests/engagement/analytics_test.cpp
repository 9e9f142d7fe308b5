/*
 * Checks what the analytics handler sends, and when, against a service that records events as
 * text, and then the desktop service that writes them to a file. Take returns the events recorded
 * so far and empties the record, so the order of the Take calls decides which events a test
 * compares. Time passes only as the tests make it, which is why durations and dates can be
 * expected exactly.
 */
#include <nlohmann/json.hpp>

#include "desktop/engagement/file_analytics.h"
#include "engagement/admob_manager.h"
#include "engagement/advertising_manager.h"
#include "foundation/text_tools.h"
#include "startup/app_settings.h"
#include "support/manager_test.h"

namespace tinsel {
namespace {

using namespace testing;
using Analytics = AnalyticsHandler;
using LogType = AnalyticsHandler::LogType;
using AnalyticsTest = ManagerTest;

TEST_F(AnalyticsTest, TypedEventsWaitForTheServiceAndOthersAreLost) {
  // The service stays silent until answer is called, which leaves time to log events too early.
  analytics.answersAtOnce = false;
  Add<Analytics>();
  Analytics::OnFirebaseInitialized.Add([this] { analytics.LogEvent("(initialised)", {}); });
  Analytics::LogDefaultActivityEvent(LogType::Sharing, "Shared To", "my friend");
  Analytics::LogDefaultActivityEvent(LogType::None, "Dropped");
  Analytics::LogIndexButton("Gallery");
  Wait(3);
  EXPECT_THAT(analytics.Take(), IsEmpty());

  // Start events go first, then the typed event that waited, and only then the handlers of
  // OnFirebaseInitialized. The index button pressed too early sends nothing but was still counted,
  // so the next press reports 2. Names lose their spaces and values get underscores: "Shared To"
  // becomes SharedTo and "my friend" my_friend. The event of type None is dropped altogether.
  analytics.answer(true);
  Wait(2);
  Analytics::LogIndexButton("Gallery");
  EXPECT_THAT(analytics.Take(), ElementsAre("AppVersionDetails", StartsWith("AppStart InstallDate=12/01/2026 10:00:0"),
                                            "Sharing SharedTo=my_friend", "(initialised)",
                                            "IndexButtons ButtonName=Gallery NoOfButtonsPushed=2"));
  // The time stamp lies 36003 seconds into its day, which is 10:00:03; the three seconds are the
  // wait before the service answered.
  EXPECT_THAT(analytics.properties,
              IsSupersetOf({Pair("InstallationDay", "Tuesday"), Pair("ScreenHeight_100", "1900"),
                            Pair("FirstAppStartTimestamp", "1796119203"), Pair("DeviceSize", "5")}));
}

// Losing focus before the answer cancels the start events for good, and regaining it does not
// bring them back. Events logged afterwards are still sent.
TEST_F(AnalyticsTest, AServiceThatIsReadyOnlyAfterFocusWasLostStartsNothing) {
  analytics.answersAtOnce = false;
  Add<Analytics>();
  engine.SetFocus(false);
  Wait(2);
  analytics.answer(true);
  engine.SetFocus(true);
  Wait(2);
  Analytics::LogDefaultActivityEvent(LogType::Printing);
  EXPECT_THAT(analytics.Take(), ElementsAre("Printing"));
}

TEST_F(AnalyticsTest, AParameterCarriesTextNumberBothOrYes) {
  StartAnalytics();
  Analytics::LogDefaultActivityEvent(LogType::AdLoad, "P");
  Analytics::LogDefaultActivityEvent(LogType::AdLoad, "P", {}, 3);
  // An empty text is still a text, so it is sent beside the number, whereas {} stands for no text.
  // Without a parameter name, as in the next call, text and number are both left out.
  Analytics::LogDefaultActivityEvent(LogType::AdLoad, "P", "", 20);
  Analytics::LogDefaultActivityEvent(LogType::UI_Version_Set, {}, "text", 3);
  EXPECT_THAT(analytics.Take(), ElementsAre("AdLoad P=Yes", "AdLoad P=3", "AdLoad P= P=20", "UI_Version_Set"));
}

TEST_F(AnalyticsTest, MilestonesComeAtTheirCountsOnly) {
  StartAnalytics();
  // The 31st start goes one past the last milestone, and the 11th blank page one past its tenth,
  // to show that nothing is sent in between or beyond.
  for (int i = 0; i < 31; ++i) Analytics::StartedPaintingNewColoringPage("t", "n", "c");
  for (int i = 0; i < 11; ++i) Analytics::IncreaseBlankPagesUsed();
  Analytics::IncreaseMysteryPagesUsed();
  Preferences::SetInt("BuildVersionFirstInstall", 46);
  for (int i = 0; i < 30; ++i) Analytics::IncreaseMysteryPagesUsed();

  auto events = analytics.Take();
  std::erase_if(events, [](const auto& event) { return event.starts_with("StartedNewColoringPage"); });
  EXPECT_THAT(events, ElementsAre("S1ColoringPagesStart", "S3ColoringPagesStart", "S5ColoringPagesStart",
                                  "S8ColoringPagesStart", "S15ColoringPagesStart", "S30ColoringPagesStart",
                                  "S1BlankPagesCreated", "S10BlankPagesCreated", "S1MysterysCreated"));
}

TEST_F(AnalyticsTest, APageCountsAsFinishedOnce) {
  StartAnalytics();
  // No page has been begun, so this call must leave no trace in the events.
  Analytics::FinishedPaintingColoringPage();
  Analytics::ResetUserColoringActions("snowman", "Normal", Time::RealtimeSinceStartup());
  Analytics::SetTextToolUsed(true);
  // Time is cut to whole seconds, so 7.9 is reported as 7. Finishing again changes the event's
  // name but not TotalPagesCount.
  Wait(7.9);
  Analytics::FinishedPaintingColoringPage();
  Analytics::FinishedPaintingColoringPage();
  const std::string details =
      " ColoringType=Normal ColoringName=snowman TimeSpent=7 NewPainting=No UsedText=Yes UsedStamps=No UsedLineTool=No "
      "TotalPagesCount=1";
  EXPECT_THAT(analytics.Take(), ElementsAre("FinishedColoringPage" + details, "FinishedColoringPageAgain" + details));
}

TEST_F(AnalyticsTest, EveryRetentionMarkIsSentOnce) {
  const auto marksAfter = [this](double days) {
    // The days add up over the calls and stand at 0, 0.5, 8.2 and 14.2. The third call leaps over
    // four marks, which are then all sent in one start. The last one sends just the 14, so marks
    // already sent are remembered across starts.
    clock.SetNow(clock.Now() + std::chrono::minutes{std::lround(days * 24 * 60)});
    Add<Analytics>();
    Step();
    auto events = analytics.Take();
    std::erase_if(events, [](const auto& event) { return !event.starts_with("Retention"); });
    return events;
  };
  EXPECT_THAT(marksAfter(0), IsEmpty());
  EXPECT_THAT(marksAfter(0.5), IsEmpty());
  EXPECT_THAT(marksAfter(7.7), ElementsAre("Retention_1_day Retention=1", "Retention_2_days Retention=2",
                                           "Retention_3_days Retention=3", "Retention_7_days Retention=7"));
  EXPECT_THAT(marksAfter(6), ElementsAre("Retention_14_days Retention=14"));
}

TEST_F(AnalyticsTest, OnlyAPauseThatNoAdvertCausedEndsTheSession) {
  const auto ended = [](int seconds) {
    return fmt::format("SessionEnded AppStartOrigin=NormalAppStart SessionDuration={}", seconds);
  };
  StartAnalytics();
  Wait(2);
  // An advert excuses one pause. The 10 seconds of that pause still belong to the session, so the
  // pause after it ends a session of 2 + 10 = 12 seconds.
  AdvertisingManager::OnBeforeShowingInterstitial();
  PauseFor(10);
  PauseFor(100);
  EXPECT_THAT(analytics.Take(), ElementsAre(ended(12)));

  AdvertisingManager::OnBeforeShowingInterstitial();
  // The close withdraws the excuse, so the next pause ends the session, at 3.5 seconds cut to 3.
  // Quitting ends it even with an advert announced, here right after a resume and so with 0.
  AdmobManager::OnVideoOrInterstitialAdClosed(false);
  Wait(3.5);
  PauseFor(100);
  AdvertisingManager::OnBeforeShowingInterstitial();
  engine.Quit();
  EXPECT_THAT(analytics.Take(), ElementsAre(ended(3), ended(0)));
}

TEST_F(AnalyticsTest, TheFileKeepsTheNewestWholeLinesWithinItsBound) {
  FileAnalytics file;
  file.SetCollectionEnabled(true);
  constexpr std::int64_t kEvents = 1000;
  for (std::int64_t i = 1; i <= kEvents; ++i) {
    // The line break and the byte that is not valid UTF-8 must neither split a line nor spoil its
    // JSON.
    file.LogEvent("Event", {{"n", i}, {"text", std::string(500, 'x') + "\n\xff"}});
    // The bound has to hold after each write, not just at the end.
    ASSERT_LE(file_size(folder.Path() / file.kFile), file.kLargestFile);
  }
  auto lines = Split(folder.Content(file.kFile), '\n');
  // The file ends with a line break, so the last piece of the split is empty.
  lines.pop_back();
  EXPECT_GT(lines.size(), 200u);
  // The lines left must be the newest, without a gap. With 250 of them n starts at 750, and the
  // first line must hold 751.
  std::int64_t n = kEvents - lines.size();
  for (const auto& line : lines) ASSERT_EQ(nlohmann::json::parse(line)["parameters"]["n"], ++n);
}

}  // namespace
}  // namespace tinsel
