/*
 * Decodes a text file in one pass through ICU, which turns the bytes into UTF-16 and then into
 * UTF-8.
 */
#include "platform/storage/text_encoding.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

namespace tinsel {

std::string DecodeText(ByteView bytes) {
  const char* first = AsText(bytes).data();
  const auto size = static_cast<std::int32_t>(bytes.size());
  std::int32_t markSize = 0;
  UErrorCode status = U_ZERO_ERROR;
  const char* encoding = ucnv_detectUnicodeSignature(first, size, &markSize, &status);
  if (!encoding || std::string_view(encoding) == "UTF-7") {  // The mark of UTF-7 is ordinary text.
    encoding = "UTF-8";
    markSize = 0;
  }
  // UTF-8 input makes the round trip too, as that replaces malformed sequences with U+FFFD.
  std::string text;
  return icu::UnicodeString(first + markSize, size - markSize, encoding).toUTF8String(text);
}

}  // namespace tinsel
