/*
 * Wraps the data folder's file operations so that most failures end as logged warnings and a false
 * or empty result. Operations that raise run inside `Attempt`, while changes to files mostly
 * travel as a `FileBatch`, whose failure comes back as a value. `ApplyOrRaise` joins the two ways
 * by raising that failure. Not everything is caught: `DeleteFiles`, `GetFilesList` and
 * `ReadFileStream` can still raise, so their callers must be ready for it.
 */
#include "foundation/kellix_io.h"

#include <algorithm>
#include <fstream>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/relative_path.h"
#include "platform/storage/text_encoding.h"
#include "platform/storage/zip_archive.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;

/// The usual two lines of a failure: where, then why.
void Warn(std::string_view what, std::string_view path, std::string_view why) {
  Log::Warning("KellixIO: {}: {}", what, path);
  Log::Warning("KellixIO: {} msg: {}", what, why);
}

/// The result of `operation`; when that raises, the warnings and an empty result.
template <class Operation>
std::invoke_result_t<Operation> Attempt(std::string_view what, std::string_view path, Operation operation) {
  try {
    return operation();
  } catch (const std::exception& error) {
    Warn(what, path, error.what());
    // Gives false, an empty optional or a null pointer, depending on what the operation returns.
    return {};
  }
}

// In `UnzipFile` the raised failure is logged by `Attempt`; from `DeleteFiles` it reaches the
// caller.
void ApplyOrRaise(FileBatch batch) {
  if (const auto failure = DataFolder::Apply(std::move(batch))) throw std::runtime_error(failure->message);
}

FileBatch OneFile(std::string_view path, Bytes content) {
  FileBatch batch;
  batch.Write(path, std::move(content));
  return batch;
}

template <class Stream>
std::unique_ptr<Stream> OpenStream(std::string_view path) {
  auto stream = std::make_unique<Stream>(DataFolder::Resolve(path), std::ios::binary);
  // A file stream doesn't throw by itself when opening fails, so its state is checked here and
  // callers get an open stream or an exception.
  if (!*stream) throw std::system_error(errno, std::generic_category(), "cannot open the file");
  return stream;
}

}  // namespace

std::string KellixIO::AppRootDevicePath() { return DataFolder::Path().string(); }

std::string KellixIO::FullPath(std::string_view path) { return GetCombinedPath(AppRootDevicePath(), path); }

// Cuts white space at both ends, then slashes at the end: " /a/b// " becomes "/a/b". Slashes at
// the front stay.
std::string KellixIO::StripAndTrimDirectory(std::string_view path) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  // For a text of nothing but white space the search gives `npos`; the minimum then removes the
  // whole text and no more. Below, `npos + 1` is 0, which leaves an empty text.
  path.remove_prefix(std::min(path.find_first_not_of(kSpace), path.size()));
  path = path.substr(0, path.find_last_not_of(kSpace) + 1);
  return std::string(path.substr(0, path.find_last_not_of('/') + 1));
}

std::string KellixIO::GetCombinedPath(PathPart first, PathPart second, PathPart third, PathPart fourth,
                                      PathPart fifth) {
  std::string path = StripAndTrimDirectory(first.value_or(""));
  for (const PathPart& part : {second, third, fourth, fifth}) {
    // An absent part adds nothing, but an empty one still adds its slash: "a" and "" give "a/".
    if (part) path += '/' + StripAndTrimDirectory(*part);
  }
  return path;
}

std::string KellixIO::RemoveExtensionFromFilePath(std::string_view filePath, bool force) {
  const std::size_t dot = filePath.rfind('.');
  // Without `force`, a dot counts with at most three characters after it: "a.png" has 5 - 1 = 4
  // and is cut, "a.jpeg" has 6 - 1 = 5 and stays whole.
  const bool isCut = dot != filePath.npos && (force || filePath.size() - dot <= 4);
  return std::string(isCut ? filePath.substr(0, dot) : filePath);
}

std::string KellixIO::RemovePathFromFilePath(std::string_view filePath) {
  // Without a slash, `npos + 1` is 0 and the whole text comes back; a path that ends in a slash
  // gives an empty name.
  return std::string(filePath.substr(filePath.rfind('/') + 1));
}

