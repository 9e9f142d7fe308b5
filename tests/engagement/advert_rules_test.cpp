/*
 * Checks the plain decisions behind adverts: which moments the remote settings switch on, whether
 * enough time has passed, and which load errors mean that there was simply no advert to give.
 * Settings and times are handed in as values, so no advert service takes part.
 */
#include "engagement/advert_rules.h"

#include "startup/remote_definitions.h"
#include "support/engine_test.h"

namespace tinsel {
namespace {

using enum InterstitialMoments;
using AdvertRulesTest = EngineTest;

TEST_F(AdvertRulesTest, KeywordsSwitchMomentsOn) {
  RemoteDefinitions settings;
  const auto momentsOn = [&] {
    // A moment's number becomes one digit of the string, so "0239" reads as moments 0, 2, 3 and 9.
    std::string numbers;
    for (int i = 0; i < 10; ++i) {
      if (IsMomentSwitchedOn(InterstitialMoments{i}, settings)) numbers += std::to_string(i);
    }
    return numbers;
  };
  EXPECT_EQ(momentsOn(), "0239");
  settings.show_appopen_ads = false;
  // Keywords match in any case, and both a comma and a space part them. The list replaces the
  // default one, so 0, 2 and 3 go off, while 9 goes with show_appopen_ads.
  settings.interstitial_mode_new = " AFTERPLAY,SwitchDrawingTool ColorPickerClose ";
  EXPECT_EQ(momentsOn(), "158");
  settings.interstitial_mode_new = "ExtendBarCloseWhileColoring,SwitchPrimaryColor,SwitchSpecificColor";
  EXPECT_EQ(momentsOn(), "467");
  EXPECT_THROW(IsMomentSwitchedOn(InterstitialMoments{10}, settings), std::out_of_range);
}

TEST_F(AdvertRulesTest, EveryWaitMustBeExceeded) {
  // The rows come mostly in pairs around a limit, which itself is still too early: 40 is refused
  // and 41 passes. In the second row the middle time falls from 5 to 1, so it is the first time, 6
  // against 5, that decides.
  const struct {
    InterstitialMoments moment;
    AdvertTimes times;
    bool due;
  } cases[] = {
      {BeforeStartingColoring, {5, 5, 0}, false},   {BeforeStartingColoring, {6, 1, 0}, true},
      {BeforeShareScreen, {999, 40, 10}, false},    {BeforeShareScreen, {999, 41, 10}, true},
      {SwitchDrawingTool, {999, 120, 0}, false},    {SwitchDrawingTool, {999, 121, 0}, true},
      {ColorPickerClose, {360, 300, 0}, false},     {ColorPickerClose, {361, 300, 0}, true},
      {AppOpenForCoppaApp, {999, 320, 200}, false}, {ExtendBarCloseWhileColoring, {999, 320, 200}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsInterstitialDue(c.moment, c.times, {}), c.due) << "case " << &c - cases;
}

TEST_F(AdvertRulesTest, ANoFillIsKnownByItsWords) {
  for (const char* message : {"No FILL.", "Error building request URL", "below floor"})
    EXPECT_TRUE(IsNoFill(message)) << message;
  // The capital matters: "below floor" counts as no fill, but "Floor" does not.
  for (const char* message : {"Network error.", "Floor"}) EXPECT_FALSE(IsNoFill(message)) << message;
}

}  // namespace
}  // namespace tinsel
