#include "library/saving/share_copies.h"

#include "foundation/kellix_io.h"
#include "library/saving/work_files.h"
#include "library/saving/work_listing.h"
#include "library/saving/work_names.h"
#include "platform/core/log.h"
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

bool WriteCopy(const std::string& workPath, const std::string& copy, Image& conversionHolder) {
  if (WorkFiles::IsUnwritten(workPath)) {
    return KellixIO::ExportTextureToImageFormat(*WorkFiles::ReadComposite(workPath), copy, ImageEncoding::JPG);
  }
  const std::string composite = workPath + AdditiveSavedFile;
  switch (KellixIO::ExistsPreferredImage(composite)) {
    case ImageEncoding::RAW:
      KellixIO::ConvertRawToImageFormat(composite + KellixIO::FILE_EXTENSION_RAW, copy, ImageEncoding::JPG,
                                        conversionHolder);
      return KellixIO::Exists(copy);
    case ImageEncoding::JPG: {
      auto jpeg = KellixIO::ReadBytes(composite + KellixIO::FILE_EXTENSION_JPG);
      return jpeg && KellixIO::WriteBytes(copy, *std::move(jpeg));
    }
    default:
      return false;
  }
}

}  // namespace

std::optional<std::string> MakeShareCopy(const std::string& workPath, Image& conversionHolder) {
  const std::string copy = NextCopyName();
  if (!WriteCopy(workPath, copy, conversionHolder)) return std::nullopt;
  return KellixIO::AppRootDevicePath() + '/' + copy;
}

void DeleteShareCopies() {
  Log::Info("Deleting files");
  ClearCache("*_share.jpg");
}

}  // namespace tinsel
