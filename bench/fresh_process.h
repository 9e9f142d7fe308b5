#pragma once

#include "measurement.h"

namespace tinsel {

/// Runs `measure` in a child process and answers its figures, so that no heap, shader or font of one measurement is
/// left for the next. This process must not have started an app. Throws when the child fails.
Figures InFreshProcess(const std::function<void(Figures&)>& measure);

}  // namespace tinsel
