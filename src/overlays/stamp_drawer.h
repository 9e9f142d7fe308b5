#pragma once

#include "canvas/i_drawer.h"
#include "foundation/singleton.h"

namespace tinsel {

class StampSelectionButton;
struct StampSaveObject;

/// The stamp tool.
class StampDrawer : public Singleton<StampDrawer>, public IDrawer {
 public:
  /// The cell that was pressed last, until it has given its one stamp.
  Ref<StampSelectionButton> stampTemplate;

  void ClearObjects() override;
  void DrawBegin(Vec2 touchPosition, int sortingOrder) override;
  /// Makes a saved stamp again.
  void DrawFromObject(const StampSaveObject& stamp);
};

}  // namespace tinsel
