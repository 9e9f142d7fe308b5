#pragma once

#include "canvas/i_drawer.h"
#include "foundation/singleton.h"

namespace tinsel {

struct TextSaveObject;

/// The text tool.
class TextDrawer : public Singleton<TextDrawer>, public IDrawer {
 public:
  void ClearObjects() override;
  /// Makes a new text in the current colour.
  void DrawBegin(Vec2 touchPosition, int sortingOrder) override;
  /// The selected text takes the colour.
  void ChangeColor() override;
  /// Makes a saved text again.
  void DrawFromObject(const TextSaveObject& text);
};

}  // namespace tinsel
