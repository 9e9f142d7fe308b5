#include "library/saving/page_pictures.h"

#include "foundation/kellix_io.h"
#include "platform/storage/resources.h"

namespace tinsel {

std::optional<Bitmap> ReadPagePicture(const std::string& id) {
  for (const char* folder : {"ColoringPages/1024/", "DeprecatedColoringPages/1024/"}) {
    if (auto picture = Resources::LoadBitmap(folder + id)) return picture;
  }
  return ReadPictureFile(id);
}

std::optional<Bitmap> ReadPictureFile(std::string_view path) {
  return KellixIO::ImportImage(path, KellixIO::ImageEncoding::Any, /*deleteCorrupted=*/true);
}

}  // namespace tinsel
