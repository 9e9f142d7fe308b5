/*
 * Serves file access inside one claimed folder, whose lock, disk and writer thread live in one
 * object per run. To look at a path, it checks the path, waits for the writes pending there,
 * refuses links on the way and then asks the disk. Changes are made as batches, at once or on the
 * writer's thread, whose callbacks come back through a call posted to the main thread. Files that
 * are damaged, too large or of the wrong kind are renamed, or in some cases deleted, with a line
 * in the log. `Open` has to come first, since `Folder` raises without it.
 */
#include "platform/storage/data_folder.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/core/per_run.h"
#include "platform/storage/background_writer.h"
#include "platform/storage/disk.h"
#include "platform/storage/file_bounds.h"
#include "platform/storage/relative_path.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;

/// The app's files lie in the folder itself and one level down; this leaves room to spare.
constexpr int kSweptLevels = 3;

void ReportFinishedWrites();

// The writer's function captures `this`, so the object must stay where it was built. The lock in
// `claim` outlives the writer, so no other copy gets in before the last batch has ended.
struct OpenFolder {
  OpenFolder(fs::path path, OpenFile claim) : path(std::move(path)), claim(std::move(claim)) {}

  const fs::path path;
  const OpenFile claim;
  std::shared_ptr<Disk> disk = std::make_shared<Disk>();
  // Last, so that it has finished before the rest goes.
  BackgroundWriter writer{[this](FileBatch batch) { return std::move(batch).Apply(*disk, path); },
                          [] { MainThread::Post(ReportFinishedWrites); }};
};
PerRun<std::optional<OpenFolder>> openFolder;

OpenFolder& Folder() {
  if (!*openFolder) throw std::logic_error("no data folder is open");
  return **openFolder;
}

// The posted call may run after the folder was closed, when `Folder` would raise.
void ReportFinishedWrites() {
  if (DataFolder::IsOpen()) Folder().writer.Report();
}

// Answers the form that `SafeRelativePath` gives. `FileBatch::Paths` uses the same one, so a
// question to the writer names a file as its batches do.
std::string Checked(std::string_view path) {
  auto safe = SafeRelativePath(path);
  if (!safe) throw std::invalid_argument(fmt::format("the path {} leads out of the data folder", path));
  return *std::move(safe);
}

/// The lock is on the folder itself: it leaves no file, and ends with the process however that ends.
OpenFile Claim(const fs::path& folder) {
  // Only a folder made here gets mode 0700; one that was there keeps its own.
  if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
  OpenFile claim(folder, O_RDONLY | O_DIRECTORY);
  // `LOCK_NB` makes a second copy fail at once instead of waiting for the first to end.
  if (flock(claim.Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error(fmt::format("another copy is already using the data folder {}", folder.string()));
  }
  // Making a file shows now, and not at the first save, whether the folder can be written. Its
  // temporary name lets a later sweep remove it if a kill leaves it behind.
  const fs::path probe = folder / TemporaryFileName();
  Disk().Create(probe);
  fs::remove(probe);
  return claim;
}

// `levels` counts this folder too: from 3, it looks at the folder, its subfolders and theirs.
// Links are not entered, and a folder that can't be opened is passed over.
void RemoveLeftovers(const fs::path& folder, int levels) {
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    if (IsTemporaryFileName(entry.path().filename())) {
      fs::remove(entry, ignored);
    } else if (levels > 1 && !entry.is_symlink(ignored) && entry.is_directory(ignored)) {
      RemoveLeftovers(entry, levels - 1);
    }
  }
}

}  // namespace

