/*
 * Turns layer names into integer ids and keeps a draw rank for each. An id is the name's index in
 * a deque that only ever grows at its end, so ids stay good for the run and references from
 * `NameOf` survive later additions.
 */
#include "platform/gfx/sorting_layers.h"

#include <algorithm>
#include <deque>

#include "platform/core/per_run.h"
#include "platform/core/redraw.h"

namespace tinsel {
namespace {

constexpr int kUnlistedRank = 1000;

struct Layer {
  std::string name;
  int rank;
};

PerRun<std::deque<Layer>> layers{{{"Default", -1}}};
std::uint64_t revision = 0;  // Only changes matter, so it may outlast a run.

}  // namespace

void SortingLayers::SetOrder(const std::vector<std::string>& names) {
  for (int rank = 0; const std::string& name : names) {
    if (Redraw::Set((*layers)[IdOf(name)].rank, rank++)) ++revision;
  }
}

std::uint64_t SortingLayers::Revision() { return revision; }

int SortingLayers::IdOf(std::string_view name) {
  const int id = int(std::ranges::find(*layers, name, &Layer::name) - layers->begin());
  // If "Fog" is the third name seen, it gets id 2 and rank 1002, so names without a set rank are
  // drawn in the order they were first asked for.
  if (id == std::ssize(*layers)) layers->push_back({std::string(name), kUnlistedRank + id});
  return id;
}

const std::string& SortingLayers::NameOf(int id) { return layers->at(id).name; }

int SortingLayers::RankOf(int id) { return (*layers)[id].rank; }

}  // namespace tinsel
