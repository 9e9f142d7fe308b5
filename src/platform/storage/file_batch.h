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

/// Changes to files that belong together. A folder in the place of one of them is first set aside. Every new file is
/// first written beside its old one and flushed; only when all of them are whole are they renamed into place, in order;
/// only after that is anything deleted. So a full disk changes nothing, and at every moment each file is wholly old or
/// wholly new. A batch is put together on the main thread.
class FileBatch {
 public:
  FileBatch& Write(std::string_view path, Bytes content);
  /// `produce` runs on the writer's thread, so it owns what it uses. It fails the batch by throwing.
  FileBatch& Write(std::string_view path, std::function<Bytes()> produce);
  /// Like `Write`, with the file's present content in front.
  FileBatch& Append(std::string_view path, std::function<Bytes()> produce);
  FileBatch& Delete(std::string_view path);

  /// The safe relative paths of the files that it changes.
  std::vector<std::string> Paths() const;

  /// Makes the changes below `root` on the calling thread. A path that leads out of `root` fails the batch.
  std::optional<WriteFailure> Apply(Disk& disk, const std::filesystem::path& root) &&;

 private:
  struct NewFile {
    std::string path;
    std::function<Bytes()> produce;
    bool isAppended = false;
  };

  std::vector<NewFile> newFiles;
  std::vector<std::string> deletions;
  DateTime madeAtUtc = Time::UtcNow();  // Files are dated by the run's clock, with which their dates are compared.
};

/// A fresh name for a file that is still being written. It looks like none of the app's own files.
std::string TemporaryFileName();
bool IsTemporaryFileName(const std::string& name);

}  // namespace tinsel
