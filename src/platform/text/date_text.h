#pragma once

#include <string>
#include <string_view>

#include "platform/core/date_time.h"

namespace tinsel {

/// The day with the name of its month and the year, as that language writes them, such as "5 March 2026" or
/// "5. März 2026".
std::string DayMonthAndYear(DateTime date, std::string_view languageCode);

}  // namespace tinsel
