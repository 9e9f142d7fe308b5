#include "desktop/device/desktop_sharing.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "foundation/percent_encoding.h"
#include "platform/core/log.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;

/// A full path starts with "/", so no program takes it for an option.
std::string FullPath(const fs::path& path) { return (fs::current_path() / path).string(); }

bool IsPlain(unsigned char byte) {
  return byte < 128 && (std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.');
}

constexpr std::string_view kCopyName = "Tinsel-";

std::optional<std::string> Content(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream content;
  if (!(content << stream.rdbuf())) return std::nullopt;
  return std::move(content).str();
}

/// An earlier copy in `folder` with the same bytes as the picture, if any.
std::optional<fs::path> EarlierCopy(const fs::path& picture, const fs::path& folder) {
  std::error_code error;
  const auto size = fs::file_size(picture, error);
  if (error) return std::nullopt;
  std::optional<std::string> bytes;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const fs::path& file = entry.path();
    if (!file.filename().string().starts_with(kCopyName) || file.extension() != picture.extension()) continue;
    if (std::error_code ignored; !entry.is_regular_file(ignored) || entry.file_size(ignored) != size) continue;
    if (!bytes) bytes = Content(picture);
    if (bytes && Content(file) == bytes) return file;
  }
  return std::nullopt;
}

/// Copies a picture into `folder` under the first name that is free, never over another file. A picture that is there
/// already is not copied again.
std::optional<fs::path> CopyUnderFreeName(const fs::path& picture, const fs::path& folder) {
  if (auto earlier = EarlierCopy(picture, folder)) return earlier;
  std::error_code error;
  fs::create_directories(folder, error);
  for (int number = 1; !error || error == std::errc::file_exists; ++number) {
    const fs::path copy = folder / fmt::format("{}{}{}", kCopyName, number, picture.extension().string());
    if (std::error_code ignored; fs::exists(fs::symlink_status(copy, ignored))) continue;
    if (fs::copy_file(picture, copy, error)) return copy;
    if (std::error_code ignored; error != std::errc::file_exists) fs::remove(copy, ignored);  // Half a picture.
  }
  Log::Warning("Can't copy {} into {}: {}", picture.string(), folder.string(), error.message());
  return std::nullopt;
}

/// The whole path, with "~" for the home folder, as the user would type it.
std::string ShortName(const fs::path& copy) {
  const char* home = std::getenv("HOME");
  const fs::path full = fs::absolute(copy).lexically_normal();
  if (home && *home == '/') {
    const fs::path inside = full.lexically_relative(fs::path(home).lexically_normal());
    if (!inside.empty() && *inside.begin() != ".." && inside != ".") return (fs::path("~") / inside).string();
  }
  return full.string();
}

}  // namespace

void DesktopSharing::ShareToEmail(std::string_view recipient, std::string_view subject, std::string_view message,
                                  std::string_view imagePath, std::string_view) {
  Launcher::Command command{"xdg-email"};
  if (!imagePath.empty()) {
    // The app deletes its own copy when it next resumes, which may be before the mail goes out.
    const std::optional<fs::path> copy = CopyUnderFreeName(imagePath, host->picturesFolder);
    if (!copy) return host->Tell("Desktop.PictureNotSaved", host->picturesFolder.string());
    command.insert(command.end(), {"--attach", FullPath(*copy)});
    host->Tell("Desktop.PictureSavedOpeningEmail", ShortName(*copy));
  } else {
    host->Tell("Desktop.OpeningEmail");
  }
  // The texts go in the link, since xdg-email obeys a "--help" even where it is the value of --subject.
  command.push_back(fmt::format("mailto:{}?subject={}&body={}", PercentEncoded(recipient, "@"), PercentEncoded(subject),
                                PercentEncoded(message)));
  host->Launch(command);
}

void DesktopSharing::ShareImage(std::string_view imagePath, std::string_view, std::string_view, std::string_view) {
  const std::optional<fs::path> copy = CopyUnderFreeName(imagePath, host->picturesFolder);
  if (!copy) return host->Tell("Desktop.PictureNotSaved", host->picturesFolder.string());

  const std::string shortName = ShortName(*copy);
  host->Tell("Desktop.PictureSaved", shortName);
  host->launcher->Start({"xdg-open", FullPath(*copy)}, [this, shortName](const LaunchResult& result) {
    if (result.outcome != LaunchResult::Outcome::Succeeded) host->Tell("Desktop.PictureSavedNotOpened", shortName);
  });
}

void DesktopSharing::ShareText(std::string_view message, std::string_view, std::string_view) { host->Copy(message); }

void DesktopSharing::PrintImage(std::string_view filePath, std::string_view jobName, std::string_view forcePaperSize) {
  jobName.remove_prefix(std::min(jobName.find_first_not_of('-'), jobName.size()));
  Launcher::Command command{"lp", "-t", std::string(jobName), "-o", "fit-to-page"};
  // Anything more than a plain name could carry further printer options.
  if (!forcePaperSize.empty() && std::ranges::all_of(forcePaperSize, IsPlain)) {
    command.insert(command.end(), {"-o", fmt::format("media={}", forcePaperSize)});
  }
  command.insert(command.end(), {"--", FullPath(filePath)});
  host->Launch(command, [this](const LaunchResult&) { host->Tell("Desktop.SentToPrinter"); });
}

}  // namespace tinsel
