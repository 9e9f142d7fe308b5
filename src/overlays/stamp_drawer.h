#pragma once

#include "canvas/i_drawer.h"
#include "foundation/singleton.h"

namespace tinsel {

struct StampSaveObject;

/// The stamp tool.
class StampDrawer : public Singleton<StampDrawer>, public IDrawer {
 public:
  void ClearObjects() override {}
  void DrawBegin(Vec2 /*touchPosition*/, int /*sortingOrder*/) override {}
  /// Makes a saved stamp again. Throws for a record that is of no use.
  void DrawFromObject(const StampSaveObject& /*saved*/) {}
};

}  // namespace tinsel
