#include "platform/storage/file_batch.h"

#include <atomic>
#include <cerrno>
#include <set>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/core/log.h"
#include "platform/storage/disk.h"
#include "platform/storage/file_bounds.h"
#include "platform/storage/relative_path.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;

fs::path FileBelow(const fs::path& root, const std::string& path) {
  const auto safe = SafeRelativePath(path);
  if (!safe || safe->empty()) throw std::invalid_argument("the path names no file inside the data folder");
  RefuseLinksOnTheWay(root, *safe);
  return root / *safe;
}

/// A folder in the place of a file would fail the batch however much room the disk has. It is set aside; a link or a
/// pipe is replaced, and nothing is written through it.
void ClearTheWay(Disk& disk, const fs::path& file) {
  fs::file_type kind = fs::file_type::unknown;
  try {
    kind = disk.KindOf(file);
  } catch (const std::system_error&) {
    return;  // Whatever is there, the rename into place replaces it or fails.
  }
  if (kind != fs::file_type::directory) {
    if (kind != fs::file_type::regular && kind != fs::file_type::not_found) {
      Log::Notice("{} is a link or a pipe, where the app keeps a file, and is replaced", file.string());
    }
    return;
  }
  fs::path stray = file;
  stray += kStrayEnding;
  disk.Rename(file, stray);
  Log::Notice("{} is a folder, where the app keeps a file, and is now {}", file.string(), stray.string());
}

void SetWriteTime(const OpenFile& file, DateTime utc) {
  const auto milliseconds = utc.time_since_epoch().count();
  const timespec times[]{{0, UTIME_OMIT}, {milliseconds / 1000, milliseconds % 1000 * 1'000'000}};
  futimens(file.Descriptor(), times);  // If this fails, the system's own date will do.
}

/// New content that waits beside its file, and is removed again unless it is put in place.
class StagedFile {
 public:
  explicit StagedFile(fs::path file) : target(std::move(file)), temporary(target.parent_path() / TemporaryFileName()) {}
  StagedFile(StagedFile&& other) noexcept
      : target(std::move(other.target)), temporary(std::exchange(other.temporary, {})) {}
  ~StagedFile() {
    std::error_code ignored;  // What stays behind is removed at the next start.
    if (!temporary.empty()) fs::remove(temporary, ignored);
  }

  void Fill(Disk& disk, ByteView content, bool isAppended, std::size_t most, DateTime utc) {
    const OpenFile file = disk.Create(temporary);
    if (isAppended && fs::exists(target)) disk.Write(file, ReadWithinBound(disk, target, most));
    disk.Write(file, content);
    SetWriteTime(file, utc);
    disk.Flush(file);
  }

  void PutInPlace(Disk& disk) {
    disk.Rename(temporary, target);
    temporary.clear();
  }

  fs::path Folder() const { return target.parent_path(); }
  const fs::path& Target() const { return target; }

 private:
  fs::path target;
  fs::path temporary;
};

}  // namespace

FileBatch& FileBatch::Write(std::string_view path, Bytes content) {
  return Write(path, [content = std::move(content)]() mutable { return std::move(content); });
}

FileBatch& FileBatch::Write(std::string_view path, std::function<Bytes()> produce) {
  newFiles.push_back({std::string(path), std::move(produce)});
  return *this;
}

FileBatch& FileBatch::Append(std::string_view path, std::function<Bytes()> produce) {
  newFiles.push_back({std::string(path), std::move(produce), /*isAppended=*/true});
  return *this;
}

FileBatch& FileBatch::Delete(std::string_view path) {
  deletions.emplace_back(path);
  return *this;
}

std::vector<std::string> FileBatch::Paths() const {
  std::vector<std::string> paths;
  const auto add = [&](const std::string& path) {
    if (auto safe = SafeRelativePath(path)) paths.push_back(*std::move(safe));
  };
  for (const NewFile& file : newFiles) add(file.path);
  for (const std::string& path : deletions) add(path);
  return paths;
}

std::optional<WriteFailure> FileBatch::Apply(Disk& disk, const fs::path& root) && {
  std::string current;
  try {
    std::vector<StagedFile> staged;
    for (NewFile& file : newFiles) {
      current = file.path;
      staged.emplace_back(FileBelow(root, file.path));
      ClearTheWay(disk, staged.back().Target());
      staged.back().Fill(disk, std::exchange(file.produce, {})(), file.isAppended,
                         LargestFile(FilePlace::DataFolder, file.path), madeAtUtc);
    }

    std::set<fs::path> folders;
    for (std::size_t i = 0; i < staged.size(); ++i) {
      current = newFiles[i].path;
      staged[i].PutInPlace(disk);
      folders.insert(staged[i].Folder());
    }
    // The new names must be on the disk before the files that they supersede go.
    for (const fs::path& folder : folders) disk.Flush(OpenFile(folder, O_RDONLY | O_DIRECTORY));

    for (const std::string& path : deletions) {
      current = path;
      const fs::path file = FileBelow(root, path);
      ClearTheWay(disk, file);
      disk.Remove(file);
    }
    return std::nullopt;
  } catch (const std::system_error& error) {
    const bool isFull = error.code() == std::errc::no_space_on_device || error.code().value() == EDQUOT;
    return WriteFailure{current, error.what(), isFull};
  } catch (const std::exception& error) {
    return WriteFailure{current, error.what()};
  }
}

std::string TemporaryFileName() {
  static std::atomic<unsigned> serial;  // Shared by all threads and runs: it only has to differ.
  return ".tinsel-" + std::to_string(++serial) + ".tmp";
}

bool IsTemporaryFileName(const std::string& name) { return name.starts_with(".tinsel-") && name.ends_with(".tmp"); }

}  // namespace tinsel
