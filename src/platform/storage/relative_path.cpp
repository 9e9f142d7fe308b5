#include "platform/storage/relative_path.h"

#include <algorithm>

#include <fnmatch.h>

namespace tinsel {

std::optional<std::string> SafeRelativePath(std::string_view path) {
  if (path.find('\0') != path.npos) return std::nullopt;
  std::string safe;
  while (!path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    if (step == "..") return std::nullopt;
    if (step.empty() || step == ".") continue;
    if (!safe.empty()) safe += '/';
    safe += step;
  }
  return safe;
}

bool MatchesPattern(const std::string& name, std::string_view pattern) {
  std::string glob;
  for (const char c : pattern) {
    if (c == '[' || c == '\\') glob += '\\';
    glob += c;
  }
  return fnmatch(glob.c_str(), name.c_str(), 0) == 0;
}

}  // namespace tinsel
