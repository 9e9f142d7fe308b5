#pragma once

#include <filesystem>

#include "artwork/output/surface.h"
#include "artwork/picture.h"

namespace tinsel::art {

/// Replaces `file` with the surface as a PNG, making its folder if need be; throws on failure.
void WritePng(const Surface& surface, Output output, const std::filesystem::path& file);

}  // namespace tinsel::art
