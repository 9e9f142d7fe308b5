/*
 * Pins down the small helpers for dates, debug timing, escapes in text, tolerances, shuffling and
 * walking through index ranges, mostly at their edges. The tests share a log capture, whose Take
 * returns the messages so far and empties it, and the virtual clock of the engine fixture, which
 * makes "now" a known value.
 */
#include <gmock/gmock.h>

#include "foundation/list_extensions.h"
#include "foundation/vantor_tools_general.h"
#include "foundation/vantors_date_time.h"
#include "foundation/vantors_debug.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace tinsel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

class GeneralHelpersTest : public EngineTest {
 protected:
  LogCapture log;
};

TEST_F(GeneralHelpersTest, DatesAndTimesAsTexts) {
  using D = VantorsDateTime;
  const DateTime sunday = MakeDateTime(2026, 12, 20, 5, 7, 9);
  // 59.9996 seconds count as a full minute, so neither 00:59 nor 00:60 appears. Hours start again
  // after a day: 25 hours read 1:00:00.
  const std::pair<std::string, std::string> cases[]{
      {D::TimeToString(65.4f), "01:05"},
      {D::TimeToString(59.9996f), "01:00"},
      {D::TimeToString(3725), "1:02:05"},
      {D::TimeToString(25 * 3600), "1:00:00"},
      {D::DateTimeToStringPrefs(sunday), "2026-12-20 05:07:09"},
      {D::WeekDayToStringPrefs(sunday), "Sunday"},
      {D::ReplaceYear8StringDate("20261220", "2030").value(), "20301220"},
  };
  for (const auto& [got, wanted] : cases) EXPECT_EQ(got, wanted);

  EXPECT_EQ(D::StringToDateTimePrefs("2026-12-20 05:07:09"), sunday);
  // An hour without its leading zero does not parse, and the current time is returned instead.
  EXPECT_EQ(D::StringToDateTimePrefs("2026-12-20 5:07:09"), clock.Now());
  // Differences drop the fraction and do not go below zero, whereas the Unix timestamp rounds
  // down: half a second before 1970 is -1, not 0.
  EXPECT_EQ(D::GetDifferenceInSeconds(sunday + 1900ms, sunday), 1);
  EXPECT_EQ(D::GetDifferenceInSeconds(sunday, sunday + 1h), 0);
  EXPECT_EQ(D::ConvertToUnixTimestamp(MakeDateTime(1970, 1, 1) - 500ms), -1);
  EXPECT_EQ(D::GetFormattedCurrentDate(), 20261201);
}

TEST_F(GeneralHelpersTest, EightDatesLogOnlyWhatHasTheRightLength) {
  using D = VantorsDateTime;
  // A sign or a trailing space within a field is accepted: "+2" is month 2 and "5 " is day 5.
  // Seven characters give the minimum date or no value, without a message.
  EXPECT_EQ(D::Convert8DateStringIntoDateTime("2028+229"), MakeDateTime(2028, 2, 29));
  EXPECT_EQ(D::GetDayFrom8StringDate("2026125 "), 5);
  EXPECT_EQ(D::Convert8DateStringIntoDateTime("2026122"), kMinDateTime);
  EXPECT_FALSE(D::GetMonthDayFrom8StringDate("2026122"));
  EXPECT_THAT(log.Take(), ElementsAre());

  // Eight characters each, but no date: 30 February, year 0, day -1 and letters.
  for (const char* bad : {"20260230", "00001201", "202612-1", "2026xx0x"}) {
    EXPECT_EQ(D::Convert8DateStringIntoDateTime(bad), kMinDateTime);
    EXPECT_THAT(log.Take(), ElementsAre(StartsWith("Date conversion error: "))) << bad;
  }
  EXPECT_EQ(D::GetMonthFrom8StringDate("20261x01"), -1);
}

TEST_F(GeneralHelpersTest, OnlyBetaBuildsLogAndTime) {
  // The run without beta leaves no trace, not even in the numbering, which starts at 0 in the
  // second run. STEPTIME is the time since the previous step, the last number the time since
  // TimerInit.
  for (const bool isBeta : {false, true}) {
    VantorsDebug::Initialize(isBeta);
    VantorsDebug::Log("start");
    VantorsDebug::TimerInit("load");
    for (const char* step : {"read", "draw"}) {
      clock.Advance(0.5);
      VantorsDebug::CurrentTimerStatus(step);
    }
  }
  EXPECT_THAT(log.Take(),
              ElementsAre("start", "0-load: TIMER INITIALIZED : 0", "1-load: read  // STEPTIME 0.5 // : 0.5",
                          "2-load: draw  // STEPTIME 0.5 // : 1"));
}

TEST_F(GeneralHelpersTest, OnlyEightDigitEscapesAreCharacters) {
  constexpr char kText[] = R"(\U0001F600 \u00e9 then \u000000e9 \U0001)";
  EXPECT_EQ(VantorToolsGeneral::ConvertUTFCodesInString(kText), R"(😀 \u00e9 then é \U0001)");
  EXPECT_EQ(VantorToolsGeneral::RemoveUTFCodesFromString(kText), R"( \u00e9 then  \U0001)");
  // D800 is a surrogate, which is not a character of its own.
  EXPECT_THROW(VantorToolsGeneral::ConvertUTFCodesInString(R"(\U0000D800)"), std::out_of_range);
}

TEST_F(GeneralHelpersTest, OneToleranceIncludesItsEndAndTheOtherDoesNot) {
  EXPECT_TRUE(VantorToolsGeneral::IsAlmostEqual(10, 12, 2) && VantorToolsGeneral::IsWithinRange(1, 1.4f, 0.5f));
  // 1, 1.5 and 0.5 are exact as floats, so this really hits the end of the range.
  EXPECT_FALSE(VantorToolsGeneral::IsAlmostEqual(10, 7, 2) || VantorToolsGeneral::IsWithinRange(1, 1.5f, 0.5f));
}

TEST_F(GeneralHelpersTest, ShuffleGivesEveryOrderAlike) {
  std::map<std::string, int> orders;
  for (int i = 0; i < 6000; ++i) {
    std::string list = "abc";
    IListExtensions::Shuffle(list);
    ++orders[list];
  }
  EXPECT_EQ(orders.size(), 6u);
  // Even odds give 1000 of each order with a standard deviation of about 29. Swapping each place
  // with any of the three would give about 889 or 1111 and fail.
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 100) << order;
}

TEST_F(GeneralHelpersTest, ForEachChangesTheFirstIndexFastest) {
  std::string visited;
  const auto note = [&](std::span<const int> at) { visited += fmt::format("{}{} ", at[0], at[1]); };
  ArrayExtensions::ForEach(std::array{2, 3}, note);
  // A dimension of zero means no visits at all, so this call adds nothing to the text.
  ArrayExtensions::ForEach(std::array{2, 0}, note);
  EXPECT_EQ(visited, "00 10 01 11 02 12 ");
}

}  // namespace
}  // namespace tinsel
