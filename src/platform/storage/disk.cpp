/*
 * Carries out the single steps of file access with system calls and raises their error codes as
 * `std::system_error`. Reads and writes go on until all bytes are through, since one call may move
 * fewer than asked. `Disk` has no data of its own, so two threads can share one; open files are
 * passed in as `OpenFile`, which closes them.
 */
#include "platform/storage/disk.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tinsel {
namespace {

/// Far above any file of the app's, so that a stray one can't take all memory.
constexpr off_t kMaxFileSize = off_t{512} << 20;

// The default takes `errno` at the call, so nothing that may change it should come between. The
// generic category lets callers compare the code with `std::errc`.
[[noreturn]] void Fail(const std::string& action, int code = errno) {
  throw std::system_error(code, std::generic_category(), "cannot " + action);
}

}  // namespace

// `O_CLOEXEC` keeps the descriptor from programs that the process starts; one that inherited a
// locked folder would hold its lock on.
OpenFile::OpenFile(const std::filesystem::path& path, int flags)
    : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
  if (descriptor >= 0) return;
  // Building the message may change `errno`, so it is saved first.
  const int code = errno;
  Fail("open " + path.string(), code);
}

// The -1 left behind keeps the other's destructor from closing the descriptor a second time.
OpenFile::OpenFile(OpenFile&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

OpenFile::~OpenFile() {
  if (descriptor >= 0) close(descriptor);
}

Bytes Disk::Read(const std::filesystem::path& file, std::size_t most) {
  const OpenFile source(file, O_RDONLY | O_NONBLOCK);  // Opening a stray pipe must not hang.
  struct stat status {};
  if (fstat(source.Descriptor(), &status) != 0) Fail("examine");
  if (!S_ISREG(status.st_mode)) Fail("read " + file.string(), S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
  // The file's full size counts even if `most` asks for a few bytes.
  if (status.st_size > kMaxFileSize) Fail("read " + file.string(), EFBIG);

  // With 5000 bytes in the file and a `most` of 100, this makes room for 100. What is added to the
  // file later is not read.
  Bytes bytes(std::min(static_cast<std::size_t>(status.st_size), most));
  for (std::size_t done = 0; done < bytes.size();) {
    const std::size_t count = ReadSome(source, std::span(bytes).subspan(done));
    if (count == 0) Fail("read all of " + file.string() + ", which ended early", EIO);
    done += count;
  }
  return bytes;
}

std::size_t Disk::ReadSome(const OpenFile& file, std::span<std::uint8_t> into) {
  for (;;) {
    const ssize_t count = read(file.Descriptor(), into.data(), into.size());
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno != EINTR) Fail("read");
  }
}

// With `O_NOFOLLOW`, a link in the file's place fails the call instead of being written through.
OpenFile Disk::Create(const std::filesystem::path& file) { return {file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW}; }

void Disk::Write(const OpenFile& file, ByteView bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(file.Descriptor(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) Fail("write");
    // If 4 of 10 bytes are taken, the next turn writes the other 6.
    if (count > 0) bytes = bytes.subspan(count);
  }
}

void Disk::Flush(const OpenFile& file) {
  // EINVAL: this file system has nothing to flush for a folder.
  if (fsync(file.Descriptor()) != 0 && errno != EINVAL) Fail("flush");
}

void Disk::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::rename(from, to);
}

void Disk::Remove(const std::filesystem::path& file) {
  // `ENOTDIR` means that a part of the path is no folder, so nothing can lie there.
  if (unlink(file.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) Fail("delete");
}

std::filesystem::file_type Disk::KindOf(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
  // A missing path may set `error` too, but it is an answer and not a failure.
  if (error && status.type() != std::filesystem::file_type::not_found) {
    throw std::system_error(error, "cannot examine " + path.string());
  }
  return status.type();
}

std::vector<std::string> Disk::ListFiles(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
    std::error_code gone;
    // An entry that vanished since it was listed is no regular file, and is left out without an
    // error.
    if (entry.symlink_status(gone).type() == std::filesystem::file_type::regular) {
      names.push_back(entry.path().filename());
    }
  }
  return names;
}

}  // namespace tinsel
