#pragma once

#include <atomic>
#include <climits>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/storage/data_folder.h"
#include "platform/storage/disk.h"

namespace tinsel {

/// A disk on which chosen steps fail, counted from 0: those that change files, the renames alone, or the reads. A
/// failing write gets halfway first; a short read ends the file early, as one that shrank while it was read.
class FailingDisk : public Disk {
 public:
  static constexpr int kForGood = INT_MAX;
  enum class Fault { NoSpace, InputOutput, ShortRead };
  enum class Steps { Changes, Renames, Reads };

  /// Puts a disk under the open data folder on which `count` steps fail, starting with `firstStep`.
  static std::shared_ptr<FailingDisk> Install(int firstStep, int count = 1, Fault fault = Fault::NoSpace,
                                              Steps counted = Steps::Changes) {
    auto disk = std::make_shared<FailingDisk>(firstStep, count, fault, counted);
    DataFolder::UseDisk(disk);
    return disk;
  }
  FailingDisk(int firstStep, int count, Fault fault = Fault::NoSpace, Steps counted = Steps::Changes)
      : firstStep(firstStep), count(count), fault(fault), counted(counted) {}

  /// False once `firstStep` lies beyond the work that is tested: every step has had its turn.
  bool HasFailed() const { return steps > firstStep; }

  Bytes Read(const std::filesystem::path& file, std::size_t most) override {
    if (counted != Steps::Reads || !IsFailingStep()) return Disk::Read(file, most);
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
    Step();
    return Disk::Create(file);
  }
  void Write(const OpenFile& file, ByteView bytes) override {
    Disk::Write(file, bytes.first(bytes.size() / 2));
    Step();
    Disk::Write(file, bytes.subspan(bytes.size() / 2));
  }
  void Flush(const OpenFile& file) override {
    Step();
    Disk::Flush(file);
  }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (counted == Steps::Renames && IsFailingStep()) throw Error();
    Step();
    Disk::Rename(from, to);
  }
  void Remove(const std::filesystem::path& file) override {
    Step();
    Disk::Remove(file);
  }

 private:
  bool IsFailingStep() {
    const int since = steps++ - firstStep;
    return since >= 0 && since < count;
  }
  void Step() {
    if (counted == Steps::Changes && IsFailingStep()) throw Error();
  }
  std::system_error Error() const {
    return std::system_error(
        std::make_error_code(fault == Fault::NoSpace ? std::errc::no_space_on_device : std::errc::io_error));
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
