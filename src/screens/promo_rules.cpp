/*
 * Picks a promotion from a configured list and judges by the install's history whether one is due.
 */
#include "screens/promo_rules.h"

#include <cstdint>

#include "foundation/text_tools.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/text/unicode.h"
#include "startup/remote_definitions.h"

namespace tinsel {

int SecondsClock() { return static_cast<int>(TotalSeconds(Time::Now() - MakeDateTime(2015, 1, 1))); }

std::vector<std::string> ShuffledEntries(std::string_view list) {
  std::vector<std::string> entries = Split(list, ',');
  const int count = static_cast<int>(entries.size());
  if (count < 2) return entries;
  for (std::string& entry : entries) entry.swap(entries[Random::Range(0, count)]);
  return entries;
}

std::optional<PopupType> FirstAvailablePromo(const std::vector<std::string>& entries,
                                             const std::function<bool(PopupType)>& isAvailable) {
  for (const std::string& entry : entries) {
    const auto type = ParsePopupType(Trimmed(entry));
    // An unavailable popup is passed over, but an unreadable entry returns its empty result: in
    // "Review,foo,OtherApps" with Review unavailable, OtherApps is never reached.
    if (!type || isAvailable(*type)) return type;
  }
  return std::nullopt;
}

bool IsPromoDue(PromoMoment moment, const PromoHistory& history, const RemoteDefinitions& settings) {
  const std::int64_t now = history.nowSecond;
  // The gap must be exceeded, not just reached: with 60 configured, second 60 is too early and 61
  // passes.
  if (now - history.firstStartSecond <= settings.min_seconds_before_first_promoscreen) return false;
  if (now - history.lastPromoSecond <= settings.min_seconds_between_promoscreens) return false;
  if (moment != PromoMoment::AppStart) return true;

  // A frequency of zero means no promotion at the start, and must not reach the division below.
  if (history.startNumber <= settings.start_delay || settings.start_freq == 0) return false;
  // Unsigned, so that no remote value can make it overflow.
  const auto startsSinceDelay = static_cast<std::uint64_t>(history.startNumber) - settings.start_delay - 1;
  const auto frequency = static_cast<std::uint64_t>(settings.start_freq);
  // With a delay of 3 and a frequency of 2, starts 4, 6 and 8 are due. A frequency of -2 counts as
  // 2.
  return startsSinceDelay % (settings.start_freq < 0 ? -frequency : frequency) == 0;
}

}  // namespace tinsel
