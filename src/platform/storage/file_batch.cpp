#include "platform/storage/file_batch.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <mutex>
#include <set>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <libdeflate.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/storage/disk.h"
#include "platform/storage/file_bounds.h"
#include "platform/storage/relative_path.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;

/// Far more than the journal of any batch of the app's, which names a few dozen files.
constexpr std::size_t kLargestJournal = 64 * 1024;
constexpr std::string_view kJournalStart = "tinsel batch journal 1 ";
constexpr char kStrayWhy[] = "is a folder, where the app keeps a file";

/// Held from the journal of a batch to its end, so that no two batches of the app are being carried out at once.
std::mutex committing;
/// The data folders whose last journal could not be completed, which every later batch first tries again. Under
/// `committing`. It is no `PerRun`, and is not cleared between runs of one process: the writer's thread uses it, and
/// a run's writer may still carry out a batch while the run is torn down; cleared then, it would let that batch go
/// ahead of a journal that is not yet complete, which the next start would then roll forward over newer files. Nor
/// does it keep anything of a run: it holds what the disk holds, a journal that is there, and `DataFolder::Open`
/// marks or clears its folder anew from that journal at every start.
std::set<fs::path> unfinishedRoots;

fs::path FileBelow(const fs::path& root, const std::string& path) {
  const auto safe = SafeRelativePath(path);
  if (!safe || safe->empty()) throw std::invalid_argument("the path names no file inside the data folder");
  RefuseLinksOnTheWay(root, *safe);
  return root / *safe;
}

/// What lies there, without following a link. Raises where that can't be found out now.
fs::file_type KindAt(Disk& disk, const fs::path& path) { return disk.KindOf(path); }

/// Far more names than a file is ever set aside under.
constexpr int kMostFreeNameTries = 100;

/// `wanted`, or with 2, 3 and on after it, whichever is free first on the disk and not in `taken`. A name that can't be
/// looked at now counts as taken, since something may lie there; when none is free, it raises.
fs::path FreeName(Disk& disk, const fs::path& wanted, const std::set<fs::path>& taken = {}) {
  const auto isFree = [&](const fs::path& name) {
    if (taken.contains(name)) return false;
    try {
      return KindAt(disk, name) == fs::file_type::not_found;
    } catch (const std::system_error&) {
      return false;
    }
  };
  fs::path name = wanted;
  for (int n = 2; !isFree(name); ++n) {
    if (n > kMostFreeNameTries) throw std::runtime_error(fmt::format("no free name is left for {}", wanted.string()));
    name = wanted;
    name += std::to_string(n);
  }
  return name;
}

void FlushFolder(Disk& disk, const fs::path& folder) { disk.Flush(OpenFile(folder, O_RDONLY | O_DIRECTORY)); }

void SetWriteTime(const OpenFile& file, DateTime utc) {
  const auto milliseconds = utc.time_since_epoch().count();
  const timespec times[]{{0, UTIME_OMIT}, {milliseconds / 1000, milliseconds % 1000 * 1'000'000}};
  futimens(file.Descriptor(), times);  // If this fails, the system's own date will do.
}

/// New content that waits beside its file, and is removed again unless it is put in place or a journal names it.
class StagedFile {
 public:
  StagedFile(Disk& disk, fs::path file)
      : disk(&disk), target(std::move(file)), temporary(target.parent_path() / TemporaryFileName()) {}
  StagedFile(StagedFile&& other) noexcept
      : disk(other.disk), target(std::move(other.target)), temporary(std::exchange(other.temporary, {})) {}
  ~StagedFile() {
    if (temporary.empty()) return;
    try {
      disk->Remove(temporary);
    } catch (const std::exception&) {
      // What stays behind is removed at the next start.
    }
  }

  void Fill(ByteView content, bool isAppended, std::size_t most, DateTime utc) {
    const OpenFile file = disk->Create(temporary);
    if (isAppended && fs::exists(target)) disk->Write(file, ReadWithinBound(*disk, target, most));
    disk->Write(file, content);
    SetWriteTime(file, utc);
    disk->Flush(file);
  }

