/*
 * Numbers layer names by their place in one growing list, and turns those numbers into mask bits.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/per_run.h"

namespace tinsel {
namespace {

PerRun<std::vector<std::string>> layerNames{std::vector<std::string>{"Default"}};

}  // namespace

int Layers::NumberOf(std::string_view name) {
  const auto number = std::ranges::find(*layerNames, name) - layerNames->begin();
  // A new name's position equals the list's size, so a 33rd name would get number 32, for which
  // the 32-bit mask has no bit. Known names still resolve when the list is full.
  if (number == std::numeric_limits<LayerMask>::digits) throw std::length_error("There are too many layers");
  if (number == std::ssize(*layerNames)) layerNames->emplace_back(name);
  return static_cast<int>(number);
}

LayerMask Layers::MaskOf(std::initializer_list<std::string_view> names) {
  LayerMask mask = 0;
  for (const std::string_view name : names) mask |= MaskOf(name);
  return mask;
}

}  // namespace tinsel
