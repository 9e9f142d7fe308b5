/*
 * Builds a bar near the top of the screen on a canvas of its own, removing the one before, and
 * destroys it after four seconds.
 */
#include "desktop/notice.h"

#include "platform/core/log.h"
#include "scenes/draw_order.h"
#include "scenes/widgets.h"

namespace tinsel {
namespace {

constexpr float kSecondsShown = 4;

PerRun<Ref<SceneObject>> shown;

}  // namespace

void ShowNotice(std::string_view text) {
  Log::Info("Notice: {}", text);
  if (*shown) Destroy(**shown);

  const Node canvas = ScreenCanvas("Notice", order::kHostNotice);
  const Node line = canvas.Child("Line").DockTop(theme::kTouch, theme::kBarHeight).Inset({theme::kMargin, 0});
  line.Paint(theme::kInk.WithAlpha(0.94f), theme::kSmallRadius);
  PlainText(line, "Text", text, theme::kSmallText.In(kWhite)).Fill({theme::kGap, theme::kSmallGap});

  shown = canvas.Object();
  // The timer sits on the canvas it destroys, so each notice counts its own seconds.
  canvas.Add<Component>().Invoke(kSecondsShown, [&object = canvas.Object()] { Destroy(object); });
}

}  // namespace tinsel
