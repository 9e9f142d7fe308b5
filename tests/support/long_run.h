#pragma once

#include <cstdlib>

namespace tinsel {

/// Whether the long runs were asked for, as `./test.sh --long` does.
inline bool IsLongRun() { return std::getenv("TINSEL_LONG_RUN") != nullptr; }

}  // namespace tinsel
