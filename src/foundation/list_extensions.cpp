#include "foundation/list_extensions.h"

#include <algorithm>

namespace tinsel {

void ArrayExtensions::ForEach(std::span<const int> lengths, const std::function<void(std::span<const int>)>& action) {
  if (std::ranges::any_of(lengths, [](int length) { return length <= 0; })) return;
  std::vector<int> position(lengths.size());
  for (std::size_t carried = 0; carried < lengths.size();) {
    action(position);
    for (carried = 0; carried < lengths.size() && ++position[carried] == lengths[carried]; ++carried) {
      position[carried] = 0;
    }
  }
}

}  // namespace tinsel
