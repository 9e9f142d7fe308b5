#pragma once

#include <string>

#include "platform/storage/bytes.h"

namespace tinsel {

/// A text file's content as valid UTF-8. A byte-order mark selects the Unicode encoding it names, and is dropped.
std::string DecodeText(ByteView bytes);

/// One character as UTF-8. Raises `std::out_of_range` for a surrogate or a code above 10FFFF.
std::string CharacterText(char32_t code);

}  // namespace tinsel
