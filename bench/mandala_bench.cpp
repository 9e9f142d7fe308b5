#include "bench_app.h"
#include "drive/creator_journey.h"
#include "drive/journey.h"
#include "measurement.h"
#include "platform/scene/input.h"

namespace tinsel {
namespace {

constexpr int kRepeats = 41;

void DrawFinishedStrokes(Driver& driver, int count) {
  for (int stroke = 0; stroke < count; ++stroke) {
    std::vector<Vec2> arch;
    for (int i = 0; i <= 12; ++i) {
      arch.push_back(Rotated({40 + stroke * 6 + i * 14, 45 * std::sin(i * kPi / 12)}, stroke * 7));
    }
    DrawInCreator(driver, arch);
  }
}

// Whole frames over 50 mirrored strokes in 24 segments: while another is drawn, and while two fingers zoom.
const Measurement kMandala("mandala", [](Figures& figures) {
  BenchApp app;
  ReachIndex(app.driver);
  OpenCreator(app.driver);
  ChooseSegments(app.driver, 24);
  DrawFinishedStrokes(app.driver, 50);
  const auto frame = [&] { app.Frame(); };

  const Vec2 centre = ScreenPointOfDesign({0, 0});
  int step = 0;
  const auto finger = [&] { return centre + Vec2(60 + step * 9, 50 * std::sin(step * 0.15f)); };
  Input::FingerDown(1, finger());
  frame();
  figures["mandala_frame_q"] = MedianQ(kRepeats, frame, [&] { ++step, Input::FingerMove(1, finger()); });
  Input::FingerUp(1);
  app.driver.Wait(1);

  // The mean of zooming in and out again, since a few of its frames take far longer than the rest.
  Vec2 reach{100, 0};
  Input::FingerDown(1, centre - reach);
  Input::FingerDown(2, centre + reach);
  frame();
  const auto pinch = [&] {
    for (int i = 0; i < 2 * kRepeats; ++i) {
      reach.x += i < kRepeats ? 5 : -5;
      Input::FingerMove(1, centre - reach);
      Input::FingerMove(2, centre + reach);
      frame();
      Graphics::WaitForGpu();
    }
  };
  figures["mandala_zoom_q"] = MedianQ(1, pinch) / (2 * kRepeats);
});

}  // namespace
}  // namespace tinsel
