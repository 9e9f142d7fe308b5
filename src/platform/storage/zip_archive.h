#pragma once

#include <string>
#include <vector>

#include "platform/storage/bytes.h"

namespace tinsel {

struct ZipEntry {
  std::string path;  ///< A safe relative path.
  bool isFolder = false;
  Bytes content;
};

/// Every entry of a zip archive. Raises `FormatError` when it is damaged, unpacks to an unreasonable size, or has an
/// entry that would land outside the folder it is unpacked into.
std::vector<ZipEntry> ReadZipArchive(ByteView archive);

}  // namespace tinsel