  /// From here on a journal names it, and it goes into place, now or later.
  void Keep() { temporary.clear(); }

  const fs::path& Temporary() const { return temporary; }
  const fs::path& Target() const { return target; }

 private:
  Disk* disk;
  fs::path target;
  fs::path temporary;
};

/// One change that a batch makes to the disk, with paths relative to the data folder.
struct Step {
  enum class Kind : char { SetAside = 'A', PutInPlace = 'R', Delete = 'D' };
  Kind kind;
  std::string from;
  std::string to;  // Empty for a deletion.
  /// The line of the log that tells of it once it is done, if any. It is not journaled.
  std::string note;
};

/// A line for each step, "<kind>\t<from>\t<to>", after a first line that gives the length and the checksum of the
/// rest: a journal that a kill or a full disk cut short does not read whole.
Bytes EncodeJournal(const std::vector<Step>& steps) {
  std::string body;
  for (const Step& step : steps) {
    if ((step.from + step.to).find_first_of("\t\n") != std::string::npos) {
      throw std::invalid_argument("a path holds a tab or a line break");
    }
    body += fmt::format("{}\t{}\t{}\n", static_cast<char>(step.kind), step.from, step.to);
  }
  const auto sum = libdeflate_crc32(0, body.data(), body.size());
  const std::string text = fmt::format("{}{} {:08x}\n{}", kJournalStart, body.size(), sum, body);
  if (text.size() > kLargestJournal) throw std::length_error("the change is too large for its journal");
  return ToBytes(text);
}

bool IsSafe(const std::string& path) { return SafeRelativePath(path) == path && !path.empty(); }

/// Nothing where the journal is not whole, or not one that a batch writes.
std::optional<std::vector<Step>> DecodeJournal(ByteView bytes) {
  std::string_view text = AsText(bytes);
  if (!text.starts_with(kJournalStart)) return std::nullopt;
  text.remove_prefix(kJournalStart.size());
  const std::size_t headEnd = text.find('\n');
  if (headEnd == std::string_view::npos) return std::nullopt;
  std::size_t size = 0;
  std::uint32_t sum = 0;
  const char* const head = text.data();
  const auto [afterSize, sizeError] = std::from_chars(head, head + headEnd, size);
  if (sizeError != std::errc() || afterSize == head + headEnd || *afterSize != ' ') return std::nullopt;
  const auto [afterSum, sumError] = std::from_chars(afterSize + 1, head + headEnd, sum, 16);
  if (sumError != std::errc() || afterSum != head + headEnd) return std::nullopt;
  const std::string_view body = text.substr(headEnd + 1);
  if (body.size() != size || libdeflate_crc32(0, body.data(), body.size()) != sum) return std::nullopt;

  std::vector<Step> steps;
  for (std::string_view rest = body; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    const std::size_t first = line.find('\t'), second = line.find('\t', first + 1);
    if (first != 1 || second == std::string_view::npos) return std::nullopt;
    Step step{static_cast<Step::Kind>(line[0]), std::string(line.substr(2, second - 2)),
              std::string(line.substr(second + 1))};
    const bool isDeletion = step.kind == Step::Kind::Delete;
    const bool isKnown = isDeletion || step.kind == Step::Kind::SetAside || step.kind == Step::Kind::PutInPlace;
    if (!isKnown || !IsSafe(step.from) || (isDeletion ? !step.to.empty() : !IsSafe(step.to))) return std::nullopt;
    steps.push_back(std::move(step));
  }
  return steps;
}

