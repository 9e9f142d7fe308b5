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

/// By how much, of 255, the mean colours of the least alike of 24 x 24 blocks differ.
inline float BlockDifference(const Bitmap& a, const Rect& inA, const Bitmap& b, const Rect& inB) {
  constexpr int kBlocks = 24;
  const auto mean = [](const Bitmap& picture, const Rect& whole, Vec2 block) {
    const Vec2 size = whole.Size() / float(kBlocks), from = whole.Min() + block * size;
    const Rect part = Rect::Between(from, from + size);
    Vec3 sum{0};
    for (int y = part.y; y < std::min<float>(part.Max().y, picture.height); ++y) {
      for (int x = part.x; x < std::min<float>(part.Max().x, picture.width); ++x) {
        const Rect covered = part.Intersection({float(x), float(y), 1, 1});
        const Color32 color = picture.At(x, y);
        sum += Vec3(color.r, color.g, color.b) * covered.width * covered.height;
      }
    }
    return sum / (size.x * size.y);
  };
  float most = 0;
  for (int i = 0; i < kBlocks * kBlocks; ++i) {
    const Vec2 block(i % kBlocks, i / kBlocks);
    const Vec3 apart = glm::abs(mean(a, inA, block) - mean(b, inB, block));
    most = std::max({most, apart.r, apart.g, apart.b});
  }
  return most;
}
inline Rect WholeOf(const Bitmap& picture) { return Rect::Between({0, 0}, {picture.width, picture.height}); }
inline float BlockDifference(const Bitmap& a, const Bitmap& b) { return BlockDifference(a, WholeOf(a), b, WholeOf(b)); }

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
