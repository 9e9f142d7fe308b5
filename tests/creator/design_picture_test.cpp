#include "creator/design_picture.h"

#include <map>

#include "platform/gfx/lines/line_renderer.h"
#include "platform/scene/scene_object.h"
#include "screens/camera_control.h"
#include "support/engine_test.h"

namespace tinsel {
namespace {

/// Strokes on the layer of the design, and a picture of them that is drawn by counting, for each stroke, how often it
/// was drawn over the coverage since that was started.
class DesignPictureTest : public EngineTest {
 protected:
  DesignPictureTest() {
    for (int i = 0; i < 4; ++i) {
      LineRenderer& line = LineRenderer::Create("stroke", MakeLinePoints(2), 3, LineJoin::Fill);
      line.Object().SetLayer(CameraControl::LayerName(CameraControl::Layer::CreatedColoringPage));
      strokes.push_back(line);
    }
  }

  void Draw(LayerMask layer, FineCoverage& coverage) {
    if (coverage.IsEmpty()) coverage = FineCoverage::Empty({2, 2}, 1), times.clear();
    for (const Ref<LineRenderer>& stroke : strokes) {
      if (stroke->Object().ActiveSelf() && layer >> stroke->Object().Layer() & 1) ++times[stroke.Get()];
    }
    if (fails) throw std::runtime_error("the GPU went away");
  }
  DesignPicture::Draw Drawing() {
    return [this](LayerMask layer, FineCoverage& coverage) { Draw(layer, coverage); };
  }

  std::vector<Ref<LineRenderer>> strokes;
  std::map<const LineRenderer*, int> times;
  bool fails = false;
  DesignPicture picture;
};

TEST_F(DesignPictureTest, EveryStrokeThatIsShownLiesInThePictureOnceWhateverCameBefore) {
  const std::pair<std::string_view, std::function<void()>> cases[] = {
      {"laid in at rest", [&] { picture.CatchUp(strokes, 1, Drawing()); }},
      {"laid in, then a draw that failed",
       [&] {
         picture.CatchUp(strokes, 2, Drawing());
         fails = true;
         EXPECT_ANY_THROW(picture.Update(strokes, Drawing()));
         fails = false;
       }},
      {"a stroke that was laid in, undone",
       [&] {
         picture.CatchUp(strokes, 0, Drawing());
         strokes[1]->Object().SetActive(false);
       }},
      {"a stroke that was laid in, changed",
       [&] {
         picture.CatchUp(strokes, 0, Drawing());
         strokes[2]->SetColor(kBlack);
       }},
  };
  for (const auto& [before, run] : cases) {
    SCOPED_TRACE(before);
    picture.Clear();
    for (const Ref<LineRenderer>& stroke : strokes) stroke->Object().SetActive(true);
    run();
    picture.Update(strokes, Drawing());
    for (const Ref<LineRenderer>& stroke : strokes) {
      EXPECT_EQ(times[stroke.Get()], stroke->Object().ActiveSelf() ? 1 : 0);
    }
  }
}

}  // namespace
}  // namespace tinsel
