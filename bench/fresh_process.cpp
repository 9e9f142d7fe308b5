/*
 * Forks a child to run a measurement and reads its figures back through a pipe, as lines of a name
 * and a value.
 */
#include "fresh_process.h"

#include <cstdio>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tinsel {
namespace {

[[noreturn]] void MeasureAndExit(const std::function<void(Figures&)>& measure, std::FILE* answer) try {
  Figures figures;
  measure(figures);
  for (const auto& [name, value] : figures) fmt::print(answer, "{} {}\n", name, value);
  // _exit skips the exit handlers and stream buffers inherited from the parent, so fclose has to
  // flush the figures, and its failure fails the child.
  _exit(std::fclose(answer) == 0 ? 0 : 1);
} catch (const std::exception& error) {
  fmt::print(stderr, "tinsel-bench: {}\n", error.what());
  _exit(1);
}

Figures ReadFigures(std::FILE* answer) {
  Figures figures;
  char name[64];
  for (double value; std::fscanf(answer, "%63s %lf", name, &value) == 2;) figures[name] = value;
  std::fclose(answer);
  return figures;
}

}  // namespace

Figures InFreshProcess(const std::function<void(Figures&)>& measure) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t child = fork();
  if (child == 0) MeasureAndExit(measure, fdopen(ends[1], "w"));

  // While the parent held this end open, its reading would never reach the end of the file.
  close(ends[1]);
  // Reading comes before waiting, since a child blocked on a full pipe could not exit.
  Figures figures = ReadFigures(fdopen(ends[0], "r"));
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error("a measurement failed");
  return figures;
}

}  // namespace tinsel
