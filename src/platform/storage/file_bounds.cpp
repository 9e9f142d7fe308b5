/*
 * Reads a file under a byte limit that the caller gives, and words byte counts for messages; the
 * two functions share no state.
 */
#include "platform/storage/file_bounds.h"

#include <system_error>

#include <fmt/format.h>

#include "platform/storage/disk.h"

namespace tinsel {

Bytes ReadWithinBound(Disk& disk, const std::filesystem::path& file, std::size_t most) {
  // The extra byte tells a file of exactly `most` bytes, which passes, from a longer one; at the
  // largest `std::size_t` the sum would wrap to 0.
  Bytes bytes = disk.Read(file, most + 1);
  if (bytes.size() > most) {
    throw std::system_error(std::make_error_code(std::errc::file_too_large), "cannot read " + file.string());
  }
  return bytes;
}

std::string SizeInWords(std::uintmax_t bytes) {
  using file_bounds::kKilobyte;
  using file_bounds::kMegabyte;
  // Integer division drops the remainder: 1536 bytes give "1 KB", and one byte short of a megabyte
  // gives "1023 KB".
  if (bytes >= kMegabyte) return fmt::format("{} MB", bytes / kMegabyte);
  if (bytes >= kKilobyte) return fmt::format("{} KB", bytes / kKilobyte);
  return fmt::format("{} bytes", bytes);
}

}  // namespace tinsel