/// Makes the steps that are not yet done, in order, and flushes their folders. A step is done where a later rename
/// into place is: the staged file of that rename, whose name is its own, is gone. Every other step can be made again:
/// what was set aside or deleted is not there any more.
void Complete(Disk& disk, const fs::path& root, const std::vector<Step>& steps, std::string& current) {
  std::size_t first = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].kind == Step::Kind::PutInPlace && KindAt(disk, root / steps[i].from) == fs::file_type::not_found) {
      first = i + 1;
    }
  }
  std::set<fs::path> folders;
  for (std::size_t i = first; i < steps.size(); ++i) {
    const Step& step = steps[i];
    current = step.kind == Step::Kind::PutInPlace ? step.to : step.from;
    const fs::path from = root / step.from;
    folders.insert(from.parent_path());
    if (step.kind == Step::Kind::Delete) {
      disk.Remove(from);
    } else if (KindAt(disk, from) != fs::file_type::not_found) {
      // A name for a file set aside that was taken since it was chosen is not written over.
      disk.Rename(from, step.kind == Step::Kind::SetAside ? FreeName(disk, root / step.to) : root / step.to);
    }
  }
  for (const fs::path& folder : folders) FlushFolder(disk, folder);
}

bool TryToComplete(Disk& disk, const fs::path& root, const std::vector<Step>& steps) {
  std::string ignored;
  try {
    Complete(disk, root, steps, ignored);
    return true;
  } catch (const std::exception& error) {
    Log::Notice("A change of the data folder is completed later, since the disk failed: {}", error.what());
    return false;
  }
}

/// Under `committing`.
bool FinishJournal(Disk& disk, const fs::path& root) {
  const fs::path journal = root / kJournalName;
  try {
    if (KindAt(disk, journal) == fs::file_type::not_found) {
      unfinishedRoots.erase(root);
      return true;
    }
    const auto steps = DecodeJournal(disk.Read(journal, kLargestJournal + 1));
    if (!steps) {
      Log::Notice("{} is dropped: it is not whole, so the change that it began was never made", journal.string());
    } else {
      std::string ignored;
      Complete(disk, root, *steps, ignored);
      Log::Notice("The change that {} lists, which was cut short, is completed: {} steps", journal.string(),
                  steps->size());
    }
    disk.Remove(journal);
    unfinishedRoots.erase(root);
    return true;
  } catch (const std::exception& error) {
    Log::Notice("The change that {} lists is left for later, since the disk failed: {}", journal.string(),
                error.what());
    unfinishedRoots.insert(root);
    return false;
  }
}

std::string RelativeTo(const fs::path& root, const fs::path& path) { return path.lexically_relative(root).string(); }

}  // namespace

fs::path DamagedNameOf(Disk& disk, const fs::path& file) {
  fs::path aside = file;
  aside += kDamagedEnding;
  return FreeName(disk, aside);
}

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

FileBatch& FileBatch::SetAside(std::string_view path, std::string why) {
  setAside.push_back({std::string(path), std::move(why)});
  return *this;
}

