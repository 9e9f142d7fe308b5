/*
 * Merges saved stamps and texts into one list sorted by their sortingOrder. It holds pointers into
 * both spans, so the records must outlive the result.
 */
#include "canvas/restoring_order.h"

#include <algorithm>

#include "overlays/stamp_save_object.h"
#include "overlays/text_save_object.h"

namespace tinsel {

std::vector<SavedStampOrText> InRestoringOrder(std::span<const TextSaveObject> texts,
                                               std::span<const StampSaveObject> stamps) {
  std::vector<SavedStampOrText> records;
  // Stamps go in first because the stable sort keeps this order among equals.
  for (const auto& stamp : stamps) records.emplace_back(&stamp);
  for (const auto& text : texts) records.emplace_back(&text);
  std::ranges::stable_sort(records, {}, [](const SavedStampOrText& record) {
    return std::visit([](const auto* saved) { return saved->sortingOrder; }, record);
  });
  return records;
}

}  // namespace tinsel