// False means that the file is missing or that looking for it failed; just the second is logged.
bool KellixIO::Exists(std::string_view filePath) {
  try {
    return DataFolder::Exists(filePath);
  } catch (const std::exception& error) {
    Log::Warning("KellixIO: File not found:{}", error.what());
    return false;
  }
}

bool KellixIO::DirectoryExists(std::string_view path) {
  // `symlink_status` doesn't follow links, so a link to a folder is not taken for one. A missing
  // path gives false without a warning.
  return Attempt("Error checking if Directory exists", FullPath(path),
                 [&] { return fs::is_directory(fs::symlink_status(DataFolder::Resolve(path))); });
}

bool KellixIO::CreateDirectory(std::string_view path) {
  return Attempt("Failed creating the folder", FullPath(path), [&] {
    fs::create_directories(DataFolder::Resolve(path));
    // The result of `create_directories` can't be used, since it is false for a folder that is
    // already there.
    return true;
  });
}

bool KellixIO::Delete(std::string_view path) {
  FileBatch batch;
  batch.Delete(path);
  const auto failure = DataFolder::Apply(std::move(batch));
  if (failure) Warn("Deleting file failed", FullPath(path), failure->message);
  return !failure;
}

// A path that isn't a folder is passed over quietly. The chosen files go into one batch, and if
// that fails this raises, unlike `Delete`.
void KellixIO::DeleteFiles(std::string_view path, std::string_view selection) {
  // A link in the place of the folder is not the folder: the start sets it aside. What lies in a folder that can't be
  // looked at or listed now is not known, so nothing of it is deleted.
  const fs::file_type kind = DataFolder::KindOf(path);
  if (kind == fs::file_type::unknown)
    Log::Notice("KellixIO: nothing in {} is deleted: it can't be looked at now", path);
  if (kind != fs::file_type::directory) return;
  std::vector<std::string> names;
  try {
    names = DataFolder::List(path, selection);
  } catch (const std::system_error& error) {
    Log::Notice("KellixIO: nothing in {} is deleted: it can't be listed now ({})", path, error.what());
    return;
  }
  FileBatch batch;
  for (const std::string& name : names) batch.Delete(std::string(path) + '/' + name);
  ApplyOrRaise(std::move(batch));
}

std::optional<std::vector<std::string>> KellixIO::GetFileList(std::string_view folderPath,
                                                              std::string_view searchPattern) {
  return Attempt("Error getting filelist from", folderPath, [&] {
    // The optional tells a failed listing, which is empty, from a list without names. An empty
    // pattern stands for all names.
    return std::optional(DataFolder::List(folderPath, searchPattern.empty() ? "*" : searchPattern));
  });
}

// Gives resolved paths, unlike the names of `GetFileList`, and raises when the folder can't be
// walked. The pattern is matched against the file name alone.
std::vector<std::string> KellixIO::GetFilesList(std::string_view folderPath, std::string_view searchPattern,
                                                SearchOption searchOption) {
  std::vector<std::string> paths;
  for (fs::recursive_directory_iterator entry(DataFolder::Resolve(folderPath)), end; entry != end; ++entry) {
    // Has to be repeated for each entry, because the iterator would otherwise step into the next
    // folder it meets.
    if (searchOption == SearchOption::TopDirectoryOnly) entry.disable_recursion_pending();
    if (entry->is_regular_file() && MatchesPattern(entry->path().filename(), searchPattern)) {
      paths.push_back(entry->path());
    }
  }
  // Directory iteration has no set order, so sorting makes the result repeatable.
  std::ranges::sort(paths);
  return paths;
}

DateTime KellixIO::GetLastWriteTime(std::string_view path) {
  try {
    return DataFolder::LastWriteTime(path);
  } catch (const std::exception&) {
    Log::Warning("KellixIO: Error getting the lastWriteFile time of: {}", FullPath(path));
    // Stands for a time that couldn't be read, so callers must not take it for a real one.
    return kMinDateTime;
  }
}

