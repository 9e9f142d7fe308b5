/*
 * Reads line art and the user's pictures, and puts files that turn out to be damaged out of the
 * way. ReadPagePicture asks the built-in resources first and falls back to ReadPictureFile for the
 * data folder. The file's ending decides the decoder throughout. A failed decode is checked again
 * on the raw bytes before the file is renamed, and hasSetAside remembers the renaming until
 * TakeSetAsidePictures collects it.
 */
#include "library/saving/page_pictures.h"

#include <algorithm>

#include "foundation/kellix_io.h"
#include "foundation/raw_texture.h"
#include "platform/core/per_run.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/image_codec.h"
#include "platform/storage/resources.h"

namespace tinsel {
namespace {

using ImageEncoding = KellixIO::ImageEncoding;

PerRun<bool> hasSetAside;

/// Whether bytes that were read are a picture: a failed read may have been the disk's.
bool IsPicture(const std::string& file, ByteView bytes) {
  try {
    CheckPictureBytes(file, bytes);
    // Only FormatError means a bad picture; any other exception passes on to the caller.
    return true;
  } catch (const FormatError&) {
    return false;
  }
}

/// Once its bytes were read and found wrong. One that can't be read now may be sound, and stays.
void SetAside(const std::string& file) {
  const auto bytes = KellixIO::ReadBytes(file);
  // The order matters: the bytes must have been read, then found wrong, then the file moved,
  // before the flag is raised.
  if (bytes && !IsPicture(file, *bytes) && SetAsideAsDamaged(file)) *hasSetAside = true;
}

}  // namespace

void CheckPictureBytes(const std::string& file, ByteView bytes) {
  if (file.ends_with(KellixIO::FILE_EXTENSION_RAW)) {
    // The decoded result is dropped; all that counts is whether decoding throws.
    DecodeRawTexture(bytes);
  } else {
    DecodeImage(bytes);
  }
}

Bitmap DecodePictureBytes(const std::string& file, ByteView bytes) {
  return file.ends_with(KellixIO::FILE_EXTENSION_RAW) ? DecodeRawTexture(bytes).ToBitmap() : DecodeImage(bytes);
}

std::optional<Bitmap> DecodePicture(const std::string& file) {
  if (file.ends_with(KellixIO::FILE_EXTENSION_RAW)) {
    auto record = KellixIO::GetBinaryTexture(file);
    return record ? std::optional(std::move(*record).ToBitmap()) : std::nullopt;
  }
  // Any ending other than raw or PNG is read as JPG.
  const bool isPng = file.ends_with(KellixIO::FILE_EXTENSION_PNG);
  return KellixIO::ImportImage(file, isPng ? ImageEncoding::PNG : ImageEncoding::JPG, /*deleteCorrupted=*/false);
}

bool SetAsideAsDamaged(const std::string& file) {
  DataFolder::SetAside(file, "does not read");
  // Judged by whether the old name is gone, so a rename that failed gives false.
  return !KellixIO::Exists(file);
}

namespace {

// Searched in this order, so a current page wins over a withdrawn one with the same id.
constexpr const char* kPageFolders[]{"ColoringPages/1024/", "DeprecatedColoringPages/1024/"};

}  // namespace

std::optional<Bitmap> ReadPagePicture(const std::string& id) {
  for (const char* folder : kPageFolders) {
    if (auto picture = Resources::LoadBitmap(folder + id)) return picture;
  }
  return ReadPictureFile(id);
}

bool IsPagePicture(const std::string& id) {
  // An empty id would leave just the folder names to be looked up.
  if (id.empty()) return false;
  const auto isShipped = [&](const char* folder) { return Resources::Exists(folder + id); };
  return std::ranges::any_of(kPageFolders, isShipped) || KellixIO::ExistsImage(id);
}

std::optional<Bitmap> ReadPictureFile(std::string_view path) {
  const auto file = KellixIO::GetValidatedExistingImageFileName(path, ImageEncoding::Any);
  if (!file) return std::nullopt;
  // One file is tried per call. If a damaged ".raw" hides a good ".jpg", this call returns
  // nothing, and the next finds the ".jpg" once the other has been renamed.
  if (auto picture = DecodePicture(*file)) return picture;
  SetAside(*file);
  return std::nullopt;
}

// Asking clears the flag, so a second call gives false until another file is set aside.
bool TakeSetAsidePictures() { return std::exchange(*hasSetAside, false); }

}  // namespace tinsel
