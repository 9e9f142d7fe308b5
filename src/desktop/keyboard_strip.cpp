#include "desktop/keyboard_strip.h"

#include "canvas/canvas_background.h"
#include "platform/scene/keyboard.h"
#include "platform/text/unicode.h"
#include "platform/ui/label.h"
#include "scenes/draw_order.h"
#include "scenes/widgets.h"

namespace tinsel {
namespace {

/// The end of the text on one line, with a caret.
std::string Tail(const std::string& text) {
  constexpr std::size_t kCharactersShown = 26;
  std::u32string tail = DecodeUtf8(text);
  if (tail.size() > kCharactersShown) tail = U'…' + tail.substr(tail.size() - kCharactersShown);
  std::ranges::replace(tail, U'\n', U'¶');
  return EncodeUtf8(tail) + '|';
}

/// The bottom of the part of the screen that the colouring interface leaves free, if there is one: the keyboard is
/// opened only for a text on the drawing.
std::optional<float> BottomOfFreeView() {
  const auto backgrounds = FindComponents<CanvasBackground>(true);
  if (backgrounds.empty() || !backgrounds.front()->coloringPageGUIFrame) return std::nullopt;
  return backgrounds.front()->coloringPageGUIFrame->WorldRect().y;
}

class KeyboardStrip : public Component {
 public:
  Ref<SceneObject> canvas;
  Ref<Transform> strip;
  Ref<Label> line;

 protected:
  void LateUpdate() override {
    const bool opens = Keyboard::IsVisible() && !canvas->ActiveSelf();
    canvas->SetActive(Keyboard::IsVisible());
    if (opens) LayOnTheBars();
    if (Keyboard::IsVisible()) Keyboard::SetCovered(strip->WorldRect());
    if (Keyboard::IsVisible() && shownText != Keyboard::Text())
      line->SetText(Tail(shownText.emplace(Keyboard::Text())));
  }

 private:
  /// Above the bars of the colouring screen, so that their colours, fonts and switches can still be reached.
  void LayOnTheBars() {
    const Transform& screen = *strip->Parent();
    const std::optional<float> bottom = BottomOfFreeView();
    const float lift = bottom ? screen.InverseTransformPoint({0, *bottom}).y - screen.LocalRect().y : 0;
    strip->SetAnchoredPosition({0, std::max(lift, 0.f)});
  }

  std::optional<std::string> shownText;
};

void BuildStrip(Node root) {
  const Node canvas = ScreenCanvas("Keyboard", order::kHostKeyboard).Hidden();
  const Node strip = canvas.Child("Strip").DockBottom(theme::kBarHeight).Paint(theme::kPine).Touchable();
  strip.Row(theme::kSmallGap).Pad(theme::kGap);
  const Node field = strip.Child("Field").Flex().Height(theme::kTouch).Paint(kWhite, theme::kSmallRadius);

  auto& keyboard = root.Add<KeyboardStrip>();
  keyboard.canvas = canvas;
  keyboard.strip = strip;
  keyboard.line = PlainText(field, "Line", "").Fill({theme::kGap, theme::kSmallGap}).AlignLeft();
  // What is typed is shown as it is, though it is taken for tags once it is in a text.
  keyboard.line->SetShowsTags(true);
  RoundButton(strip, "KeyboardDone", Icon::Check, theme::kGo).OnClick([] { Keyboard::Close(Keyboard::Status::Done); });
}

}  // namespace

void ShowKeyboardWhenOpen() { Instantiate(BuildStrip).SetName("KeyboardStrip"); }

}  // namespace tinsel
