#pragma once

#include <optional>
#include <string>

// Other apps never get a work's own files, but a JPG in the cache.

namespace tinsel {

/// The full path of a new copy of the work's composite; nothing when it has none or the copy can't be written.
std::optional<std::string> MakeShareCopy(const std::string& workPath);

void DeleteShareCopies();

}  // namespace tinsel
