#include "platform/storage/resources.h"

#include <algorithm>
#include <array>
#include <set>

#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/storage/disk.h"
#include "platform/storage/file_bounds.h"
#include "platform/storage/image_codec.h"
#include "platform/storage/relative_path.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;

constexpr std::array kImpliedExtensions{"", ".png", ".jpg", ".json", ".bytes", ".txt", ".ttf", ".otf"};

struct Folders {
  std::vector<fs::path> searched{Resources::DefaultFolder()};
};
PerRun<Folders> folders;

struct Found {
  fs::path file;
  std::size_t folder;  // Of `Folders::searched`.
};

/// The file behind a path, in the first of the folders from `firstFolder` on that has one.
std::optional<Found> Find(std::string_view path, std::size_t firstFolder = 0) {
  const auto safe = SafeRelativePath(path);
  if (!safe) return std::nullopt;
  // A folder may bear the name of a resource that leaves out its extension.
  const bool mayBeFolder = fs::path(*safe).extension().empty();
  for (std::size_t folder = firstFolder; folder < folders->searched.size(); ++folder) {
    for (const std::string_view extension : kImpliedExtensions) {
      std::error_code missing;
      fs::path file = folders->searched[folder] / (*safe + std::string(extension));
      // Whatever else has the name, a pipe or a device, is the resource too, so that loading it says why it fails, as
      // for one that is malformed; passing it over for a shipped file would keep that from whoever put it there.
      const fs::file_status status = fs::status(file, missing);
      if (fs::is_regular_file(status)) return Found{std::move(file), folder};
      if (fs::exists(status) && !(fs::is_directory(status) && extension.empty() && mayBeFolder)) {
        return Found{std::move(file), folder};
      }
    }
  }
  return std::nullopt;
}

/// Raised by a conversion for a file of the configuration that does not open, which gives way to the shipped one.
class GivesWay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What `convert` makes of a resource's bytes, and of whether it comes from the configuration. A file of the
/// configuration that is larger than its bound is refused for the shipped one, and so is one that `convert` refuses
/// by raising `GivesWay`.
template <class T>
std::optional<T> Load(std::string_view path, auto convert) {
  auto found = Find(path);
  while (found) {
    const bool replaced = found->folder + 1 < folders->searched.size();
    const std::string name = found->file.lexically_relative(folders->searched[found->folder]).string();
    const std::size_t most = LargestFile(FilePlace::Resources, name);
    std::string refused;
    try {
      Disk disk;
      return convert(ReadWithinBound(disk, found->file, most), replaced);
    } catch (const std::system_error& error) {
      if (error.code() != std::errc::file_too_large || !replaced) {
        Log::Warning("Resources: cannot load {}: {}", found->file.string(), error.what());
        return std::nullopt;
      }
      refused = fmt::format("is larger than {}, more than any such file holds, and is not read", SizeInWords(most));
    } catch (const GivesWay& error) {
      refused = error.what();
    } catch (const std::runtime_error& error) {
      Log::Warning("Resources: cannot load {}: {}", found->file.string(), error.what());
      return std::nullopt;
    }
    auto shipped = Find(path, found->folder + 1);
    Log::Notice("{} {}{}", found->file.string(), refused, shipped ? "; the shipped one is used" : "");
    found = std::move(shipped);
  }
  return std::nullopt;
}

void Collect(const fs::path& root, const fs::path& folder, Resources::Depth depth, std::set<std::string>& paths,
             bool withExtension) {
  std::error_code missing;
  for (const fs::directory_entry& entry : fs::directory_iterator(root / folder, missing)) {
    if (!entry.is_directory(missing)) {
      // A pipe or a device too: loading it tells.
      paths.insert((folder / (withExtension ? entry.path().filename() : entry.path().stem())).string());
    } else if (depth == Resources::Depth::WithSubfolders) {
      Collect(root, folder / entry.path().filename(), depth, paths, withExtension);
    }
  }
}

std::vector<std::string> Listed(std::string_view folder, Resources::Depth depth, bool withExtension) {
  std::set<std::string> paths;
  if (const auto safe = SafeRelativePath(folder)) {
    for (const fs::path& root : folders->searched) Collect(root, *safe, depth, paths, withExtension);
  }
  return {paths.begin(), paths.end()};
}

}  // namespace

void Resources::SetFolders(fs::path shipped, fs::path replacements) {
  folders->searched.clear();
  if (!replacements.empty()) folders->searched.push_back(std::move(replacements));
  folders->searched.push_back(std::move(shipped));
}

fs::path Resources::DefaultFolder() {
  std::error_code ignored;
  const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
  const fs::path installed = prefix / "share/tinsel";
  return fs::is_directory(installed, ignored) ? installed : prefix / "resources";
}

bool Resources::Exists(std::string_view path) { return Locate(path).has_value(); }

std::optional<fs::path> Resources::Locate(std::string_view path) {
  auto found = Find(path);
  return found ? std::optional(std::move(found->file)) : std::nullopt;
}

std::optional<Bytes> Resources::LoadBytes(std::string_view path) {
  return Load<Bytes>(path, [](Bytes bytes, bool) { return bytes; });
}

std::optional<Bytes> Resources::LoadBytes(std::string_view path, const std::function<void(ByteView)>& opens) {
  return Load<Bytes>(path, [&](Bytes bytes, bool replaced) {
    try {
      opens(bytes);
    } catch (const std::runtime_error& error) {
      if (!replaced) throw;
      throw GivesWay(fmt::format("does not open ({})", error.what()));
    }
    return bytes;
  });
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  return Load<std::string>(path, [](ByteView bytes, bool) { return std::string(AsText(bytes)); });
}

std::optional<Bitmap> Resources::LoadBitmap(std::string_view path) {
  const bool advert = path.starts_with("adverts/");
  return Load<Bitmap>(path, [&](ByteView bytes, bool replaced) {
    return DecodeImage(bytes, advert ? kMostAdvertPixels : replaced ? kMostReplacedPixels : kMostPixels);
  });
}

std::optional<Vec2i> Resources::SizeOfPng(std::string_view path) {
  return Load<Vec2i>(path, [](ByteView bytes, bool) { return PngSize(bytes); });
}

std::vector<std::string> Resources::List(std::string_view folder, Depth depth) { return Listed(folder, depth, false); }

std::vector<std::string> Resources::ListFiles(std::string_view folder) {
  return Listed(folder, Depth::FolderOnly, true);
}

}  // namespace tinsel
