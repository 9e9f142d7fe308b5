#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "platform/storage/bytes.h"

namespace tinsel {

/// Owns an open file or folder, and closes it.
class OpenFile {
 public:
  /// Takes the flags of `open`. Raises `std::system_error`.
  OpenFile(const std::filesystem::path& path, int flags);
  OpenFile(OpenFile&& other) noexcept;
  ~OpenFile();

  int Descriptor() const { return descriptor; }

 private:
  int descriptor;
};

/// The single steps of file access, each of which raises `std::system_error` when it fails. A test derives from it to
/// fail the step of its choice. Both the main thread and the background writer call it.
class Disk {
 public:
  virtual ~Disk() = default;

  static constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

  /// The file, or no more than its first `most` bytes. Anything but a plain file raises, and so does a file that ends
  /// before the size that it had when it was opened: fewer bytes than there are would pass for a damaged file.
  virtual Bytes Read(const std::filesystem::path& file, std::size_t most = kWhole);
  /// One read of the system into `into`: what it filled, and 0 at the end of the file.
  virtual std::size_t ReadSome(const OpenFile& file, std::span<std::uint8_t> into);
  virtual OpenFile Create(const std::filesystem::path& file);
  virtual void Write(const OpenFile& file, ByteView bytes);
  /// Returns once a file's content, or a folder's names, would survive a power cut.
  virtual void Flush(const OpenFile& file);
  /// Replaces `to` in one step.
  virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  /// A missing file is no error.
  virtual void Remove(const std::filesystem::path& file);
  /// What lies there, without following a link: `not_found` for nothing. Raises when that can't be found out.
  virtual std::filesystem::file_type KindOf(const std::filesystem::path& path);
  /// The names of the plain files directly in a folder, links left out, in no order. Raises when it can't be listed.
  virtual std::vector<std::string> ListFiles(const std::filesystem::path& folder);
};

}  // namespace tinsel
