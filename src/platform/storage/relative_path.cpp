/*
 * Helpers that keep relative paths below a root folder and match file names. The first looks at
 * text alone, the second at the disk, and it expects a path that the first has cleaned.
 */
#include "platform/storage/relative_path.h"

#include <algorithm>
#include <system_error>

#include <fnmatch.h>

namespace tinsel {

std::optional<std::string> SafeRelativePath(std::string_view path) {
  if (path.find('\0') != path.npos) return std::nullopt;
  std::string safe;
  while (!path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    // The last step has no "/" behind it, hence the `min`. "a//./b/" comes out as "a/b".
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    if (step == "..") return std::nullopt;
    if (step.empty() || step == ".") continue;
    if (!safe.empty()) safe += '/';
    safe += step;
  }
  return safe;
}

void RefuseLinksOnTheWay(const std::filesystem::path& root, std::string_view path, bool isFolder) {
  std::filesystem::path at = root;
  for (std::size_t start = 0; start < path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end == path.size() && !isFolder) return;
    at /= path.substr(start, end - start);
    start = end + 1;
    std::error_code missing;
    // `symlink_status` looks at the link itself, not its target. A step that doesn't exist is no
    // link and passes.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(at, missing))) {
      throw std::system_error(std::make_error_code(std::errc::too_many_symbolic_link_levels),
                              at.string() + " is a link");
    }
  }
}

bool MatchesPattern(const std::string& name, std::string_view pattern) {
  std::string glob;
  for (const char c : pattern) {
    // Escaped, so that "a[1]*" matches a literal "[" and starts no character set.
    if (c == '[' || c == '\\') glob += '\\';
    glob += c;
  }
  return fnmatch(glob.c_str(), name.c_str(), 0) == 0;
}

}  // namespace tinsel
