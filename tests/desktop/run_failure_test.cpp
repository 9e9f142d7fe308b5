/*
 * Wraps lines to 15 letters for a message box and compares the pieces with the expected ones,
 * counting letters instead of bytes.
 */
#include "desktop/run_failure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tinsel {
namespace {

std::size_t Letters(std::string_view line) {
  // UTF-8 continuation bytes have 10 as their top bits and are skipped, so é, stored as C3 A9,
  // counts once.
  return std::ranges::count_if(line, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

TEST(MessageBoxLines, ALongLineIsBrokenWhereItCanBeAndNothingOfItIsLost) {
  // The 90 x have no break in them and fill exactly six lines of 15.
  const std::string path = "/home/somebody/" + std::string(90, 'x') + "/données/tinsel/work";
  const struct {
    std::string line;
    std::vector<std::string> expected;
  } cases[] = {
      {"tinsel: short", {"tinsel: short"}},
      {"", {}},
      // At spaces, which go.
      {"one two three four five six", {"one two three", "four five six"}},
      // In a path, after a slash, which stays.
      {"cannot write to " + path,
       {"cannot write to", "/home/somebody/", std::string(15, 'x'), std::string(15, 'x'), std::string(15, 'x'),
        std::string(15, 'x'), std::string(15, 'x'), std::string(15, 'x'), "/données/", "tinsel/work"}},
      // Within a word where nothing else will do, and never within a letter.
      {"ééééééééééééééééé", {"ééééééééééééééé", "éé"}},
  };
  for (const auto& [line, expected] : cases) {
    const std::string wrapped = WrapForMessageBox(line, 15);
    std::vector<std::string> lines;
    // Splits at line breaks; an empty text gives no lines, and a break at the very end adds no
    // empty one.
    for (std::size_t start = 0; start < wrapped.size();) {
      const std::size_t end = std::min(wrapped.find('\n', start), wrapped.size());
      lines.push_back(wrapped.substr(start, end - start));
      start = end + 1;
    }
    EXPECT_EQ(lines, expected) << line;
    for (const std::string& each : lines) EXPECT_LE(Letters(each), 15u) << line;
  }
}

}  // namespace
}  // namespace tinsel
