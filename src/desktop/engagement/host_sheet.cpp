/*
 * Builds a full-screen canvas that closes itself on the back key and then tells whoever opened it.
 */
#include "desktop/engagement/host_sheet.h"

#include "platform/scene/engine.h"
#include "platform/scene/input.h"
#include "scenes/draw_order.h"
#include "scenes/widgets.h"

namespace tinsel {

HostSheet& HostSheet::Open(std::string_view name, Color backdrop, std::function<void()> closed) {
  const Node root = ScreenCanvas(name, order::kHostSheet);
  Backdrop(root, backdrop);
  auto& sheet = root.Add<HostSheet>();
  sheet.closed = std::move(closed);
  Engine::OnInput.Add(&sheet, [&sheet] {
    if (Input::TakeBack()) sheet.Close();
  });
  return sheet;
}

bool HostSheet::IsAnyOpen() { return !FindComponents<HostSheet>().empty(); }

void HostSheet::Close() {
  Destroy(Object());
  // Taken out before it runs, so that a second Close, even one from within it, calls nothing.
  if (const auto action = std::exchange(closed, nullptr)) action();
}

}  // namespace tinsel
