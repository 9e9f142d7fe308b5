#pragma once

#include "overlays/library_cell.h"
#include "platform/text/font.h"

namespace tinsel {

class Label;

/// One font in the panel. It gives a new text, or its font to the text that is selected.
class TextSelectionButton : public LibraryCell {
 public:
  /// The highlight.
  Ref<SceneObject> backgroundImage;
  /// A sample, whose font is the cell's.
  Ref<Label> textField;

  void Initialize(Font font, ScrollView& panelScrollRect);

 private:
  void SetMotherTouched(bool touched) override;
  void Press() override;
  bool IsCarrying() const override;
  void Drop() override;
  void Tap() override;
};

}  // namespace tinsel
