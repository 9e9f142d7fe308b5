/*
 * Unpacks a zip archive held in memory with libzip, entry by entry in the archive's order. One
 * allowance of unpacked bytes is shared by all entries, and any failure raises an exception, so a
 * caller gets the whole list or nothing.
 */
#include "platform/storage/zip_archive.h"

#include <array>
#include <memory>

#include <zip.h>

#include "platform/storage/relative_path.h"

namespace tinsel {
namespace {

constexpr std::size_t kMaxUnpackedSize = std::size_t{512} << 20;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// libzip reads `bytes` in place, without a copy, so they must outlive the archive.
Archive OpenArchive(ByteView bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  if (!source) throw std::bad_alloc();
  Archive archive(bytes.empty() ? nullptr : zip_open_from_source(source, ZIP_RDONLY, nullptr), zip_discard);
  if (!archive) {
    // Only a successful open hands the source over to the archive; otherwise it still has to be
    // freed here. Empty input takes this way too.
    zip_source_free(source);
    throw FormatError("not a zip archive");
  }
  return archive;
}

/// Goes by what really comes out, not by the size that the entry claims.
Bytes Unpack(zip_t* archive, zip_uint64_t index, std::size_t maxSize) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
  if (!file) throw FormatError(zip_strerror(archive));
  Bytes content;
  std::array<std::uint8_t, 1 << 16> chunk;
  // `zip_fread` gives 0 at the end of the entry and a negative count on an error.
  while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
    if (count < 0) throw FormatError(zip_file_strerror(file.get()));
    if (content.size() + count > maxSize) throw FormatError("the archive unpacks to more than it may");
    content.insert(content.end(), chunk.begin(), chunk.begin() + count);
  }
  return content;
}

}  // namespace

std::vector<ZipEntry> ReadZipArchive(ByteView bytes) {
  const Archive archive = OpenArchive(bytes);
  std::vector<ZipEntry> entries;
  std::size_t room = kMaxUnpackedSize;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    const char* storedName = zip_get_name(archive.get(), i, 0);
    if (!storedName) throw FormatError(zip_strerror(archive.get()));
    const std::string name = storedName;
    const auto path = SafeRelativePath(name);
    if (!path || name.starts_with('/')) throw FormatError("the entry \"" + name + "\" leads out of the folder");

    entries.push_back({*path, name.ends_with('/'), Unpack(archive.get(), i, room)});
    // After an entry of 200 MiB, the rest may unpack to 312 MiB together.
    room -= entries.back().content.size();
  }
  return entries;
}

}  // namespace tinsel
