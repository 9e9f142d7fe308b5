#include <algorithm>

#include "foundation/kellix_io.h"
#include "platform/storage/compression.h"
#include "platform/storage/data_folder.h"

namespace tinsel {
namespace {

constexpr int kFastLevel = 1;
/// The largest drawing, of 8192 pixels a side, needs 3 MB for its grid of colours.
constexpr std::size_t kMaxObjectBytes = std::size_t{32} << 20;

std::string ObjectFile(std::string_view filePath, bool isZipped) {
  return std::string(filePath) + (isZipped ? ".zip" : ".bytes");
}

}  // namespace

void KellixIO::AddObjectFile(FileBatch& batch, std::string_view filePath, Bytes stream, bool zipFile, bool append) {
  const std::string file = ObjectFile(filePath, zipFile);
  auto produce = [stream = std::move(stream), zipFile] { return zipFile ? Compress(stream, kFastLevel) : stream; };
  if (append && !zipFile) {
    batch.Append(file, std::move(produce));
  } else {
    batch.Write(file, std::move(produce));
  }
}

Bytes KellixIO::ReadObjectFile(std::string_view filePath, bool isFileZipped) {
  const std::string file = ObjectFile(filePath, isFileZipped);
  if (!isFileZipped) return DataFolder::Read(file);
  const auto bytes = ReadBytes(file);
  if (!bytes) throw std::runtime_error("cannot read " + file);
  return UnpackObjectFile(*bytes, isFileZipped);
}

Bytes KellixIO::UnpackObjectFile(ByteView fileBytes, bool isFileZipped) {
  return isFileZipped ? Decompress(fileBytes, kMaxObjectBytes) : Bytes(fileBytes.begin(), fileBytes.end());
}

void KellixIO::SavBitArray(const std::vector<bool>& bits, std::string_view filePath) {
  Bytes packed(std::max<std::size_t>((bits.size() + 7) / 8, 1));
  for (std::size_t i = 0; i < bits.size(); ++i) packed[i / 8] |= bits[i] << i % 8;
  if (!WriteBytes(filePath, Compress(packed, kFastLevel))) {
    throw std::runtime_error("cannot write " + std::string(filePath));
  }
}

}  // namespace tinsel