std::vector<std::string> FileBatch::Paths() const {
  std::vector<std::string> paths;
  const auto add = [&](const std::string& path) {
    if (auto safe = SafeRelativePath(path)) paths.push_back(*std::move(safe));
  };
  for (const Damaged& file : setAside) add(file.path);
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
      staged.emplace_back(disk, FileBelow(root, file.path));
      staged.back().Fill(std::exchange(file.produce, {})(), file.isAppended,
                         LargestFile(FilePlace::DataFolder, file.path), madeAtUtc);
    }

    const std::lock_guard lock(committing);
    current.clear();
    if (unfinishedRoots.contains(root) && !FinishJournal(disk, root)) {
      throw std::runtime_error("an earlier change of the data folder is not complete, and can't be completed now");
    }

    // Set aside first, so that nothing is written in its place before.
    std::vector<Step> steps;
    std::set<fs::path> asideNames, setAsideFiles;
    const auto putAside = [&](const fs::path& file, std::string_view ending, std::string_view why) {
      fs::path wanted = file;
      wanted += ending;
      const fs::path aside = *asideNames.insert(FreeName(disk, wanted, asideNames)).first;
      setAsideFiles.insert(file);
      const bool isDamaged = ending == kDamagedEnding;
      steps.push_back({Step::Kind::SetAside, RelativeTo(root, file), RelativeTo(root, aside),
                       fmt::format("{} {}, and is {} {}", RelativeTo(root, file), why, isDamaged ? "kept as" : "now",
                                   RelativeTo(root, aside))});
    };
    for (const Damaged& file : setAside) {
      current = file.path;
      const fs::path place = FileBelow(root, file.path);
      if (KindAt(disk, place) != fs::file_type::not_found) putAside(place, kDamagedEnding, file.why);
    }
    // A folder in the place of a file would fail the batch however much room the disk has. A link or a pipe is
    // replaced, and nothing is written through it.
    std::vector<fs::path> deleted, changed;
    for (const StagedFile& file : staged) changed.push_back(file.Target());
    for (const std::string& path : deletions) changed.push_back(deleted.emplace_back(FileBelow(root, path)));
    for (const fs::path& file : changed) {
      current = RelativeTo(root, file);
      if (setAsideFiles.contains(file)) continue;
      fs::file_type kind = fs::file_type::unknown;
      try {
        kind = KindAt(disk, file);
      } catch (const std::system_error&) {
        continue;  // Whatever is there, the rename into place replaces it or fails.
      }
      if (kind == fs::file_type::directory) {
        putAside(file, kStrayEnding, kStrayWhy);
      } else if (kind != fs::file_type::regular && kind != fs::file_type::not_found) {
        Log::Notice("{} is a link or a pipe, where the app keeps a file, and is replaced", current);
      }
    }
    for (const StagedFile& file : staged) {
      steps.push_back({Step::Kind::PutInPlace, RelativeTo(root, file.Temporary()), RelativeTo(root, file.Target())});
    }
    for (const fs::path& file : deleted) {
      if (!setAsideFiles.contains(file)) steps.push_back({Step::Kind::Delete, RelativeTo(root, file)});
    }

    if (steps.size() > 1) {
      const Bytes journal = EncodeJournal(steps);
      const fs::path journalFile = root / kJournalName;
      current = kJournalName;
      try {
        {
          const OpenFile file = disk.Create(journalFile);
          disk.Write(file, journal);
          disk.Flush(file);
        }
        // The staged files and the journal are all on the disk before the first rename.
        std::set<fs::path> folders{root};
        for (const StagedFile& file : staged) folders.insert(file.Target().parent_path());
        for (const fs::path& folder : folders) FlushFolder(disk, folder);
      } catch (const std::exception&) {
        // Nothing is renamed yet, so the change is as if it had never begun. A journal that stays may be whole, so
        // what it names stays with it, and it is completed later.
        try {
          disk.Remove(journalFile);
        } catch (const std::exception&) {
          for (StagedFile& file : staged) file.Keep();
          unfinishedRoots.insert(root);
        }
        throw;
      }
      for (StagedFile& file : staged) file.Keep();
      try {
        Complete(disk, root, steps, current);
      } catch (const std::exception&) {
        // Once more, as the next start would. A disk that still fails leaves it to that.
        if (!TryToComplete(disk, root, steps)) {
          unfinishedRoots.insert(root);
          throw;
        }
      }
      try {
        disk.Remove(journalFile);
      } catch (const std::exception&) {
        unfinishedRoots.insert(root);  // All is in place: to complete it once more changes nothing.
      }
    } else {
      Complete(disk, root, steps, current);
      for (StagedFile& file : staged) file.Keep();
    }
    for (const Step& step : steps) {
      if (!step.note.empty()) Log::Notice("{}", step.note);
    }
    return std::nullopt;
  } catch (const std::system_error& error) {
    const bool isFull = error.code() == std::errc::no_space_on_device || error.code().value() == EDQUOT;
    return WriteFailure{current, error.what(), isFull};
  } catch (const std::exception& error) {
    return WriteFailure{current, error.what()};
  }
}

bool FileBatch::CompleteInterrupted(Disk& disk, const fs::path& root) {
  const std::lock_guard lock(committing);
  return FinishJournal(disk, root);
}

std::string TemporaryFileName() {
  // Shared by all threads and runs of the process. The process's number keeps it apart from the staged files of a run
  // before, which a journal that could not be completed yet still names.
  static std::atomic<unsigned> serial;
  return fmt::format(".tinsel-{}-{}.tmp", getpid(), ++serial);
}

bool IsTemporaryFileName(const std::string& name) { return name.starts_with(".tinsel-") && name.ends_with(".tmp"); }

}  // namespace tinsel
