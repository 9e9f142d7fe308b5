#pragma once

#include <functional>
#include <string_view>

#include "foundation/singleton.h"
#include "platform/core/color.h"
#include "screens/popup_view.h"

namespace tinsel {

class ColorPickerView;
class Label;

/// Asks a yes/no question, or for a colour, in its `PopupView`.
class PopupController : public Singleton<PopupController> {
 public:
  using Action = std::function<void()>;

  Ref<PopupView> PUView;
  Ref<SceneObject> yesNoPanel;
  Ref<Label> title, description;
  Ref<SceneObject> colorPickerPanel;
  Ref<ColorPickerView> colorPickerView;

  /// Nothing happens while any popup is open. A term without a translation leaves its label as it was.
  void ShowQuestionYesNo(std::string_view titleTerm, std::string_view descriptionTerm, Action onPressedYes,
                         Action onPressedNo, Action onPressedX = {});
  void HandlePressYes() { Answer(answers.yes); }
  void HandlePressNo() { Answer(answers.no); }
  /// The close button and the back key, on either panel.
  void HandlePressX() { Answer(answers.x); }

  /// The picker takes the colour and the callback even when its panel cannot open now.
  void ShowColorPickerPopup(Color startColor, std::function<void(Color)> callback);
  void ShowColorPickerPopup();

 private:
  struct Answers {
    Action yes, no, x;
  };

  void Answer(Action action);

  Answers answers;
};

}  // namespace tinsel
