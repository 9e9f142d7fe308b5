#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tinsel {

/// `path` as a plain way down from a folder, without "." and without leading, doubled or trailing "/"; empty for the
/// folder itself. Nothing when it holds ".." or a NUL. Only the text is looked at.
std::optional<std::string> SafeRelativePath(std::string_view path);

/// Raises `std::system_error` when one of the folders on the way from `root` down to a safe relative path is a link,
/// which would lead out of `root`. With `isFolder` the last step of the path is one of those folders.
void RefuseLinksOnTheWay(const std::filesystem::path& root, std::string_view path, bool isFolder = false);

/// Whether a file name fits a pattern in which "*" is any run of characters and "?" is one character.
bool MatchesPattern(const std::string& name, std::string_view pattern);

}  // namespace tinsel
