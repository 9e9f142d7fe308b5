/*
 * Checks lines from the curve's points through to the pixels: the spline and ellipse writers by
 * coordinates, the mesh by comparing one updated step by step with one built afresh, and the
 * renderer by pictures. The fixture sets up a screen of 160 by 160 and a round end cap, and its
 * Line helper makes a line that is ready to show, since a line draws nothing before Rebuild. The
 * last two tests draw crowds of lines, to see that changes and movement reach the picture.
 */
#include "platform/core/redraw.h"
#include "platform/gfx/lines/curves.h"
#include "platform/gfx/lines/line_renderer.h"
#include "platform/gfx/pictures.h"
#include "platform/scene/scene_object.h"
#include "support/graphics_test.h"

namespace tinsel {
namespace {

using Path = std::vector<Vec2>;

// The gaps share their end points, so 4 points at 2 segments per gap give 3 * 2 + 1 = 7 points,
// with the given ones at 0, 2, 4 and 6.
Path Smoothed(const Path& through, int segmentsPerGap) {
  Path points((through.size() - 1) * segmentsPerGap + 1);
  WriteSpline(through, int(points.size()) - 1, points);
  return points;
}

// Takes the nearest point of each segment by projecting onto it and clamping to its ends.
// Successive points must differ, as the division is by the squared length; a path of fewer than
// two points gives 1e9.
float DistanceTo(const Path& path, Vec2 point) {
  float nearest = 1e9f;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec2 span = path[i] - path[i - 1];
    const float t = Clamp01(glm::dot(point - path[i - 1], span) / SquaredLength(span));
    nearest = std::min(nearest, glm::distance(path[i - 1] + span * t, point));
  }
  return nearest;
}

// Twelve segments written from index 1 fill 1 to 13, four to a gap, and leave index 0 alone; the
// repeated point must not lead to a division by zero. Started at 5 the curve would need a list up
// to index 17, so it must stop at the end of its span. At the middle of a gap a cubic lies at the
// mean of the ends plus an eighth of the tangents' difference: 2 + (4/3 - 12/5) / 8 = 2 - 2/15.
TEST(CurvesTest, ASplinePassesThroughItsPointsAndStaysInItsList) {
  const Path through{{0, 0}, {10, 0}, {10, 0}, {10, 40}};
  Path points(14, Vec2(-1));
  WriteSpline(through, 12, points, 1);
  EXPECT_EQ(points[0], Vec2(-1));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(points[1 + 4 * i], through[i]);
  EXPECT_TRUE(std::ranges::all_of(points, IsFinite));
  WriteSpline(through, 12, std::span(points).first(13), 5);
  EXPECT_EQ(points[13], through[3]);

  // With knots 1, 2 and 3 apart, the tangents at the middle gap's ends are (4/3, 4/3) and (12/5, 12/5).
  EXPECT_LT(glm::distance(Smoothed({{-1, 0}, {0, 0}, {0, 4}, {9, 4}}, 2)[3], Vec2(-2 / 15.f, 2 - 2 / 15.f)), 1e-4f);
}

// The first point lies at the centre plus the vertical radius, here 10 - 3 = 7, and the last
// repeats it, so five points make four quarter turns.
TEST(CurvesTest, AnEllipseOfFivePointsIsAClosedDiamond) {
  Path points(5);
  WriteEllipse({10, 10}, {2, -3}, points);
  const Path expected{{10, 7}, {12, 10}, {10, 13}, {8, 10}, {10, 7}};
  for (int i = 0; i < 5; ++i) EXPECT_LT(glm::distance(points[i], expected[i]), 1e-4f);
}

// A new point also bends the gap before it, so more than the newest part of the mesh has to be
// redone. The final 3 after 8 shortens the line, which must drop what the longer one left behind.
TEST(LineMeshTest, AMeshThatFollowsAStrokeEqualsOneBuiltAtOnce) {
  const Path through{{0, 0}, {50, 0}, {100, 0}, {60, 10}, {60, 10}, {90, 60}, {20, 40}, {22, 90}};
  const LineShape shape{.width = 20, .join = LineJoin::Weld, .capped = true};
  LineMesh following;
  for (const int count : {2, 3, 4, 5, 6, 7, 8, 3}) {
    const Path line = Smoothed({through.begin(), through.begin() + count}, 5);
    LineMesh fresh;
    fresh.Update(line, shape);
    following.Update(line, shape);
    EXPECT_EQ(following.Triangles(), fresh.Triangles()) << count;
    EXPECT_TRUE(std::ranges::equal(following.Points(), fresh.Points(), {}, &LineMesh::Point::position,
                                   &LineMesh::Point::position));
  }
}

class LineTest : public GraphicsTest {
 protected:
  static constexpr int kSide = 160;

