#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/bytes.h"
#include "platform/storage/file_batch.h"

namespace tinsel {

class Disk;

/// A file that is larger than any of its kind that the app writes: it has been set aside, or deleted where its bound
/// says so, and the message says which.
class SetAsideError : public FormatError {
 public:
  using FormatError::FormatError;
};

/// What looking at a file and reading it found. Only `Damaged` may lead to setting the file aside or deleting it.
enum class FileState {
  Missing,
  /// Its bytes were read, as far as they were looked at, and they are what such a file holds.
  Read,
  /// Its bytes were read, and they are not what such a file holds.
  Damaged,
  /// It can't be read now: an error of the disk, a refused access, a short read, a failed look at it or its folder.
  /// It may well be sound, so it is left as it is, and nothing is written over it in this run.
  NotReadableNow,
  /// A folder, a link or a pipe lies in its place. What that holds is not the app's to judge.
  Stray,
};

/// The app's private folder for this run, with its one background writer. Paths are relative to it, and one that
/// leads out of it, by ".." or through a folder that is a link, is an error. Whatever looks at a file first waits for
/// the writes to that file that were handed over earlier. Errors are raised unless said otherwise. Main thread only.
class DataFolder {
 public:
  /// Makes the folder (mode 0700) if need be, claims it until the end of the run, completes a batch that a kill cut
  /// short (see `FileBatch`), and removes what an interrupted write left behind. Raises an error of one line when it
  /// can't be written or another copy of the app has it.
  static void Open(const std::filesystem::path& folder);
  static bool IsOpen();
  static const std::filesystem::path& Path();
  /// Puts another disk under the open folder, such as one that fails.
  static void UseDisk(std::shared_ptr<Disk> disk);

  /// The full path of a file or folder, once nothing is being written there.
  static std::filesystem::path Resolve(std::string_view path);
  /// Whether a plain file is there. A link is none, whatever it leads to.
  static bool Exists(std::string_view file);
  /// What lies there, without following a link; `not_found` for nothing, `unknown` when that can't be found out now.
  static std::filesystem::file_type KindOf(std::string_view path);
  /// The file, or no more than its first `most` bytes. A link in its place raises, like an error of the disk. The whole
  /// of a file that passes its bound in `kFileBounds` is not read: it is set aside, as `SetAside` does, or deleted with
  /// a notice where its bound says so, and `SetAsideError` raised.
  static Bytes Read(std::string_view file, std::size_t most = static_cast<std::size_t>(-1));
  /// Reads no more than `most` bytes of a file and hands them to `take`, which raises `FormatError` if they are wrong.
  /// Every read of a file that decides something of the user's passes here. Never raises; a line in the log tells
  /// why a file that is there did not read.
  static FileState ReadInto(std::string_view file, const std::function<void(Bytes)>& take,
                            std::size_t most = static_cast<std::size_t>(-1));
  /// The names of the plain files directly in a folder that fit a pattern (see `MatchesPattern`), in name order.
  static std::vector<std::string> List(std::string_view folder, std::string_view pattern = "*");
  /// When a file was last written, in local time.
  static DateTime LastWriteTime(std::string_view file);
  /// Replaces `to`.
  static void Rename(std::string_view from, std::string_view to);
  /// Renames whatever lies at `path` to "<path>.stray" unless it is of that kind, as the file or folder that the app
  /// means to write there. A link is of no kind: what the app wrote in or through it would leave the data folder.
  /// What can't be looked at now is left as it is. Answers whether it set something aside; a line in the log names
  /// it, or tells that it could not be looked at.
  static bool ClearTheWay(std::string_view path, std::filesystem::file_type kind);
  /// Renames a file that does not read to "<file>.damaged", or "<file>.damaged2" and on where that is taken. Logs a
  /// notice of one line, "<file> <why>, and is kept as ...", and answers it. Never raises: the line says what stopped
  /// it, and the file stays.
  static std::string SetAside(std::string_view file, std::string_view why);

  /// Makes the changes at once, on this thread. Answers a failure instead of raising it.
  [[nodiscard]] static std::optional<WriteFailure> Apply(FileBatch batch);
  /// Hands the changes to the background writer. `done` is called in a later frame, or by `WaitForWrites`.
  static void Submit(FileBatch batch, WriteCallback done = {});
  /// Whether looking at that file or folder would have to wait for the writer.
  static bool IsPending(std::string_view path);
  /// Returns once everything handed over has ended and its callback has run.
  static void WaitForWrites();
};

}  // namespace tinsel
