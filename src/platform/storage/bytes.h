#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "platform/core/bitmap.h"

namespace tinsel {

/// The bytes are not what their format allows. A file that merely can't be reached raises `std::system_error`.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace tinsel