  LineTest() : GraphicsTest({.screen = {kSide, kSide}}) {
    Bitmap halfDisc = Bitmap::Filled(32, 64, TextureFormat::Alpha8);
    // The disc's centre is the middle of the right edge, so the flat side is on the right. Alpha
    // falls over one pixel: full at 31.5 from the centre, half at 32, none at 32.5.
    for (int i = 0; i < 32 * 64; ++i) {
      halfDisc.pixels[i] = 255 * Clamp01(32.5f - glm::distance(Vec2(i % 32, i / 32) + 0.5f, Vec2(32)));
    }
    LineRenderer::RegisterEndCap("Round", nullptr, Texture::Create(halfDisc));
  }

  static LineRenderer& Line(const Path& path, float width, Color color, LineJoin join = LineJoin::Fill) {
    auto& line = LineRenderer::Create("Line", std::make_shared<Path>(path), width, join);
    line.SetEndCap("Round");
    line.SetColor(color);
    line.Rebuild();
    return line;
  }
};

TEST_F(LineTest, ATranslucentLineIsEvenWithoutCracksOrSpikes) {
  Path ring(40);
  WriteEllipse({80, 80}, {30, 30}, ring);
  ring.resize(30);
  const Path zigzag{{20, 20}, {140, 40}, {20, 70}, {100, 80}, {100, 140}};
  const Path paths[] = {zigzag, Smoothed(zigzag, 12), ring, {{79.999f, 80}, {80, 80}}};
  for (const Path& path : paths) {
    for (const LineJoin join : {LineJoin::Fill, LineJoin::Weld}) {
      auto& line = Line(path, 24, kBlack.WithAlpha(0.5f), join);
      const Bitmap shot = Shot();
      int wrong = 0, soft = 0;
      for (int i = 0; i < kSide * kSide; ++i) {
        const float distance = DistanceTo(path, Vec2(i % kSide, i / kSide) + 0.5f);
        const int grey = shot.At(i % kSide, i / kSide).r;
        // Half-transparent black on white gives 128, while a spot covered twice would give about
        // 64. The half width is 12, so up to 10.5 the grey must be even, beyond 14 nothing may
        // show, and the edge between may be soft but not darker than the line.
        wrong += distance < 10.5f ? std::abs(grey - 128) > 4 : distance > 14 ? grey != 255 : grey < 110;
        soft += grey > 150 && grey < 230;
      }
      EXPECT_EQ(wrong, 0) << "path " << &path - paths << ", join " << int(join);
      EXPECT_GT(soft, 20);
      line.SetEnabled(false);
    }
  }
}

// Tiles are as long as the line is wide: 20 from x = 10 on, red in the first half and blue in the
// second, so the fourth starts at 70. The draw end 1 is the point at 90, which leaves 95 white.
TEST_F(LineTest, ATileRepeatsEveryWidthUpToTheDrawEnd) {
  auto& line =
      LineRenderer::Create("Line", std::make_shared<Path>(Path{{10, 80}, {90, 80}, {150, 80}}), 20, LineJoin::Weld);
  line.SetTexture(TextureOf(2, {kRed, kBlue, kGreen, kGreen}, {.filter = FilterMode::Point}));
  line.SetDrawEnd(1);
  EXPECT_THAT(Shot().At(15, 75), IsColor(kWhite));
  line.Rebuild();
  const Bitmap shot = Shot();
  const std::pair<Vec2i, Color> expected[] = {{{5, 75}, kWhite}, {{15, 75}, kRed},   {{25, 75}, kBlue},
                                              {{75, 75}, kRed},  {{75, 85}, kGreen}, {{95, 75}, kWhite}};
  for (const auto& [at, color] : expected) EXPECT_THAT(shot.At(at.x, at.y), IsColor(color)) << at.x << ' ' << at.y;

  (*line.Points())[1].x = 96;
  // The length is now 86, or 4.3 tiles. Four tiles stretched to 21.5 put blue from 85.25 to 96,
  // where a fifth tile would have put red at 94.
  line.Rebuild();
  EXPECT_THAT(Shot().At(94, 75), IsColor(kBlue)) << "no fifth tile is begun";
}

TEST_F(LineTest, ACrowdKeptFromFrameToFrameFollowsEveryChange) {
  std::vector<LineRenderer*> copies;
  const auto addCopy = [&] {
    copies.push_back(&Line({{20, 0}, {70, 10}}, 2, kBlack.WithAlpha(0.5f)));
    copies.back()->GetTransform().SetPosition({80, 80});
    copies.back()->GetTransform().SetLocalRotation(copies.size() * 2.5f);
  };
  for (int i = 0; i < 120; ++i) addCopy();
  auto& direct = Camera::CreateForScreen("Direct");
  direct.SetClearColor(kWhite);
  direct.SetTargetTexture(Texture::Create(kSide, kSide));

  const std::function<void()> changes[] = {
      [] {},
      addCopy,
      [&] { copies[5]->Object().SetActive(false); },
      [&] { copies[6]->SetColor(kRed); },
      [&] { copies[7]->GetTransform().SetLocalScale(0.3f); },
      [&] {
        copies[8]->Points()->back() = {5, 0}, copies[8]->Rebuild();
      },
      [&] { camera.SetOrthographicSize(60), direct.SetOrthographicSize(60); },
  };
  // The changes add up, and the first does nothing, so that an unchanged crowd is compared too.
  // The camera that draws into a texture serves as the measure for the one that draws to the
  // screen.
  for (const auto& change : changes) {
    change();
    direct.Render();
    const auto isNear = [](int a, int b) { return std::abs(a - b) <= 3; };
    EXPECT_TRUE(std::ranges::equal(Shot().pixels, direct.TargetTexture()->Pixels().pixels, isNear))
        << &change - changes;
  }
}

TEST_F(LineTest, ACrowdFollowsItsMovingParentRoughlyAndIsExactAgainAtRest) {
  Transform& parent = SceneObject::Create("Parent").GetTransform();
  for (int i = 0; i < 120; ++i) {
    Transform& spoke = Line({{20, 0}, {40, 0}}, 4, kBlack).GetTransform();
    spoke.SetParent(&parent, false);
    spoke.SetLocalPosition({0, 0});
    spoke.SetLocalRotation(i * 3);
  }
  parent.SetPosition({80, 80});

  // Far out of the first picture's reach, and back to where more shows than it held.
  for (float scale : {1.f, 1.1f, 1.2f, 1.5f, 2.5f, 3.5f, 2.f, 1.2f, 0.9f, 0.7f}) {
    parent.SetLocalScale(scale);
    Step();
    const Bitmap shot = Shot();
    // The first spoke points right from 20 to 40 times the scale, with a cap of 2 beyond. So 21.5
    // lies on it and 14 in the empty middle, and both stay on the screen even at 3.5, where 80 +
    // 75.25 is 155.25.
    EXPECT_LT(shot.At(80 + 21.5f * scale, 80).r, 60) << scale;
    EXPECT_GT(shot.At(80 + 14 * scale, 80).r, 200) << scale;
  }

  const Bitmap rough = Shot();
  const auto revision = Redraw::Revision();
  Wait(0.5);
  // Nothing has moved since, so the revision must rise by itself for the exact picture to replace
  // the rough one.
  EXPECT_NE(Redraw::Revision(), revision);
  const Bitmap atRest = Shot();
  EXPECT_NE(atRest.pixels, rough.pixels);
  camera.SetEnabled(false), camera.SetEnabled(true);
  EXPECT_EQ(Shot().pixels, atRest.pixels);
}

}  // namespace
}  // namespace tinsel
