#pragma once

#include <string>
#include <utility>

#include "platform/core/geometry.h"

namespace tinsel {

/// A drawing tool, as `DrawerMain` drives it. Positions are screen pixels.
class IDrawer {
 public:
  virtual ~IDrawer() = default;

  /// Where the tool's objects are sorted; tools of one layer share a counter of sorting orders.
  const std::string& SortingLayer() const { return sortingLayer; }
  void SetSortingLayer(std::string name) { sortingLayer = std::move(name); }

  /// Once, before the first frame.
  virtual void AppStart() {}
  /// Prepares the object of the next stroke. Only the tool itself calls it.
  virtual void InitObject() {}
  /// The tool has just been selected.
  virtual void ActivateDrawer() {}
  /// Destroys everything that the tool made for this drawing.
  virtual void ClearObjects() = 0;

  /// A stroke or placement begins. For a tap that is when the finger lifts, just before `DrawEnd`.
  virtual void DrawBegin(Vec2 touchPosition, int sortingOrder) = 0;
  virtual void DrawMove(Vec2 /*touchPosition*/) {}
  virtual void DrawEnd() {}
  /// What was begun will not end, because a pinch or a pan took over.
  virtual void CancelCurrentDrawingAction() {}

  /// `DrawerMain::CurColor` changed while this tool was selected.
  virtual void ChangeColor() {}
  /// Shows or hides all of the tool's objects.
  virtual void SetVisibility(bool /*isVisible*/) {}

 private:
  std::string sortingLayer = "Background";
};

}  // namespace tinsel
