#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tinsel {

/// Figure name to value.
using Figures = std::map<std::string, double>;

/// A benchmark, which runs in a process of its own and lists itself:
/// `const Measurement kTap("tap", [](Figures& figures) { ... });`
struct Measurement {
  /// One that is `onlyByName` is left out of a summary that names none.
  Measurement(std::string name, std::function<void(Figures&)> run, bool onlyByName = false);

  static std::vector<const Measurement*>& All();

  std::string name;
  std::function<void(Figures&)> run;
  bool onlyByName;
};

/// The time that `work` takes, with the wait for the GPU.
double SecondsOf(const std::function<void()>& work);

double Median(std::vector<double> values);

/// The median of several such times; `prepare` runs untimed before each.
double MedianSeconds(int repeats, const std::function<void()>& work, const std::function<void()>& prepare = {});

/// Q, measured now: clearing a 1080 x 1920 target and drawing one blended, textured quad over all of it. It needs a
/// running app.
double SecondsOfQ();

/// `MedianSeconds` in Q.
inline double MedianQ(int repeats, const std::function<void()>& work, const std::function<void()>& prepare = {}) {
  const double seconds = MedianSeconds(repeats, work, prepare);
  return seconds / SecondsOfQ();
}

}  // namespace tinsel
