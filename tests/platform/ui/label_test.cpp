/*
 * Draws one label in the middle of a white screen and measures it in screenshots, comparing the
 * ink with what the label says of itself. The tests cover style and outline, smoothness under
 * zoom, icons, translated terms and links. The label is reused within a test, so each setting
 * stays until it is changed again.
 */
#include "platform/ui/label.h"

#include "platform/scene/scene_object.h"
#include "platform/text/localization.h"
#include "platform/ui/canvas.h"
#include "support/graphics_test.h"

namespace tinsel {
namespace {

constexpr Color kRed{1, 0, 0};

class LabelTest : public GraphicsTest {
 protected:
  // The label is centred on the screen and covers x from 200 to 600 and y from 350 to 450, which
  // the positions in the tests rely on.
  LabelTest() : GraphicsTest({.screen = {800, 800}}) {
    root.Add<Canvas>();
    root.GetTransform().SetPosition({400, 400});
    label.GetTransform().SetSize({400, 100});
    label.SetColor(kBlack);
    label.SetFontSize(60);
  }

  /// The box around the pixels of a colour.
  static Rect BoundsOf(Color color) {
    const Bitmap shot = Shot();
    const Color32 wanted = color.ToColor32();
    // Starts inside out, so the first match sets both corners. The far corner is one past the
    // pixel, so a single pixel gives a box of width 1.
    Vec2 min{1e6f}, max{-1e6f};
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        // Only exact matches count, so blended pixels at the edges of letters are left out.
        if (shot.At(x, y) != wanted) continue;
        min = glm::min(min, Vec2(x, y));
        max = glm::max(max, Vec2(x + 1, y + 1));
      }
    }
    return Rect::Between(min, max);
  }

  SceneObject& root = SceneObject::Create("Canvas");
  // Declared after root, because members are made in this order and the label is created under
  // root's transform.
  Label& label = SceneObject::Create("Label", &root.GetTransform()).Add<Label>();
};

TEST_F(LabelTest, DrawsWhereItSaysInItsStyleAndOutline) {
  label.SetText("HIH");
  const Rect plain = BoundsOf(kBlack);
  EXPECT_LT(glm::distance(plain.Center(), {400, 400}), 3);
  EXPECT_NEAR(plain.width, label.RenderedValues().x, 12);

  label.SetTextMaterial({0.1f, kRed});
  EXPECT_EQ(BoundsOf(kBlack), plain);
  // An outline of 0.1 at font size 60 is 6 on each side, 12 in height.
  EXPECT_NEAR(BoundsOf(kRed).height, plain.height + 12, 2);
  // Removed again, so that the styles below are compared with the plain text alone.
  label.SetOutlineWidth(0);

  label.SetStyle(TextStyle::Bold);
  EXPECT_GT(BoundsOf(kBlack).height, plain.height + 1);
  label.SetStyle(TextStyle::Italic);
  EXPECT_GT(BoundsOf(kBlack).width, plain.width + 4);
  label.SetStyle(TextStyle::Underline);
  EXPECT_LT(BoundsOf(kBlack).y, plain.y - 6);

  label.SetText("<color=#ff0000>H</color>IH");
  label.SetAlignment(TextAlign::Left);
  // Aligned left, the red H starts at the left edge of the box, 400 - 200 = 200.
  EXPECT_NEAR(BoundsOf(kRed).x, 200, 6);
  EXPECT_LT(BoundsOf(kRed).width, plain.width / 2);
}

TEST_F(LabelTest, EdgesStaySmoothAndSharpAtSevenTimesZoom) {
  label.SetText("o");
  label.SetFontSize(150);
  for (const float zoom : {0.2f, 1.f, 7.f}) {
    root.GetTransform().SetLocalScale(zoom);
    const Bitmap shot = Shot();
    int rows = 0, greys = 0;
    for (int y = 0; y < shot.height; ++y) {
      bool hasInk = false;
      for (int x = 0; x < shot.width; ++x) {
        const int level = shot.At(x, y).r;
        hasInk |= level < 250;
        // From 250 up a pixel counts as paper and up to 5 as ink. Blurred edges would push the
        // average of greys per row up with the zoom, and jagged ones would bring it close to 0.
        greys += level > 5 && level < 250;
      }
      rows += hasInk;
    }
    // A row crosses up to four edges, which are grey for about a pixel each.
    EXPECT_NEAR(static_cast<float>(greys) / rows, 5, 2) << zoom;
  }
}

TEST_F(LabelTest, AnIconIsCentredInASquareOfTheFontSize) {
  label.SetIcon(0xE5CD);  // A cross.
  EXPECT_EQ(label.PreferredValues(), Vec2(60));
  EXPECT_LT(glm::distance(BoundsOf(kBlack).Center(), {400, 400}), 1);
}

TEST_F(LabelTest, FollowsTheLanguageUntilItIsGivenAText) {
  label.SetTerm("Desktop.OpenNotification");
  EXPECT_EQ(label.Text(), "Open");
  const float english = label.RenderedValues().x;
  Localization::SetCurrentLanguage("de");
  EXPECT_EQ(label.Text(), "Öffnen");
  EXPECT_GT(label.RenderedValues().x, english);

  // A text set by hand ends the link to the term, so the next change of language leaves it alone.
  label.SetText("<b>Mine</b>");
  Localization::SetCurrentLanguage("fr");
  EXPECT_EQ(label.ParsedText(), "Mine");
}

TEST_F(LabelTest, FindsTheLinkUnderAPointAndNoticesAChangeOfItsBox) {
  label.SetText("aaa <link=https://example.org>bbb</link>");
  // The line is centred at x = 400, so 450 falls in bbb and 350 in aaa, while y = 460 is above the
  // text.
  EXPECT_EQ(label.LinkAt({450, 400}), "https://example.org");
  EXPECT_EQ(label.LinkAt({350, 400}), std::nullopt);
  EXPECT_EQ(label.LinkAt({450, 460}), std::nullopt);
  EXPECT_FALSE(label.Overflows());

  // At 150 wide the words no longer fit side by side. The link moves to a second line, found lower
  // down at y = 360, and two lines of size 60 are too high for 100.
  label.GetTransform().SetSize({150, 100});
  EXPECT_TRUE(label.Overflows());
  EXPECT_EQ(label.LinkAt({400, 360}), "https://example.org");
}

}  // namespace
}  // namespace tinsel