void DataFolder::Open(const fs::path& folder) {
  // An earlier folder is closed first, which finishes its batches and gives up its lock.
  // Otherwise, opening the same folder again would run into the lock of this very process.
  openFolder->reset();
  try {
    // An absolute path with its links resolved holds even if the working directory changes, and
    // gives `FileBatch` one spelling under which to remember an unfinished journal.
    const fs::path path = fs::weakly_canonical(fs::absolute(folder));
    OpenFile claim = Claim(path);
    // A change that a kill cut short is completed first, with the staged files that its journal names. Where it can't
    // be now they stay with it, and the next batch tries again.
    Disk disk;
    if (FileBatch::CompleteInterrupted(disk, path)) RemoveLeftovers(path, kSweptLevels);
    openFolder->emplace(path, std::move(claim));
  } catch (const std::system_error& error) {
    // The error about another copy is a plain `std::runtime_error`, so it passes this handler and
    // keeps its own words.
    throw std::runtime_error(
        fmt::format("cannot write to the data folder {}: {}", folder.string(), error.code().message()));
  }
}

bool DataFolder::IsOpen() { return openFolder->has_value(); }

const fs::path& DataFolder::Path() { return Folder().path; }

void DataFolder::UseDisk(std::shared_ptr<Disk> disk) {
  // The empty path stands for the whole folder. The writer's thread uses the disk during a batch,
  // so it must be idle before the disk is exchanged.
  Folder().writer.WaitFor("");
  Folder().disk = std::move(disk);
}

fs::path DataFolder::Resolve(std::string_view path) {
  const std::string safe = Checked(path);
  // The wait comes before the look for links, so that the look sees what the writer left.
  Folder().writer.WaitFor(safe);
  RefuseLinksOnTheWay(Folder().path, safe);
  return Folder().path / safe;
}

// A file that can't be looked at now counts as absent here; `ReadInto` tells the two apart.
bool DataFolder::Exists(std::string_view file) { return KindOf(file) == fs::file_type::regular; }

fs::file_type DataFolder::KindOf(std::string_view path) {
  const fs::path place = Resolve(path);
  try {
    return Folder().disk->KindOf(place);
  } catch (const std::system_error& error) {
    Log::Warning("{} can't be looked at now: {}", path, error.what());
    return fs::file_type::unknown;
  }
}

Bytes DataFolder::Read(std::string_view file, std::size_t most) {
  const std::string safe = Checked(file);
  const fs::path path = Resolve(safe);
  // `Disk::Read` would follow a link in the file's own place, so the last part of the path is
  // checked too.
  RefuseLinksOnTheWay(Folder().path, safe, /*isFolder=*/true);
  const FileBound& bound = BoundOf(FilePlace::DataFolder, safe);
  if (most <= bound.most) return Folder().disk->Read(path, most);  // A beginning is never too large.
  // Here `most` is above the bound, so a file that keeps to its bound also fits in `most` and is
  // read whole.
  try {
    return ReadWithinBound(*Folder().disk, path, bound.most);
  } catch (const std::system_error& error) {
    // Any other error says nothing about the file's content, so it must not lead to setting it
    // aside.
    if (error.code() != std::errc::file_too_large) throw;
  }
  const std::string why =
      fmt::format("is larger than {}, more than the app ever writes there", SizeInWords(bound.most));
  if (bound.past == PastBound::SetAside) throw SetAsideError(SetAside(safe, why));
  // Its size alone tells that it is none of the app's, and the app makes its own again.
  std::string line = fmt::format("{} {}, and is deleted", safe, why);
  try {
    Folder().disk->Remove(path);
  } catch (const std::exception& error) {
    line = fmt::format("{} {}, and cannot be deleted ({})", safe, why, error.what());
  }
  Log::Notice("{}", line);
  throw SetAsideError(line);
}

FileState DataFolder::ReadInto(std::string_view file, const std::function<void(Bytes)>& take, std::size_t most) {
  try {
    const fs::file_type kind = KindOf(file);
    if (kind == fs::file_type::not_found) return FileState::Missing;
    if (kind == fs::file_type::unknown) return FileState::NotReadableNow;
    if (kind != fs::file_type::regular) return FileState::Stray;
    // An error that `take` raises is sorted below as well: `FormatError` means damaged, and any
    // other means not readable now.
    take(Read(file, most));
    return FileState::Read;
  } catch (const SetAsideError&) {
    return FileState::Damaged;  // Too large to be the app's: told, and out of the way.
  } catch (const FormatError& error) {
    Log::Warning("{} does not read: {}", file, error.what());
    return FileState::Damaged;
  } catch (const std::exception& error) {
    Log::Warning("{} can't be read now: {}", file, error.what());
    return FileState::NotReadableNow;
  }
}

