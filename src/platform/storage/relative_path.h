#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tinsel {

/// `path` as a plain way down from a folder, without "." and without leading, doubled or trailing "/"; empty for the
/// folder itself. Nothing when it holds ".." or a NUL. Only the text is looked at.
std::optional<std::string> SafeRelativePath(std::string_view path);

/// Whether a file name fits a pattern in which "*" is any run of characters and "?" is one character.
bool MatchesPattern(const std::string& name, std::string_view pattern);

}  // namespace tinsel
