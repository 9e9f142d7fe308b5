/*
 * Checks which promo popup is picked and when it may show. A list of text entries goes through an
 * availability test, a comma separated text is split and shuffled, and counts of seconds and
 * starts are held against the remote definitions. The functions get their inputs as arguments, so
 * no test has to launch the app.
 */
#include "screens/promo_rules.h"

#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "startup/remote_definitions.h"
#include "support/engine_test.h"

namespace tinsel {
namespace {

using PromoRules = EngineTest;

TEST_F(PromoRules, TheFirstAvailableEntryIsChosenUnlessAnUnreadableOneComesFirst) {
  const auto available = [](PopupType type) { return type == PopupType::Review || type == PopupType::OtherApps; };
  // Entries may be names or numbers: 4 stands for Review, and blanks around a name are trimmed. An
  // unreadable entry ends the search, while a readable but unavailable one is passed over.
  const std::pair<std::vector<std::string>, std::optional<PopupType>> cases[] = {
      {{" Review ", "nonsense"}, PopupType::Review},
      {{"nonsense", "Review"}, std::nullopt},
      {{"none", "SpecificApp", "99", "OtherApps"}, PopupType::OtherApps},
      {{"4"}, PopupType::Review},
      {{"review"}, std::nullopt},
      {{"4x"}, std::nullopt},
      {{"", "Review"}, std::nullopt},
  };
  for (const auto& [entries, expected] : cases)
    EXPECT_EQ(FirstAvailablePromo(entries, available), expected) << entries[0];
}

TEST_F(PromoRules, ShufflingKeepsEveryEntryAndLetsEachComeFirst) {
  std::set<std::string> firsts;
  for (int i = 0; i < 50; ++i) {
    // The blank before b and the empty piece after the last comma both survive the split.
    const auto entries = ShuffledEntries("a, b,");
    ASSERT_THAT(entries, testing::UnorderedElementsAre("a", " b", ""));
    firsts.insert(entries.front());
  }
  EXPECT_EQ(firsts.size(), 3u);
}

TEST_F(PromoRules, BothWaitsMustBeExceeded) {
  RemoteDefinitions settings;
  settings.min_seconds_before_first_promoscreen = 60;
  settings.min_seconds_between_promoscreens = 100;
  // 1060 - 1000 is exactly 60, which is not enough; 61 is.
  EXPECT_FALSE(IsPromoDue(PromoMoment::BackToCanvas, {1060, 1000, 0, 1}, settings));
  EXPECT_TRUE(IsPromoDue(PromoMoment::BackToCanvas, {1061, 1000, 0, 1}, settings));
  EXPECT_FALSE(IsPromoDue(PromoMoment::BackToCanvas, {2100, 1000, 2000, 1}, settings));
  EXPECT_TRUE(IsPromoDue(PromoMoment::BackToCanvas, {2101, 1000, 2000, 1}, settings));
}

TEST_F(PromoRules, TheStartMomentFollowsDelayAndFrequency) {
  const auto dueStarts = [](std::int64_t delay, std::int64_t frequency) {
    RemoteDefinitions settings;
    settings.start_delay = delay;
    settings.start_freq = frequency;
    std::vector<int> starts;
    for (int start = 1; start <= 7; ++start) {
      if (IsPromoDue(PromoMoment::AppStart, {1'000'000, 0, 0, start}, settings)) starts.push_back(start);
    }
    return starts;
  };
  // Start 3 is the first beyond the delay of 2, then every second one follows.
  EXPECT_THAT(dueStarts(2, 2), testing::ElementsAre(3, 5, 7));
  EXPECT_THAT(dueStarts(2, 0), testing::IsEmpty());
  EXPECT_THAT(dueStarts(std::numeric_limits<std::int64_t>::min(), -1), testing::SizeIs(7));
}

}  // namespace
}  // namespace tinsel
