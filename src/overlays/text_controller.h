#pragma once

#include <optional>

#include "platform/scene/scene_object.h"
#include "platform/text/font.h"

namespace tinsel {

class GridLayout;
class ScrollView;

/// The font panel: a cell for each Latin font, or in their place one for the non-Latin font.
class TextController : public Component {
 public:
  /// Its root has a `TextSelectionButton`.
  Template fontMotherTemplate;
  Ref<Transform> fontPanelContentLatin, fontPanelContentNonLatin;
  /// Of the Latin cells.
  Ref<GridLayout> gridLayout;
  Ref<ScrollView> scrollRect;

  /// Only the first call fills the panel.
  void loadTextTemplates();
  void ShowContent(bool nonLatin);
  /// Highlights the cell of that font and no other.
  void SetNewFontButtonBackground(std::optional<Font> font);

 private:
  bool areTextsLoaded = false;
};

}  // namespace tinsel
