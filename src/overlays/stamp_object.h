#pragma once

#include "overlays/stamp_save_object.h"
#include "platform/scene/component.h"

namespace tinsel {

/// One stamp on the drawing.
class StampObject : public Component {
 public:
  /// Its saved form, at that place among the stamps and texts.
  StampSaveObject ToSaveObject(int sortingOrder) const {
    StampSaveObject record;
    record.sortingOrder = sortingOrder;
    return record;
  }
};

}  // namespace tinsel
