#pragma once

#include <span>
#include <variant>
#include <vector>

namespace tinsel {

struct StampSaveObject;
struct TextSaveObject;

using SavedStampOrText = std::variant<const StampSaveObject*, const TextSaveObject*>;

/// Every record, from the back to the front. Among equal orders stamps come first, and each kind stays as listed.
std::vector<SavedStampOrText> InRestoringOrder(std::span<const TextSaveObject> texts,
                                               std::span<const StampSaveObject> stamps);

}  // namespace tinsel
