#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bitmap.h"

namespace tinsel {

/// The line art of a built-in page, withdrawn or not, or else the picture at that path of the data folder.
std::optional<Bitmap> ReadPagePicture(const std::string& id);

/// The first of ".raw", ".jpg" and ".png" at a path of the data folder. A damaged file is deleted.
std::optional<Bitmap> ReadPictureFile(std::string_view path);

}  // namespace tinsel
