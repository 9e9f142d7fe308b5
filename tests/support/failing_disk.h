#pragma once

#include <atomic>
#include <climits>
#include <system_error>

#include "platform/storage/data_folder.h"
#include "platform/storage/disk.h"

namespace tinsel {

/// A disk on which chosen steps that change files fail, counted from 0. A failing write gets halfway first.
class FailingDisk : public Disk {
 public:
  static constexpr int kForGood = INT_MAX;

  /// Puts a disk under the open data folder on which `count` steps fail, starting with `firstStep`.
  static std::shared_ptr<FailingDisk> Install(int firstStep, int count = 1) {
    auto disk = std::make_shared<FailingDisk>(firstStep, count);
    DataFolder::UseDisk(disk);
    return disk;
  }
  FailingDisk(int firstStep, int count) : firstStep(firstStep), count(count) {}

  /// False once `firstStep` lies beyond the work that is tested: every step has had its turn.
  bool HasFailed() const { return steps > firstStep; }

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
    Step();
    Disk::Rename(from, to);
  }
  void Remove(const std::filesystem::path& file) override {
    Step();
    Disk::Remove(file);
  }

 private:
  void Step() {
    const int since = steps++ - firstStep;
    if (since >= 0 && since < count) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
  }

  const int firstStep;
  const int count;
  std::atomic<int> steps = 0;
};

/// A disk whose files are all there, but can't be read.
class UnreadableDisk : public Disk {
 public:
  Bytes Read(const std::filesystem::path&) override {
    throw std::system_error(std::make_error_code(std::errc::io_error));
  }
};

}  // namespace tinsel
