#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bitmap.h"

namespace tinsel {

/// The line art of a built-in page, withdrawn or not, or else the picture at that path of the data folder.
std::optional<Bitmap> ReadPagePicture(const std::string& id);
/// Whether `ReadPagePicture` would find a picture of that id, without reading it.
bool IsPagePicture(const std::string& id);

/// The first of ".raw", ".jpg" and ".png" at a path of the data folder. A file there that does not read is the user's
/// all the same: it is set aside under a name that says it is damaged, and no longer found here.
std::optional<Bitmap> ReadPictureFile(std::string_view path);

/// The picture in a file of the data folder, in the form that its ending names; nothing when it does not read. It
/// deletes nothing.
std::optional<Bitmap> DecodePicture(const std::string& file);
/// Raises `FormatError` unless the bytes of that file are a picture in the form that its ending names.
void CheckPictureBytes(const std::string& file, ByteView bytes);
/// The picture in the bytes of that file, in the form that its ending names. Raises `FormatError`.
Bitmap DecodePictureBytes(const std::string& file, ByteView bytes);

/// Renames a file of the user's that does not read to its name with ".damaged" (and a number, if that is taken), which
/// no listing takes, with a line in the log. False when it stays where it is.
bool SetAsideAsDamaged(const std::string& file);

/// Whether the picture of a design was set aside since this was last asked.
bool TakeSetAsidePictures();

}  // namespace tinsel
