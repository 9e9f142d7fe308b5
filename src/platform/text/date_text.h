#pragma once

#include <string>
#include <string_view>

#include "platform/core/date_time.h"

namespace tinsel {

/// The day with the name of its month as that language writes it, such as "5 March" or "5. März".
std::string MonthAndDay(DateTime date, std::string_view languageCode);

}  // namespace tinsel
