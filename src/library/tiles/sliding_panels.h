#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/scene/tween.h"

namespace tinsel {

class ScrollView;

/// A panel of the library that slides in from its side and out again. Out of view its `Canvas` is off.
class SlidingPanel : public Component {
 public:
  /// Shown only while the panel rests in view.
  Ref<SceneObject> slider;

 protected:
  /// `side` is -1 for the left and 1 for the right.
  explicit SlidingPanel(int side) : side(side) {}
  void Slide(bool inside);
  void FinishSlide() { slide.Complete(); }

 private:
  void Arrive(bool inside);

  int side;
  Tween slide;
};

/// The tiles of the categories.
class CategoryOverviewPanel : public SlidingPanel {
 public:
  CategoryOverviewPanel() : SlidingPanel(-1) {}

  void MoveInsideViewPort() { Slide(true); }
  void MoveOutsideViewPort() { Slide(false); }
};

/// The tiles of one category's pages.
class CategoryPanel : public SlidingPanel {
 public:
  CategoryPanel() : SlidingPanel(1) {}

  static inline StaticEvent<Ref<ScrollView>> OnScrollValueChange;

  Ref<ScrollView> scrollView;

  void SetCategoryOutsideViewPort();
  void MoveCategoryInsideViewPort() { Slide(true); }
  void MoveCategoryOutsideViewPort() { Slide(false); }
  void OnScrollChange() { OnScrollValueChange(scrollView); }
};

}  // namespace tinsel
