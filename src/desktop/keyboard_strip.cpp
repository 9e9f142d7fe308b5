#include "desktop/keyboard_strip.h"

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

class KeyboardStrip : public Component {
 public:
  Ref<SceneObject> strip;
  Ref<Label> line;

 protected:
  void LateUpdate() override {
    strip->SetActive(Keyboard::IsVisible());
    if (Keyboard::IsVisible() && shownText != Keyboard::Text())
      line->SetText(Tail(shownText.emplace(Keyboard::Text())));
  }

 private:
  std::optional<std::string> shownText;
};

void BuildStrip(Node root) {
  const Node canvas = ScreenCanvas("Keyboard", order::kHostKeyboard).Hidden();
  const Node strip = canvas.Child("Strip").DockBottom(theme::kBarHeight).Paint(theme::kPine).Touchable();
  strip.Row(theme::kSmallGap).Pad(theme::kGap);
  const Node field = strip.Child("Field").Flex().Height(theme::kTouch).Paint(kWhite, theme::kSmallRadius);

  auto& keyboard = root.Add<KeyboardStrip>();
  keyboard.strip = canvas;
  keyboard.line = PlainText(field, "Line", "").Fill({theme::kGap, theme::kSmallGap}).AlignLeft();
  // What is typed is shown as it is, though it is taken for tags once it is in a text.
  keyboard.line->SetShowsTags(true);
  RoundButton(strip, "KeyboardDone", Icon::Check, theme::kGo).OnClick([] { Keyboard::Close(Keyboard::Status::Done); });
}

}  // namespace

void ShowKeyboardWhenOpen() { Instantiate(BuildStrip).SetName("KeyboardStrip"); }

}  // namespace tinsel
