#pragma once

#include <string_view>

namespace tinsel {

/// Writes the one line that says why the app cannot run on standard error. Where that is no terminal, as when the
/// desktop's menu started the app, it shows the line in a message box of the desktop too, and returns once the user has
/// closed it: else nothing at all would be seen.
void TellWhyItCannotRun(std::string_view reason);

}  // namespace tinsel
