/*
 * Checks that a picture of strokes built up in slices ends the same as one drawn at once. The
 * fixture hands its own Draw to DesignPicture as a callback, which keeps counts where a real one
 * would make pixels. In a finished picture a shown stroke has a count of 1 in a row: 2 would be
 * ink laid twice and 0 a gap. LayIn does part of the work ahead and Update the rest, so the tests
 * undo, change or fail strokes between the two.
 */
#include "creator/design_picture.h"

#include <map>

#include "platform/gfx/lines/line_renderer.h"
#include "platform/scene/scene_object.h"
#include "screens/camera_control.h"
#include "support/engine_test.h"

namespace tinsel {
namespace {

constexpr int kBands = 3;
constexpr DesignPicture::Pace kSlice{.strokes = 2, .bands = 1};

/// Strokes on the layer of the design, and a picture of them that is drawn by counting, for each stroke and each band
/// of rows, how often it was drawn over the coverage since that was started. Each band is one row.
class DesignPictureTest : public EngineTest {
 protected:
  DesignPictureTest() {
    for (int i = 0; i < 5; ++i) {
      LineRenderer& line = LineRenderer::Create("stroke", MakeLinePoints(2), 3, LineJoin::Fill);
      line.Object().SetLayer(CameraControl::LayerName(CameraControl::Layer::CreatedColoringPage));
      strokes.push_back(line);
    }
  }

  int Draw(LayerMask layer, FineCoverage& coverage, int from, int bands) {
    if (coverage.IsEmpty()) coverage = FineCoverage::Empty({2, kBands}, 1), times.clear();
    // Added in 64 bits, so that a very large number of bands cannot overflow before it is cut down
    // to kBands.
    const int to = int(std::min<std::int64_t>(std::int64_t(from) + bands, kBands));
    for (int row = from; row < to; ++row) {
      for (const Ref<LineRenderer>& stroke : strokes) {
        if (stroke->Object().ActiveSelf() && layer >> stroke->Object().Layer() & 1) ++times[{stroke.Get(), row}];
      }
    }
    // Thrown after the counting, so a failed draw has already left its strokes in the coverage.
    // Going on with that coverage would count them twice in the row when it is drawn again.
    if (fails) throw std::runtime_error("the GPU went away");
    return to;
  }
  DesignPicture::Draw Drawing() {
    return [this](LayerMask layer, FineCoverage& coverage, int from, int bands) {
      return Draw(layer, coverage, from, bands);
    };
  }
  bool Slice(std::size_t unlaid = 0) { return picture.LayIn(strokes, unlaid, kSlice, Drawing()); }
  int Times(int stroke, int row) { return times[{strokes[stroke].Get(), row}]; }

  std::vector<Ref<LineRenderer>> strokes;
  std::map<std::pair<const LineRenderer*, int>, int> times;
  bool fails = false;
  DesignPicture picture;
};

TEST_F(DesignPictureTest, EveryStrokeThatIsShownLiesInEveryRowOfThePictureOnceWhateverCameBefore) {
  const std::pair<std::string_view, std::function<void()>> cases[] = {
      {"nothing laid in", [] {}},
      {"laid in all but the newest", [&] { picture.LayIn(strokes, 1, DesignPicture::kAtOnce, Drawing()); }},
      {"one slice", [&] { Slice(); }},
      {"slices up to halfway through a band",
       [&] {
         // Three slices lay strokes 0 and 1 over the three bands, and the fourth puts strokes 2
         // and 3 into row 0 alone. Update then has to add them to rows 1 and 2 without touching
         // row 0 again.
         for (int slice = 0; slice < kBands + 1; ++slice) Slice(1);
       }},
      {"slices, then a draw that failed",
       [&] {
         Slice(), Slice();
         fails = true;
         EXPECT_ANY_THROW(Slice());
         fails = false;
       }},
      {"a stroke that was laid in, undone",
       [&] {
         picture.LayIn(strokes, 0, DesignPicture::kAtOnce, Drawing());
         strokes[1]->Object().SetActive(false);
       }},
      {"a stroke that was being laid in, undone",
       [&] {
         Slice();
         strokes[0]->Object().SetActive(false);
         Slice();
       }},
      {"a stroke that was laid in, changed",
       [&] {
         picture.LayIn(strokes, 0, DesignPicture::kAtOnce, Drawing());
         strokes[2]->SetColor(kBlack);
       }},
      {"a stroke that was being laid in, changed, between slices",
       [&] {
         Slice(), Slice();
         strokes[1]->SetColor(kBlack);
         Slice();
       }},
  };
  for (const auto& [before, run] : cases) {
    SCOPED_TRACE(before);
    picture.Clear();
    times.clear();
    for (const Ref<LineRenderer>& stroke : strokes) stroke->Object().SetActive(true), stroke->SetColor(kWhite);
    run();
    picture.Update(strokes, Drawing());
    for (int stroke = 0; stroke < int(strokes.size()); ++stroke) {
      for (int row = 0; row < kBands; ++row) {
        EXPECT_EQ(Times(stroke, row), strokes[stroke]->Object().ActiveSelf() ? 1 : 0) << stroke << " in " << row;
      }
    }
  }
}

TEST_F(DesignPictureTest, SlicesLayInAFewStrokesOverOneBandAtATimeOldestFirstAndLeaveTheNewest) {
  // Strokes 0 and 1 over each band in turn, then 2 and 3; the newest stays out.
  for (int slice = 0; slice < 3 * 2; ++slice) {
    const bool done = Slice(1);
    EXPECT_EQ(done, slice == 3 * 2 - 1) << slice;
    for (int stroke = 0; stroke < 4; ++stroke) {
      // Strokes 2 and 3 wait until the first pair has been over the three bands. At slice 4 they
      // are in rows 0 and 1, as 4 >= 3 + 1, but not yet in row 2.
      const int slicesBefore = stroke < 2 ? 0 : kBands;
      for (int row = 0; row < kBands; ++row) {
        EXPECT_EQ(Times(stroke, row), slice >= slicesBefore + row ? 1 : 0) << slice << ": " << stroke << " in " << row;
      }
    }
    EXPECT_EQ(Times(4, 0), 0);
  }
  EXPECT_TRUE(Slice(1));
}

}  // namespace
}  // namespace tinsel