bool KellixIO::Rename(std::string_view pathFrom, std::string_view pathTo) {
  try {
    // Both refusals are raised so that they end in the same three log lines as a failed rename. An
    // existing target is refused and not replaced.
    if (!DataFolder::Exists(pathFrom)) throw std::runtime_error("there is no such file");
    if (fs::exists(DataFolder::Resolve(pathTo))) throw std::runtime_error("the target exists");
    DataFolder::Rename(pathFrom, pathTo);
    return true;
  } catch (const std::exception& error) {
    Log::Warning("KellixIO: Renaming Failed: {}", error.what());
    Log::Warning("KellixIO: Renaming From: {}", pathFrom);
    Log::Warning("KellixIO: Renaming To: {}", pathTo);
    return false;
  }
}

std::optional<Bytes> KellixIO::ReadBytes(std::string_view path) {
  // An empty file gives an optional with no bytes in it, and a failed read an empty optional.
  return Attempt("Error reading file", FullPath(path), [&] { return std::optional(DataFolder::Read(path)); });
}

std::optional<std::string> KellixIO::ReadText(std::string_view path) {
  const auto bytes = ReadBytes(path);
  return bytes ? std::optional(DecodeText(*bytes)) : std::nullopt;
}

bool KellixIO::WriteNow(FileBatch batch) {
  const auto failure = DataFolder::Apply(std::move(batch));
  // Names the file that failed, which can be any one of the batch.
  if (failure) Warn("Error writing file", FullPath(failure->path), failure->message);
  return !failure;
}

void KellixIO::Submit(FileBatch batch, WriteCallback done) {
  // The callback gets the outcome in both cases, after a failure has been logged. It may be left
  // empty.
  DataFolder::Submit(std::move(batch), [done = std::move(done)](const std::optional<WriteFailure>& failure) {
    if (failure) Warn("Error writing file", FullPath(failure->path), failure->message);
    if (done) done(failure);
  });
}

bool KellixIO::WriteBytes(std::string_view path, Bytes content) { return WriteNow(OneFile(path, std::move(content))); }

bool KellixIO::WriteText(std::string_view path, std::string_view content) {
  // Applied here and not through `WriteNow`, whose warning is worded differently.
  const auto failure = DataFolder::Apply(OneFile(path, ToBytes(content)));
  if (failure) {
    Log::Warning("KellixIO: Failed to write data, path: {}", FullPath(path));
    Log::Warning("KellixIO: Failed to write data, because: {}", failure->message);
  }
  return !failure;
}

bool KellixIO::CreateEmptyFile(std::string_view path) {
  const auto failure = DataFolder::Apply(OneFile(path, {}));
  if (failure) Warn("Failed to create file", FullPath(path), failure->message);
  return !failure;
}

std::unique_ptr<std::ostream> KellixIO::CreateFileStream(std::string_view path) {
  // Opening for output empties a file that is already there. The stream writes straight to it and
  // not through a batch.
  return Attempt("Error creating filestream", path, [&] { return OpenStream<std::ofstream>(path); });
}

std::unique_ptr<std::istream> KellixIO::ReadFileStream(std::string_view path) {
  // Null stands for a file that `Exists` doesn't find; one that is there but can't be opened
  // raises.
  return Exists(path) ? OpenStream<std::ifstream>(path) : nullptr;
}

bool KellixIO::UnzipFile(std::string_view zipArchive, std::string_view toPath) {
  return Attempt("Error unzipping file", FullPath(zipArchive), [&] {
    FileBatch batch;
    for (ZipEntry& entry : ReadZipArchive(DataFolder::Read(zipArchive))) {
      const std::string path = std::string(toPath) + '/' + entry.path;
      const fs::path target = DataFolder::Resolve(path);
      // The parent is made for files too, as an archive need not list its folders: "a/b.png" alone
      // still gets its "a".
      fs::create_directories(entry.isFolder ? target : target.parent_path());
      if (!entry.isFolder) batch.Write(path, std::move(entry.content));
    }
    // The files are written together after the whole archive has been gone through. Folders are
    // made along the way, so they can remain after a failure.
    ApplyOrRaise(std::move(batch));
    return true;
  });
}

}  // namespace tinsel
