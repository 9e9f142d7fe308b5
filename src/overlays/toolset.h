#pragma once

#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace tinsel {

/// The frame and buttons around a selected text or stamp. Its own units are screen pixels, whatever the zoom. The
/// buttons stay where a finger reaches them, in the room that the bars and the keyboard leave free.
class Toolset : public Component {
 public:
  /// Buttons of one size, each anchored at a corner.
  std::vector<Ref<Transform>> ToolsetHandles;
  /// The room between what it surrounds and the frame.
  float margin = 0;
  /// A part of it that the buttons keep clear of, if any.
  Ref<Transform> keptClear;
  /// The one of `ToolsetHandles` that turns and resizes.
  Ref<Transform> turnHandle;

  /// Lays the frame around something of that size in canvas pixels.
  void Surround(Vec2 size);
  /// The frame in canvas pixels.
  Vec2 SizeOnCanvas() const;
  /// Of its buttons, on the screen.
  float ButtonSide() const;
  /// Where one of its buttons would stand, on the screen, if it had not moved into reach: at its corner.
  Vec2 OwnPlaceOf(const Transform& handle) const;

 private:
  /// A button's corner of the frame from its pivot, and how far out from there the button stands to keep clear of the
  /// others, in the frame's units.
  struct Place {
    Vec2 corner, spread;
  };
  Place OwnPlace(const Transform& handle) const;
  /// The object, the view, the bars or the keyboard may have moved.
  void LateUpdate() override { MakeSureToolButtonsAreSpacedApartCorrectly(); }
  void RecalculateToolsetBasedOnTextBoxSizeAndZoom();
  void MakeSureToolButtonsAreSpacedApartCorrectly();
};

}  // namespace tinsel
