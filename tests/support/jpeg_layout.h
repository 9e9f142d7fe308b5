#pragma once

#include <algorithm>

#include "platform/storage/bytes.h"

namespace tinsel {

/// A JPEG of `EncodeJpeg` as the builds before wrote it: the check segment right after the start marker.
inline Bytes WithCheckFirst(Bytes jpeg) {
  const std::size_t name = AsText(jpeg).find("TinselCRC");
  if (name == std::string_view::npos) throw std::logic_error("the JPEG has no check");
  const std::size_t at = name - 4, size = 4 + 10 + 4;
  std::rotate(jpeg.begin() + 2, jpeg.begin() + at, jpeg.begin() + at + size);
  return jpeg;
}

}  // namespace tinsel
