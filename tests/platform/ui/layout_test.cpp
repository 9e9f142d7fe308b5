/*
 * Builds small trees of nodes and compares the rectangles that the layout gives them with ones
 * worked out by hand. y grows upwards, so the first item of a column has the greatest y. A child
 * hidden, moved or added between two checks must show in the next RectOf().
 */
#include "support/ui_test.h"

namespace tinsel {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, ARowSharesWhatIsLeftAndFollowsChanges) {
  const Node row = At({0, 0, 500, 100}).Row(10).Pad({20, 10});
  const Node fixed = row.Child("Fixed").Size(70, 40), one = row.Child("One"), two = row.Child("Two").Flex(2);
  const Node pinned = row.Child("Pinned").Pin(at::kTopRight, {5, 5}).Size(20);
  const Node last = row.Child("Last").Width(60);
  // The padding leaves 460. Less three gaps of 10 and the fixed 70 and 60, 300 remain for the
  // flexible two, split 1 to 2. The pinned child takes neither room nor a gap.
  EXPECT_THAT(RectOf(fixed), IsRect(20, 30, 70, 40));
  EXPECT_THAT(RectOf(one), IsRect(100, 10, 100, 80));
  EXPECT_THAT(RectOf(two), IsRect(210, 10, 200, 80));
  EXPECT_THAT(RectOf(last), IsRect(420, 10, 60, 80));
  EXPECT_THAT(RectOf(pinned), IsRect(475, 75, 20, 20));

  // A hidden child gives up its gap as well: 460 - 2 * 10 - 60 - 70 = 310.
  two.Hidden();
  last.GetTransform().SetAsFirstSibling();
  EXPECT_THAT(RectOf(one), IsRect(170, 10, 310, 80));
}

TEST_F(UiLayout, InACrowdedRowTextGivesWayBeforeButtons) {
  const Node row = At({0, 0, 300, 64}).Row();
  const Node button = row.Child("Button").Size(100, 64);
  const Node text = PlainText(row, "Text", "A rather long line of text");
  EXPECT_THAT(RectOf(button), IsRect(0, 0, 100, 64));
  EXPECT_THAT(RectOf(text), IsRect(100, 0, 200, 64));

  text.Hidden();
  for (int i = 0; i < 3; ++i) row.Child("More").Size(100, 64);
  EXPECT_THAT(RectOf(button), IsRect(0, 0, 75, 64));
}

TEST_F(UiLayout, InACrowdedColumnEachGivesTheSamePartDownToTheLeastThatItKeeps) {
  // Four hundred high in three hundred, and then in two hundred and forty: the whole, 0.6 and 0.4 are kept at least.
  for (const auto& [room, heights] : {std::pair{300.f, std::array{100.f, 133.3f, 66.7f}}, {240.f, {100, 120, 40}}}) {
    SCOPED_TRACE(room);
    const Node column = At({0, 0, 100, room}).Column();
    const Node items[] = {column.Child("Kept").Height(100).Least(1), column.Child("Picture").Height(200).Least(0.6f),
                          column.Child("Gap").Height(100).Least(0.4f)};
    // At 240 the last two would have to share 140, so both stop at their least, 120 and 40. The
    // sum of 260 then runs out at the bottom, as the first item keeps to the top.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(RectOf(items[i]).height, heights[i], 0.1f) << i;
    EXPECT_NEAR(RectOf(items[0]).Max().y, room, 0.1f);
  }
}

TEST_F(UiLayout, AFittedColumnGrowsWithWrappedTextAndNestedGrids) {
  const Node column = root.Child("Column").Width(220).Pin(at::kTopLeft).Column(10).FitHeight();
  const Node text = PlainText(column, "Text", "Short");
  const Node grid = column.Child("Grid").Grid(2, 2, 20);
  const Node cells[] = {grid.Child("0"), grid.Child("1"), grid.Child("2")};
  const float line = RectOf(text).height;
  // Two cells and a gap of 20 fill the width of 220, so a cell is 100 by 50. Two rows make 120,
  // and the column's gap of 10 brings that to line + 130.
  EXPECT_THAT(RectOf(column), IsRect(0, 1000 - line - 130, 220, line + 130));
  EXPECT_THAT(RectOf(cells[1]), IsRect(120, 1000 - line - 60, 100, 50));
  EXPECT_THAT(RectOf(cells[2]), IsRect(0, 1000 - line - 130, 100, 50));

  PlainText(column, "Long", "Words enough to need a second line");
  EXPECT_NEAR(RectOf(column).height, 3 * line + 140, 1);
  EXPECT_NEAR(RectOf(column).Max().y, 1000, 0.1f);
}

TEST_F(UiLayout, AHorizontalGridFillsColumnAfterColumnEvenWhileHidden) {
  const Node grid = At({0, 0, 0, 110}).GridOfCells({30, 50}, 10, Axis::Horizontal).FitWidth().Hidden();
  const Node cells[] = {grid.Child("0"), grid.Child("1"), grid.Child("2")};
  Layout::ForceLayout(cells[0].Object());
  // Two cells fill the height, 50 + 10 + 50, so the third opens a second column and the width
  // becomes 30 + 10 + 30.
  EXPECT_THAT(RectOf(grid), IsRect(0, 0, 70, 110));
  EXPECT_THAT(RectOf(cells[1]), IsRect(0, 0, 30, 50));
  EXPECT_THAT(RectOf(cells[2]), IsRect(40, 60, 30, 50));
}

TEST_F(UiLayout, DocksAndProportions) {
  using enum AspectFitter::Mode;
  EXPECT_THAT(RectOf(root.Child("Top").DockTop(90, 10).Inset({20, 0})), IsRect(20, 900, 560, 90));
  EXPECT_THAT(RectOf(root.Child("Right").DockRight(50, 10)), IsRect(540, 0, 50, 1000));
  EXPECT_THAT(RectOf(root.Child("Inside").Aspect(2)), IsRect(0, 350, 600, 300));
  // A square that covers 600 by 1000 is 1000 wide, so 200 stick out on either side.
  EXPECT_THAT(RectOf(root.Child("Cover").Aspect(1, CoverParent)), IsRect(-200, 0, 1000, 1000));
  const Node row = At({0, 0, 600, 100}).Row(0, Align::End);
  EXPECT_THAT(RectOf(row.Child("Tile").Aspect(1.5f, WidthFromHeight)), IsRect(450, 0, 150, 100));
}

}  // namespace
}  // namespace tinsel
