#include "platform/core/per_run.h"

#include <vector>

namespace tinsel {
namespace {

std::vector<std::function<void()>>& EndOfRunActions() {
  static std::vector<std::function<void()>> actions;
  return actions;
}

}  // namespace

void AtEndOfRun(std::function<void()> action) { EndOfRunActions().push_back(std::move(action)); }

void ResetPerRunState() {
  // A destructor may touch another PerRun and so add to the list.
  auto& actions = EndOfRunActions();
  while (!actions.empty()) {
    const auto action = std::move(actions.back());
    actions.pop_back();
    action();
  }
}

}  // namespace tinsel
