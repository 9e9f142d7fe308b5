// tinsel-bench --summary [NAME...] prints the figures of all benchmarks, or the named ones, as one JSON object.
// tinsel-bench --here NAME does the same for one, in this process, so that a heap profiler can follow it.
// A name that is none of theirs is refused, with the names there are, before any runs.
// Without --summary it takes the benchmark library's options and shows the figures as counters.

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench_app.h"
#include "fresh_process.h"
#include "measurement.h"
#include "platform/core/log.h"

namespace tinsel {
namespace {

const Measurement kQ("q", [](Figures& figures) {
  const BenchApp app([] {});
  figures["q_ms"] = SecondsOfQ() * 1000;
});

void PrintFigures(const Figures& figures) {
  std::vector<std::string> members;
  for (const auto& [name, value] : figures) members.push_back(fmt::format("\"{}\": {:.3f}", name, value));
  fmt::print("{{{}}}\n", fmt::join(members, ", "));
}

/// Raises an error that lists the names there are when there is no such benchmark.
const Measurement& Named(std::string_view name) {
  const auto found = std::ranges::find(Measurement::All(), name, &Measurement::name);
  if (found != Measurement::All().end()) return **found;
  std::vector<std::string> known;
  for (const Measurement* measurement : Measurement::All()) known.push_back(measurement->name);
  std::ranges::sort(known);
  throw std::invalid_argument(fmt::format("no benchmark is called \"{}\"; they are {}", name, fmt::join(known, ", ")));
}

void PrintSummary(const std::vector<std::string>& only) {
  for (const std::string& name : only) Named(name);
  Figures figures;
  for (const Measurement* measurement : Measurement::All()) {
    if (only.empty() ? !measurement->onlyByName : std::ranges::count(only, measurement->name) > 0)
      figures.merge(InFreshProcess(measurement->run));
  }
  PrintFigures(figures);
}

void PrintHere(std::string_view name) {
  Figures figures;
  Named(name).run(figures);
  PrintFigures(figures);
}

void RunInLibrary(benchmark::State& state, const Measurement* measurement) {
  Figures figures;
  while (state.KeepRunning()) figures = InFreshProcess(measurement->run);
  for (const auto& [name, value] : figures) state.counters[name] = value;
}

}  // namespace
}  // namespace tinsel

int main(int argc, char** argv) try {
  using namespace tinsel;
  Log::SetSink([](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) std::cerr << line << '\n';
  });
  if (argc > 1 && std::string_view(argv[1]) == "--summary") {
    PrintSummary({argv + 2, argv + argc});
    return 0;
  }
  if (argc == 3 && std::string_view(argv[1]) == "--here") {
    PrintHere(argv[2]);
    return 0;
  }

  for (const Measurement* measurement : Measurement::All()) {
    benchmark::RegisterBenchmark(measurement->name.c_str(), RunInLibrary, measurement)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "tinsel-bench: " << error.what() << '\n';
  return 1;
}
