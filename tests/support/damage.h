#pragma once

#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "platform/storage/bytes.h"

namespace tinsel {

/// Feeds `read` every truncation of `intact` and a thousand seeded mutations. Each must give a value or a
/// `FormatError`: a crash, a hang or any other error fails the test. Answers how many truncations gave a value.
inline int ReadDamagedCopies(const Bytes& intact, const std::function<void(ByteView)>& read) {
  const auto givesValue = [&](const Bytes& damaged) {
    try {
      read(damaged);
      return true;
    } catch (const FormatError&) {
      return false;
    }
  };
  EXPECT_TRUE(givesValue(intact));

  std::mt19937 random(intact.size());
  constexpr std::uint8_t kTelling[]{0x00, 0x01, 0x09, 0x0E, 0x7F, 0x80, 0xFF};
  for (int i = 0; i < 1000; ++i) {
    Bytes mutated = intact;
    for (int edits = 1 + random() % 3; edits > 0; --edits) {
      const auto at = mutated.begin() + random() % mutated.size();
      const std::uint8_t byte = random() % 2 ? random() : kTelling[random() % std::size(kTelling)];
      if (const int kind = random() % 8; kind == 0) {
        mutated.erase(at);
      } else if (kind == 1) {
        mutated.insert(at, byte);
      } else {
        *at = byte;
      }
    }
    givesValue(mutated);
  }

  int readable = 0;
  for (auto end = intact.begin(); end != intact.end(); ++end) readable += givesValue({intact.begin(), end});
  return readable;
}

}  // namespace tinsel
