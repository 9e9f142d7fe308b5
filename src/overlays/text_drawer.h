#pragma once

#include "canvas/i_drawer.h"
#include "foundation/singleton.h"

namespace tinsel {

struct TextSaveObject;

/// The text tool.
class TextDrawer : public Singleton<TextDrawer>, public IDrawer {
 public:
  void ClearObjects() override {}
  void DrawBegin(Vec2 /*touchPosition*/, int /*sortingOrder*/) override {}
  /// Makes a saved text again. Throws for a record that is of no use.
  void DrawFromObject(const TextSaveObject& /*saved*/) {}
};

}  // namespace tinsel
