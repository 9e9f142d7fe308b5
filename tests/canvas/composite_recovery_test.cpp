/*
 * Checks how colours and line art are won back from a finished composite when the separate layers
 * are gone. The helpers build a small synthetic page of coloured cells and black lines, then frame
 * it, shift it or cover part of it as a finished picture might be. Results are compared at chosen
 * pixels in the coordinates of the unframed page, so the framing has to be undone exactly.
 */
#include "canvas/composite_recovery.h"

#include <gmock/gmock.h>

#include "support/graphics_test.h"

namespace tinsel {
namespace {

constexpr int kSide = 240;
constexpr Color32 kInk{0, 0, 0, 255}, kPaper{255, 255, 255, 255}, kGold{220, 170, 40, 255};
constexpr float kFrameMargins[] = {6, 8, 10};

// Lines are three pixels wide and start at multiples of 60, so the middles of the cells lie at 30,
// 90, 150 and 210.
bool IsOnLine(int x, int y) { return x % 60 < 3 || y % 60 < 3; }

/// Cells of four colours between the lines.
Bitmap Coloured() {
  constexpr Color32 kCells[] = {{200, 30, 40, 255}, {40, 90, 200, 255}, {250, 200, 60, 255}, kPaper};
  Bitmap picture = Bitmap::Filled(kSide, kSide, TextureFormat::RGB24);
  for (int y = 0; y < kSide; ++y) {
    // Column plus row picks the colour, so cells that share a side differ. Column 1 of row 2 gets
    // colour 3, the paper white.
    for (int x = 0; x < kSide; ++x) picture.Set(x, y, kCells[(x / 60 + y / 60) % 4]);
  }
  return picture;
}

Bitmap WithLines(Bitmap picture) {
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (IsOnLine(x, y)) picture.Set(x, y, kInk);
    }
  }
  return picture;
}

/// As the effects screen leaves it: shrunk into a frame of `margin` percent, or moved by `shift`.
Bitmap Finished(const Bitmap& picture, float margin, int shift = 0) {
  Bitmap framed = Bitmap::Filled(kSide, kSide, TextureFormat::RGB24, kGold);
  // Works backwards, from the framed pixel to its source. A margin of 8 gives 1.16: x = 20 comes
  // from (20.5 - 120) * 1.16 + 120, about 4.6, so from column 4, while x = 10 comes from -7 and
  // stays gold.
  const float scale = 1 + 2 * margin / 100;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The half makes the scaling run from pixel centres. Floor sends -0.3 to -1, outside the
      // picture, where plain truncation would give column 0.
      const Vec2i from = glm::floor((Vec2(x, y) + 0.5f - kSide / 2.f) * scale + kSide / 2.f) + float(shift);
      if (glm::all(glm::greaterThanEqual(from, Vec2i(0))) && glm::all(glm::lessThan(from, Vec2i(kSide)))) {
        framed.Set(x, y, picture.At(from.x, from.y));
      }
    }
  }
  return framed;
}

/// With a light stamp over four crossings of the lines, which hides a fifth of them.
Bitmap Stamped(Bitmap picture) {
  for (int y = 100; y < 200; ++y) {
    for (int x = 100; x < 200; ++x) picture.Set(x, y, {250, 220, 200, 255});
  }
  return picture;
}

LineMask Lines() {
  LineMask lines(kSide * kSide);
  for (int i = 0; i < kSide * kSide; ++i) lines[i] = IsOnLine(i % kSide, i / kSide);
  return lines;
}

TEST(CompositeRecovery, TheColoursAreTakenFromWithinTheFrameThatPutsThemBetweenTheLines) {
  const Bitmap composite = WithLines(Coloured());
  const struct {
    const char* what;
    Bitmap given;
    bool isFound, isFinished;
  } cases[] = {{"as saved from the canvas", composite, true, false},
               {"finished in a frame", Finished(composite, 8), true, true},
               {"with a stamp over the lines", Stamped(composite), true, false},
               {"of another page", Finished(composite, 0, 20), false, false}};
  for (const auto& [what, given, isFound, isFinished] : cases) {
    SCOPED_TRACE(what);
    const auto colours = ColoursOfComposite(given, Lines(), {kSide, kSide}, kFrameMargins);
    ASSERT_EQ(colours.has_value(), isFound);
    // A composite that was rightly turned down has no colours to compare.
    if (!colours) continue;
    EXPECT_EQ(colours->isFinished, isFinished);
    // Middles of cells outside the stamp, which covers 100 to 199 both ways, so the same
    // expectations serve each case that is found.
    for (const Vec2i& cell : {Vec2i(30, 30), Vec2i(90, 150), Vec2i(210, 210), Vec2i(150, 30)}) {
      EXPECT_THAT(colours->fillLayer.At(cell.x, cell.y), IsColor(Color::From(composite.At(cell.x, cell.y)), 8));
    }
  }
}

TEST(CompositeRecovery, LineArtIsWhereTheCompositeIsADarkerShadeOfTheFillAndNothingElse) {
  Bitmap composite = WithLines(Coloured());
  const Bitmap fillLayer = Coloured();
  for (int y = 20; y < 40; ++y) {
    // The stamp is greener than the red cell beneath it, so it cannot be a darker shade of that
    // fill.
    for (int x = 20; x < 40; ++x) composite.Set(x, y, {30, 160, 60, 255});  // A stamp.
  }
  const Bitmap framed = Finished(composite, 10);
  for (const Bitmap* given : {&std::as_const(composite), &framed}) {
    const Bitmap lines = LineArtOfComposite(*given, &fillLayer, kFrameMargins);
    // (120, 90) lies on a line, (90, 90) inside a bare cell and (30, 30) under the stamp. The same
    // points serve the framed picture, as its lines must come back at page size.
    EXPECT_GT(lines.At(120, 90).a, 200);
    EXPECT_EQ(lines.At(90, 90).a, 0);
    EXPECT_EQ(lines.At(30, 30).a, 0);
  }
  // Without a fill layer to compare with, the stamp must still not be taken for a line.
  const Bitmap alone = LineArtOfComposite(composite, nullptr, kFrameMargins);
  EXPECT_GT(alone.At(120, 90).a, 200);
  EXPECT_EQ(alone.At(90, 90).a, 0);
  EXPECT_EQ(alone.At(30, 30).a, 0);
}

}  // namespace
}  // namespace tinsel