std::vector<std::string> DataFolder::List(std::string_view folder, std::string_view pattern) {
  std::vector<std::string> names;
  const fs::path path = Resolve(folder);
  RefuseLinksOnTheWay(Folder().path, Checked(folder), /*isFolder=*/true);
  for (std::string& name : Folder().disk->ListFiles(path)) {
    if (MatchesPattern(name, pattern)) names.push_back(std::move(name));
  }
  // The order is by bytes: "a10" comes before "a2".
  std::ranges::sort(names);
  return names;
}

DateTime DataFolder::LastWriteTime(std::string_view file) {
  const auto utc = std::chrono::file_clock::to_sys(fs::last_write_time(Resolve(file))).time_since_epoch();
  // With an offset of two hours, 10:00:00.1239 UTC becomes 12:00:00.123.
  return DateTime{std::chrono::floor<std::chrono::milliseconds>(utc)} + Time::UtcOffset();
}

void DataFolder::Rename(std::string_view from, std::string_view to) {
  // Both names are waited for, so no batch handed over earlier can write to either after the
  // rename.
  Folder().disk->Rename(Resolve(from), Resolve(to));
}

bool DataFolder::ClearTheWay(std::string_view path, fs::file_type kind) {
  const fs::path place = Resolve(path);
  const fs::file_type found = KindOf(path);
  if (found == kind || found == fs::file_type::not_found) return false;
  if (found == fs::file_type::unknown) {
    // It may well be what the app keeps there.
    Log::Notice("{} can't be looked at now, and is left as it is", path);
    return false;
  }
  const std::string stray = fmt::format("{}{}", path, kStrayEnding);
  Folder().disk->Rename(place, Resolve(stray));
  Log::Notice("{} is not what the app keeps there, and is now {}", path, stray);
  return true;
}

std::string DataFolder::SetAside(std::string_view file, std::string_view why) {
  std::string line;
  try {
    const fs::path place = Resolve(file);
    const fs::path asidePath = DamagedNameOf(*Folder().disk, place);
    Folder().disk->Rename(place, asidePath);
    // The log shows the name below the data folder: "a/list" becomes "a/list.damaged", or
    // "a/list.damaged2" if that is taken.
    const std::string aside = asidePath.lexically_relative(Folder().path).string();
    line = fmt::format("{} {}, and is kept as {}", file, why, aside);
  } catch (const std::exception& error) {
    line = fmt::format("{} {}, and cannot be set aside ({})", file, why, error.what());
  }
  Log::Notice("{}", line);
  return line;
}

std::optional<WriteFailure> DataFolder::Apply(FileBatch batch) {
  // Keeps this batch from overtaking earlier ones that change the same files. `Paths` leaves out a
  // path that leads outside; the batch itself then answers it as a failure.
  for (const std::string& path : batch.Paths()) Folder().writer.WaitFor(path);
  return std::move(batch).Apply(*Folder().disk, Folder().path);
}

void DataFolder::Submit(FileBatch batch, WriteCallback done) {
  // The writer keeps one callback for each job, so it gets this wrapper even when `done` is empty.
  Folder().writer.Submit(std::move(batch), [done = std::move(done)](const std::optional<WriteFailure>& failure) {
    if (done) Errors::Guard([&] { done(failure); });
  });
}

bool DataFolder::IsPending(std::string_view path) { return Folder().writer.IsPending(Checked(path)); }

void DataFolder::WaitForWrites() {
  if (IsOpen()) Folder().writer.Drain();
}

}  // namespace tinsel
