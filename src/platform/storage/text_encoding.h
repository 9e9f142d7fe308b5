#pragma once

#include <string>

#include "platform/storage/bytes.h"

namespace tinsel {

/// A text file's content as valid UTF-8. A byte-order mark selects the Unicode encoding it names, and is dropped.
std::string DecodeText(ByteView bytes);

}  // namespace tinsel
