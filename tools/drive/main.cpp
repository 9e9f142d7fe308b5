/*
 * Reads the options, builds one driver with its command front, and answers each line of standard
 * input with a line on standard output, until the input ends or a quit succeeds. A failed command
 * is an ordinary answer, while an exception outside the commands, as at the start, ends the
 * program with code 1.
 */
#include <charconv>
#include <iostream>

#include "desktop/command_line.h"
#include "drive/commands.h"

int main(int argc, char** argv) try {
  using namespace tinsel;
  AppOptions options{.engine = {.version = TINSEL_VERSION}};
  VirtualClock clock;
  const std::vector<ExtraOption> extras = {
      {"--now", "The date and time at start, such as \"2026-12-01 10:00:00\"",
       [&](const std::string& text) {
         const auto now = ParseDateTime(text, "yyyy-MM-dd HH:mm:ss");
         if (now) clock.SetNow(*now);
         return now.has_value();
       }},
      {"--seed", "A whole number that decides all chance", [&](const std::string& text) {
         const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), options.engine.seed);
         // The number must reach the end of the text: "12" is taken and "12x" is refused.
         return error == std::errc{} && *end == '\0';
       }}};
  if (!ReadCommandLine(argc, argv, "Runs Tinsel without a window, on commands from standard input", options, extras)) {
    return 0;
  }

  // The extra options write into the options and the clock, so both must be read before they are
  // handed over.
  Driver driver(options, clock);
  Commands commands(driver);
  for (std::string line; std::getline(std::cin, line);) {
    const std::string answer = commands.Answer(line);
    // endl flushes, so that a program reading through a pipe gets the answer before it sends the
    // next command.
    std::cout << answer << std::endl;
    if (line.starts_with("quit") && answer == "ok") break;
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << "tinsel-drive: " << error.what() << '\n';
  return 1;
}
