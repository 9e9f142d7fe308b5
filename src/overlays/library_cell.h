#pragma once

#include "platform/ui/pointer.h"

namespace tinsel {

class ScrollView;

/// A cell of the font panel or of the stamp library, from which a new object is tapped or dragged onto the canvas.
/// It follows its press to the end by itself, since the panel may take the finger for scrolling on the way.
class LibraryCell : public Component, public PointerListener {
 public:
  Ref<ScrollView> scrollRect;

  void OnPointerDown(const PointerEvent& event) final;

 protected:
  void Update() final;
  void OnDisable() override;

  virtual void SetMotherTouched(bool touched) = 0;
  virtual void Press() = 0;
  /// Whether the finger has an object with it now, which it drops by lifting.
  virtual bool IsCarrying() const = 0;
  virtual void Drop() = 0;
  virtual void Tap() = 0;

 private:
  void EndPress();

  bool wasButtonClicked = false;  ///< A press is under way.
  Vec2 clickPosition{0, 0};
};

}  // namespace tinsel
