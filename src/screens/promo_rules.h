#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/popup_type.h"

namespace tinsel {

struct RemoteDefinitions;

/// The clock that promotions and adverts are spaced by: whole seconds of local time since 2015.
int SecondsClock();

/// The entries of a comma list, untrimmed and empty ones included, in random order.
std::vector<std::string> ShuffledEntries(std::string_view list);

/// The first entry that names an available popup. An entry that names no popup ends the search.
std::optional<PopupType> FirstAvailablePromo(const std::vector<std::string>& entries,
                                             const std::function<bool(PopupType)>& isAvailable);

/// Where the install stands; the times are of `SecondsClock`.
struct PromoHistory {
  int nowSecond = 0;
  int firstStartSecond = 0;
  int lastPromoSecond = 0;
  int startNumber = 0;
};

/// Whether enough time has passed for a promotion and, at the app's start, whether this start is one of those meant.
bool IsPromoDue(PromoMoment moment, const PromoHistory& history, const RemoteDefinitions& settings);

}  // namespace tinsel
