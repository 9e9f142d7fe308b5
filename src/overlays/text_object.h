#pragma once

#include "overlays/text_save_object.h"
#include "platform/scene/component.h"

namespace tinsel {

/// One text on the drawing.
class TextObject : public Component {
 public:
  /// Its saved form, at that place among the stamps and texts.
  TextSaveObject ToSaveObject(int sortingOrder) const {
    TextSaveObject record;
    record.sortingOrder = sortingOrder;
    return record;
  }
};

}  // namespace tinsel
