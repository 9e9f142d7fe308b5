#pragma once

#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace tinsel {

/// The frame and buttons around a selected text or stamp. Its own units are screen pixels, whatever the zoom. The
/// buttons stay where a finger reaches them, in the part of the screen that the bars leave free.
class Toolset : public Component {
 public:
  /// Buttons of one size, each anchored at a corner.
  std::vector<Ref<Transform>> ToolsetHandles;
  /// The room between what it surrounds and the frame.
  float margin = 0;

  /// Lays the frame around something of that size in canvas pixels.
  void Surround(Vec2 size);
  /// The frame in canvas pixels.
  Vec2 SizeOnCanvas() const;

 private:
  /// The object, the view or the bars may have moved.
  void LateUpdate() override { MakeSureToolButtonsAreSpacedApartCorrectly(); }
  void RecalculateToolsetBasedOnTextBoxSizeAndZoom();
  void MakeSureToolButtonsAreSpacedApartCorrectly();
};

}  // namespace tinsel
