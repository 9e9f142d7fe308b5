/*
 * Writes and reads dates by patterns, with one token table for both directions. A token is as long
 * as the digits it stands for, so a position in the pattern is also the position in the text.
 * Parsing collects the fields, builds the moment and formats it again to check the input.
 */
#include "platform/core/date_time.h"

#include <fmt/core.h>

namespace tinsel {
namespace {

struct Token {
  std::string_view letters;
  int DateFields::*field;
  int base = 0;
};

// The first match wins, so yyyy must stand before yy.
constexpr Token kTokens[] = {{"yyyy", &DateFields::year}, {"yy", &DateFields::year, 2000}, {"MM", &DateFields::month},
                             {"dd", &DateFields::day},    {"HH", &DateFields::hour},       {"mm", &DateFields::minute},
                             {"ss", &DateFields::second}};

const Token* TokenAtStartOf(std::string_view pattern) {
  for (const Token& token : kTokens) {
    if (pattern.starts_with(token.letters)) return &token;
  }
  return nullptr;
}

}  // namespace

DateFields FieldsOf(DateTime time) {
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date{day};
  // Since `day` is rounded down, this is never negative, even before 1970.
  const int second = static_cast<int>(std::chrono::floor<std::chrono::seconds>(time - day).count());
  return {static_cast<int>(date.year()),
          static_cast<int>(unsigned{date.month()}),
          static_cast<int>(unsigned{date.day()}),
          second / 3600,
          second / 60 % 60,
          second % 60};
}

std::string FormatDateTime(DateTime time, std::string_view pattern) {
  const DateFields fields = FieldsOf(time);
  std::string text;
  // The length of the text so far is also the place reached in the pattern.
  while (text.size() < pattern.size()) {
    if (const Token* token = TokenAtStartOf(pattern.substr(text.size()))) {
      // Padded to four digits, then cut from the left: 2026 gives 26 for yy, and month 3 gives 03
      // for MM.
      const std::string digits = fmt::format("{:04}", fields.*token->field);
      text += digits.substr(digits.size() - token->letters.size());
    } else {
      text += pattern[text.size()];
    }
  }
  return text;
}

std::optional<DateTime> ParseDateTime(std::string_view text, std::string_view pattern) {
  if (text.size() != pattern.size()) return std::nullopt;
  // Fields that the pattern leaves out keep their defaults, so a time alone falls on 1 January of
  // year 1.
  DateFields fields;
  for (std::size_t at = 0; at < pattern.size();) {
    const Token* token = TokenAtStartOf(pattern.substr(at));
    if (token) {
      int value = 0;
      // The low four bits of an ASCII digit are its value; other characters give a wrong number
      // here, which the comparison at the end catches.
      for (const char digit : text.substr(at, token->letters.size())) value = value * 10 + (digit & 15);
      fields.*token->field = token->base + value;
    }
    at += token ? token->letters.size() : 1;
  }
  // Stray characters and impossible dates both show when the moment is written out again.
  if (fields.year < 1 || fields.month < 1 || fields.month > 12) return std::nullopt;
  // A day past the month's end runs over: 30 February 2026 becomes 2 March, which no longer
  // matches the text.
  const DateTime time = MakeDateTime(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second);
  return FormatDateTime(time, pattern) == text ? std::optional(time) : std::nullopt;
}

}  // namespace tinsel
