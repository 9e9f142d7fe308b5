#include "library/saving/share_copies.h"

#include "foundation/kellix_io.h"
#include "library/saving/work_files.h"
#include "library/saving/work_listing.h"
#include "library/saving/work_names.h"
#include "platform/core/log.h"
#include "platform/storage/image_codec.h"
#include "platform/storage/preferences.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

using ImageEncoding = KellixIO::ImageEncoding;

constexpr char kCounter[] = "ShareFileCounter";
constexpr const char* kAlbum = SettingsTheme::IsSimpleTheme ? "MyPimloraArtwork" : "MyDrubbleArtwork";

std::string NextCopyName() {
  const int number = static_cast<int>(Preferences::GetInt(kCounter, 1) + 1u);
  Preferences::SetInt(kCounter, number);
  return fmt::format("{}/{}{}-{}{}.jpg", SubDirectoryCache, kAlbum, number, SettingsTheme::PackageName(),
                     AdditiveSavedFile);
}

bool IsPicture(ByteView bytes) {
  try {
    DecodeImage(bytes);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

/// Writes nothing for a composite that does not read, and leaves it as it is for its work to be mended. A JPG goes as
/// it is, when those very bytes read, but laid out as other programs expect it.
bool WriteCopy(const std::string& workPath, const std::string& copy) {
  const std::string composite = workPath + AdditiveSavedFile;
  if (!WorkFiles::IsUnwritten(workPath) && KellixIO::ExistsPreferredImage(composite) == ImageEncoding::JPG) {
    auto jpeg = KellixIO::ReadBytes(composite + KellixIO::FILE_EXTENSION_JPG);
    if (jpeg && IsPicture(*jpeg)) return KellixIO::WriteBytes(copy, JpegAsOthersExpect(*std::move(jpeg)));
  }
  std::optional<Bitmap> picture = WorkFiles::ReadComposite(workPath);
  if (!picture) return false;
  return KellixIO::ExportTextureToImageFormat(*std::move(picture), copy, ImageEncoding::JPG);
}

}  // namespace

std::optional<std::string> MakeShareCopy(const std::string& workPath) {
  const std::string copy = NextCopyName();
  if (!WriteCopy(workPath, copy)) return std::nullopt;
  return KellixIO::AppRootDevicePath() + '/' + copy;
}

void DeleteShareCopies() {
  Log::Info("Deleting files");
  ClearCache("*_share.jpg");
}

}  // namespace tinsel
