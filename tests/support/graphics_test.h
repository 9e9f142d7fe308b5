#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "desktop/gl_context.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/graphics.h"
#include "support/engine_test.h"

namespace tinsel {

inline void PrintTo(Color32 c, std::ostream* out) { *out << +c.r << ' ' << +c.g << ' ' << +c.b << ' ' << +c.a; }

/// Matches a `Color32` whose channels are all within `tolerance` (of 255) of the `Color` expected.
MATCHER_P2(IsColorWithin, expected, tolerance, "is near " + testing::PrintToString(expected.ToColor32())) {
  const Color32 wanted = expected.ToColor32();
  return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b),
                   std::abs(arg.a - wanted.a)}) <= tolerance;
}
inline auto IsColor(Color expected, int tolerance = 2) { return IsColorWithin(expected, tolerance); }

/// An engine that can draw, with one camera that clears the screen to white and shows the world as its pixels.
class GraphicsTest : public EngineTest {
 protected:
  explicit GraphicsTest(EngineOptions options = {}) : EngineTest(std::move(options)) { camera.SetClearColor(kWhite); }

  /// The screen as it is now.
  static Bitmap Shot() { return Graphics::Screenshot(); }

  Graphics graphics = (GlContext::EnsureHeadless(), Graphics());
  Camera& camera = Camera::CreateForScreen("Camera");
};

}  // namespace tinsel
