#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/storage/bytes.h"
#include "platform/storage/compression.h"

// PNGs of every kind, put together chunk by chunk, so that a test can also make the irregular ones that no encoder
// writes.

namespace tinsel::png {

inline std::uint32_t Crc(ByteView bytes) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (const std::uint8_t byte : bytes) c = table[(c ^ byte) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

inline void PutBigEndian(Bytes& to, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) to.push_back(std::uint8_t(value >> shift));
}

struct Chunk {
  std::string_view type;
  Bytes data;
};

inline constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";

/// The file of these chunks, each with its length and checksum.
inline Bytes FileOf(const std::vector<Chunk>& chunks) {
  Bytes file = ToBytes(kSignature);
  for (const auto& [type, data] : chunks) {
    PutBigEndian(file, std::uint32_t(data.size()));
    const std::size_t start = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), data.begin(), data.end());
    PutBigEndian(file, Crc(ByteView(file).subspan(start)));
  }
  return file;
}

inline Bytes Header(int width, int height, int colourType, int depth = 8, int interlace = 0) {
  Bytes data;
  PutBigEndian(data, width);
  PutBigEndian(data, height);
  data.insert(data.end(), {std::uint8_t(depth), std::uint8_t(colourType), 0, 0, std::uint8_t(interlace)});
  return data;
}

/// Channels of a colour type of eight bits.
inline int Channels(int colourType) { return colourType == 0 ? 1 : colourType == 2 ? 3 : colourType == 4 ? 2 : 4; }

/// Rows of `rowBytes` each, top down, as the file holds them: row y with `filters[y % filters.size()]` before it.
inline Bytes Filtered(const Bytes& rows, std::size_t rowBytes, int step, const std::vector<int>& filters) {
  const auto paeth = [](int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int a = std::abs(guess - left), b = std::abs(guess - up), c = std::abs(guess - upLeft);
    return a <= b && a <= c ? left : b <= c ? up : upLeft;
  };
  Bytes filtered;
  for (std::size_t y = 0; y * rowBytes < rows.size(); ++y) {
    const int filter = filters[y % filters.size()];
    filtered.push_back(std::uint8_t(filter));
    for (std::size_t i = 0; i < rowBytes; ++i) {
      const auto at = [&](std::size_t row, std::size_t x) { return int(rows[row * rowBytes + x]); };
      const int left = i >= std::size_t(step) ? at(y, i - step) : 0, up = y > 0 ? at(y - 1, i) : 0;
      const int upLeft = y > 0 && i >= std::size_t(step) ? at(y - 1, i - step) : 0;
      const int guess = filter == 1   ? left
                        : filter == 2 ? up
                        : filter == 3 ? (left + up) / 2
                        : filter == 4 ? paeth(left, up, upLeft)
                                      : 0;
      filtered.push_back(std::uint8_t(at(y, i) - guess));
    }
  }
  return filtered;
}

/// The image data of an interlaced file of these pixels, top down with `channels` bytes each: the seven passes one
/// after the other, each row without a filter. A pass that takes no pixel has no rows.
inline Bytes Interlaced(const Bytes& rows, int width, int height, int channels) {
  struct Pass {
    int x, y, stepX, stepY;
  };
  constexpr Pass passes[]{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                          {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  Bytes stream;
  for (const auto& [x0, y0, stepX, stepY] : passes) {
    if (x0 >= width) continue;
    for (int y = y0; y < height; y += stepY) {
      stream.push_back(0);
      for (int x = x0; x < width; x += stepX) {
        const auto pixel = rows.begin() + (std::size_t(y) * width + x) * channels;
        stream.insert(stream.end(), pixel, pixel + channels);
      }
    }
  }
  return stream;
}

/// `stream` in `parts` IDAT chunks of about equal size.
inline std::vector<Chunk> ImageData(const Bytes& stream, int parts) {
  std::vector<Chunk> chunks;
  for (int part = 0; part < parts; ++part) {
    const std::size_t from = stream.size() * part / parts, to = stream.size() * (part + 1) / parts;
    chunks.push_back({"IDAT", Bytes(stream.begin() + from, stream.begin() + to)});
  }
  return chunks;
}

/// Gives every whole chunk of a file its right checksum, so that a change to its data is read as meant.
inline void RepairChecksums(Bytes& file) {
  for (std::size_t at = kSignature.size(); at + 12 <= file.size();) {
    const std::size_t length = std::size_t{file[at]} << 24 | file[at + 1] << 16 | file[at + 2] << 8 | file[at + 3];
    if (file.size() - at - 12 < length) return;
    const std::uint32_t crc = Crc(ByteView(file).subspan(at + 4, 4 + length));
    for (int i = 0; i < 4; ++i) file[at + 8 + length + i] = std::uint8_t(crc >> (24 - 8 * i));
    at += 12 + length;
  }
}

}  // namespace tinsel::png
