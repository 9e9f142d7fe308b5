#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"
#include "platform/storage/bytes.h"

namespace tinsel {

class Disk;

/// Why a batch stopped, and at which of its files.
struct WriteFailure {
  std::string path;
  std::string message;
  /// The disk or the user's quota is full, rather than that something else went wrong.
  bool isOutOfSpace = false;
};

/// Hears on the main thread how a batch ended: with nothing when all of it is in place.
using WriteCallback = std::function<void(const std::optional<WriteFailure>&)>;

/// Added to the name of what is set aside because it is not the kind of file that the app keeps in its place.
inline constexpr char kStrayEnding[] = ".stray";

/// Added to the name of a file that did not read, when it is set aside; a number follows where that is taken.
inline constexpr char kDamagedEnding[] = ".damaged";

/// The name under which a file that did not read is kept: "<file>.damaged", or "<file>.damaged2" and on where that is
/// taken on `disk`. A name that can't be looked at now counts as taken; when no name is left, it raises.
std::filesystem::path DamagedNameOf(Disk& disk, const std::filesystem::path& file);

/// All the changes of one change to files that belong together, made as one step: a kill, a full disk or a failing
/// disk at any point leaves all of the old files or all of the new. Every new file is first written beside its old
/// one and flushed. Only when all are whole is a small journal written and flushed, beside the folder's files, that
/// lists what follows: the files set aside (one that did not read, as `SetAside` asks, and a folder in the place of a
/// file), the renames of the new files into place, in order, and the deletions. Then they are made, flushed, and the
/// journal goes. A journal that a kill or a failing disk left is completed before any later batch changes anything,
/// and at the next start (`CompleteInterrupted`); one that is not whole was never acted on, and is dropped. A batch of
/// a single rename or deletion, which is one step of the disk by itself, needs no journal. A batch is put together on
/// the main thread.
class FileBatch {
 public:
  FileBatch& Write(std::string_view path, Bytes content);
  /// `produce` runs on the writer's thread, so it owns what it uses. It fails the batch by throwing.
  FileBatch& Write(std::string_view path, std::function<Bytes()> produce);
  /// Like `Write`, with the file's present content in front.
  FileBatch& Append(std::string_view path, std::function<Bytes()> produce);
  FileBatch& Delete(std::string_view path);
  /// Renames the file to its `DamagedNameOf` before anything is written in its place, with a line in the log that
  /// names it and says `why`. Where nothing is there, nothing is renamed.
  FileBatch& SetAside(std::string_view path, std::string why);

  /// The safe relative paths of the files that it changes.
  std::vector<std::string> Paths() const;

  /// Makes the changes below `root` on the calling thread. A path that leads out of `root` fails the batch.
  std::optional<WriteFailure> Apply(Disk& disk, const std::filesystem::path& root) &&;

  /// Completes the batch whose journal lies below `root`, or drops a journal that is not whole. False where that
  /// can't be done now: the journal and the files that it names stay, and every later batch below `root` first tries
  /// again, and fails where it can't. Logs what it did.
  static bool CompleteInterrupted(Disk& disk, const std::filesystem::path& root);

 private:
  struct NewFile {
    std::string path;
    std::function<Bytes()> produce;
    bool isAppended = false;
  };
  struct Damaged {
    std::string path;
    std::string why;
  };

  std::vector<NewFile> newFiles;
  std::vector<std::string> deletions;
  std::vector<Damaged> setAside;
  DateTime madeAtUtc = Time::UtcNow();  // Files are dated by the run's clock, with which their dates are compared.
};

/// The name of the journal of a batch, in the data folder itself.
inline constexpr char kJournalName[] = ".tinsel-batch.journal";

/// A fresh name for a file that is still being written. It looks like none of the app's own files.
std::string TemporaryFileName();
bool IsTemporaryFileName(const std::string& name);

}  // namespace tinsel
