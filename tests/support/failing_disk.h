#pragma once

#include <algorithm>
#include <atomic>
#include <climits>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/storage/data_folder.h"
#include "platform/storage/disk.h"

namespace tinsel {

/// A disk on which chosen steps fail, counted from 0: those that change files, the renames alone, the reads, the looks
/// at what lies at a path, or the listings of folders. With pieces of paths given, only the steps on paths that hold
/// one of them are counted. A failing write gets halfway first; a short read ends the file early, as one that shrank
/// while it was read.
class FailingDisk : public Disk {
 public:
  static constexpr int kForGood = INT_MAX;
  enum class Fault { NoSpace, InputOutput, Refused, ShortRead };
  enum class Steps { Changes, Renames, Reads, Looks, Listings };

  /// Puts a disk under the open data folder on which `count` steps fail, starting with `firstStep`.
  static std::shared_ptr<FailingDisk> Install(int firstStep, int count = 1, Fault fault = Fault::NoSpace,
                                              Steps counted = Steps::Changes,
                                              std::vector<std::string> onPathsWith = {}) {
    auto disk = std::make_shared<FailingDisk>(firstStep, count, fault, counted, std::move(onPathsWith));
    DataFolder::UseDisk(disk);
    return disk;
  }
  FailingDisk(int firstStep, int count, Fault fault = Fault::NoSpace, Steps counted = Steps::Changes,
              std::vector<std::string> onPathsWith = {})
      : firstStep(firstStep), count(count), fault(fault), counted(counted), onPathsWith(std::move(onPathsWith)) {}

  /// False once `firstStep` lies beyond the work that is tested: every step has had its turn.
  bool HasFailed() const { return steps > firstStep; }

  Bytes Read(const std::filesystem::path& file, std::size_t most) override {
    if (counted != Steps::Reads || !IsFailingStep(file)) return Disk::Read(file, most);
    if (fault != Fault::ShortRead) throw Error();
    SetCut(2);
    struct Reset {
      FailingDisk& disk;
      ~Reset() { disk.SetCut(0); }
    } reset{*this};
    return Disk::Read(file, most);
  }
  std::size_t ReadSome(const OpenFile& file, std::span<std::uint8_t> into) override {
    const int left = TakeCut();
    if (left < 0) return Disk::ReadSome(file, into);
    return left == 0 ? 0 : Disk::ReadSome(file, into.first(into.size() / 2));
  }
  OpenFile Create(const std::filesystem::path& file) override {
    Step(file);
    return Disk::Create(file);
  }
  void Write(const OpenFile& file, ByteView bytes) override {
    Disk::Write(file, bytes.first(bytes.size() / 2));
    Step({});
    Disk::Write(file, bytes.subspan(bytes.size() / 2));
  }
  void Flush(const OpenFile& file) override {
    Step({});
    Disk::Flush(file);
  }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    Step(to, Steps::Renames);
    Disk::Rename(from, to);
  }
  void Remove(const std::filesystem::path& file) override {
    Step(file);
    Disk::Remove(file);
  }
  std::filesystem::file_type KindOf(const std::filesystem::path& path) override {
    if (counted == Steps::Looks && IsFailingStep(path)) throw Error();
    return Disk::KindOf(path);
  }
  std::vector<std::string> ListFiles(const std::filesystem::path& folder) override {
    if (counted == Steps::Listings && IsFailingStep(folder)) throw Error();
    return Disk::ListFiles(folder);
  }

 private:
  /// A step whose path is not known, as a write to an open file, counts wherever the steps are not chosen by path.
  bool IsFailingStep(const std::filesystem::path& path) {
    const auto isHeld = [&](const std::string& piece) { return path.string().find(piece) != std::string::npos; };
    if (!onPathsWith.empty() && std::ranges::none_of(onPathsWith, isHeld)) return false;
    const int since = steps++ - firstStep;
    return since >= 0 && since < count;
  }
  /// For a step that changes files; a rename also counts among the renames.
  void Step(const std::filesystem::path& path, Steps also = Steps::Changes) {
    if ((counted == Steps::Changes || counted == also) && IsFailingStep(path)) throw Error();
  }
  std::system_error Error() const {
    const std::errc code = fault == Fault::NoSpace   ? std::errc::no_space_on_device
                           : fault == Fault::Refused ? std::errc::permission_denied
                                                     : std::errc::io_error;
    return std::system_error(std::make_error_code(code));
  }

  /// -1 unless this thread's read is cut short; else how many of its reads are left after this one.
  int TakeCut() {
    const std::lock_guard lock(cutting);
    const auto found = readsLeft.find(std::this_thread::get_id());
    return found == readsLeft.end() || found->second == 0 ? -1 : --found->second;
  }
  void SetCut(int reads) {
    const std::lock_guard lock(cutting);
    readsLeft[std::this_thread::get_id()] = reads;
  }

  /// For each thread, the reads that are left before its file ends early: the first gives half of what is asked.
  std::mutex cutting;
  std::map<std::thread::id, int> readsLeft;

  const int firstStep;
  const int count;
  const Fault fault;
  const Steps counted;
  const std::vector<std::string> onPathsWith;
  std::atomic<int> steps = 0;
};

/// What the next start does first, on a sound disk: it completes the change that a stopped disk or a kill cut short.
inline bool CompleteAsTheNextStartWould() {
  Disk disk;
  return FileBatch::CompleteInterrupted(disk, DataFolder::Path());
}

/// A disk whose files are all there, but can't be read.
class UnreadableDisk : public Disk {
 public:
  Bytes Read(const std::filesystem::path&, std::size_t) override {
    throw std::system_error(std::make_error_code(std::errc::io_error));
  }
};

}  // namespace tinsel
