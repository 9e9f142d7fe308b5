#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tinsel {

/// Writes the one line that says why the app cannot run on standard error. Where that is no terminal, as when the
/// desktop's menu started the app, it shows the line in a message box of the desktop too, and returns once the user has
/// closed it: else nothing at all would be seen.
void TellWhyItCannotRun(std::string_view reason);

/// Breaks a line into lines of at most `width` letters, for a message box, which does not wrap by itself. It breaks
/// after a space where it can, else after a slash, as in a long path, else within the word; never within a letter.
std::string WrapForMessageBox(std::string_view line, std::size_t width = 72);

}  // namespace tinsel
