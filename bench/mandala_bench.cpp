#include <chrono>

#include "bench_app.h"
#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "drive/app_state.h"
#include "drive/creator_journey.h"
#include "drive/journey.h"
#include "measurement.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "platform/scene/input.h"
#include "platform/storage/data_folder.h"

namespace tinsel {
namespace {

constexpr int kRepeats = 41;

/// Arches that go round and round the centre, in rings that start again from the inside every fifty. The user rests
/// for a moment after every twenty.
void DrawFinishedStrokes(Driver& driver, int count) {
  for (int stroke = 0; stroke < count; ++stroke) {
    std::vector<Vec2> arch;
    for (int i = 0; i <= 12; ++i) {
      arch.push_back(Rotated({40 + stroke % 50 * 6 + i * 14, 45 * std::sin(i * kPi / 12)}, stroke * 7));
    }
    DrawInCreator(driver, arch);
    if (stroke % 20 == 19) driver.Wait(1);
  }
}

/// Spirals from the centre to the rim, each turned a little further, so that in 24 segments they cover the canvas.
/// With `rests`, the user rests for a moment after every twenty; without, the finger is never off the screen for a
/// second.
void DrawSpirals(Driver& driver, int count, bool rests) {
  const float rim = float(std::min(ReadAppState().canvas.x, ReadAppState().canvas.y)) / 2 - 10;
  for (int stroke = 0; stroke < count; ++stroke) {
    std::vector<Vec2> spiral;
    for (int i = 0; i <= 24; ++i) spiral.push_back(Rotated({20 + (rim - 20) * i / 24, 0}, stroke * 3.7f + i * 2.5f));
    DrawInCreator(driver, spiral);
    if (rests && stroke % 20 == 19) driver.Wait(1);
  }
}
void DrawLongStrokes(Driver& driver, int count) { DrawSpirals(driver, count, true); }
void DrawLongStrokesWithoutRest(Driver& driver, int count) { DrawSpirals(driver, count, false); }

/// A design of so many mirrored strokes in 24 segments.
struct Design {
  explicit Design(int strokes, void (*draw)(Driver&, int) = DrawFinishedStrokes) {
    ReachIndex(app.driver);
    OpenCreator(app.driver);
    ChooseSegments(app.driver, 24);
    draw(app.driver, strokes);
  }

  /// A drawn frame while one more stroke is drawn over it.
  double StrokeFrameQ() {
    const Vec2 centre = ScreenPointOfDesign({0, 0});
    int step = 0;
    const auto finger = [&] { return centre + Vec2(60 + step * 9, 50 * std::sin(step * 0.15f)); };
    Input::FingerDown(1, finger());
    Frame();
    const double q = MedianQ(
        kRepeats, [&] { Frame(); }, [&] { ++step, Input::FingerMove(1, finger()); });
    Input::FingerUp(1);
    app.driver.Wait(1);
    return q;
  }

  void Frame() { app.Frame(); }

  BenchApp app;
};

// Whole frames over 50 mirrored strokes in 24 segments: while another is drawn, and while two fingers zoom.
const Measurement kMandala("mandala", [](Figures& figures) {
  Design design(50);
  figures["mandala_frame_q"] = design.StrokeFrameQ();

  // The mean of zooming in and out again, since a few of its frames take far longer than the rest.
  const Vec2 centre = ScreenPointOfDesign({0, 0});
  Vec2 reach{100, 0};
  Input::FingerDown(1, centre - reach);
  Input::FingerDown(2, centre + reach);
  design.Frame();
  const auto pinch = [&] {
    for (int i = 0; i < 2 * kRepeats; ++i) {
      reach.x += i < kRepeats ? 5 : -5;
      Input::FingerMove(1, centre - reach);
      Input::FingerMove(2, centre + reach);
      design.Frame();
      Graphics::WaitForGpu();
    }
  };
  figures["mandala_zoom_q"] = MedianQ(1, pinch) / (2 * kRepeats);
});

// The same frame over 400 strokes, and the save at a pause after one more, which keeps the design as a page.
const Measurement kMandalaCrowd("mandala_crowd", [](Figures& figures) {
  Design design(400);
  figures["mandala_crowd_frame_q"] = design.StrokeFrameQ();

  Driver& driver = design.app.driver;
  int more = 0;
  figures["mandala_crowd_pause_q"] = MedianQ(
      5, [&] { driver.Pause(); },
      [&] {
        if (more > 0) driver.Resume();
        DataFolder::WaitForWrites();
        DrawInCreator(driver, {Rotated({100, 0}, ++more * 11), Rotated({300, 20}, more * 11)});
      });
});

/// OK and Yes, until the page is drawn, open for colouring. Answers the time in Q, and gives the longest frame on the
/// way, without its drawing: how long the screen was left as it was.
double OpenAsPage(Design& design, double& longestFrameQ) {
  Driver& driver = design.app.driver;
  bool loaded = false;
  Coloring::OnNewColoringPageFullyLoaded.Add([&] { loaded = true; });
  using Clock = std::chrono::steady_clock;
  Clock::duration longest{};
  Clock::time_point last;
  driver.afterFrame = [&] {
    const Clock::time_point now = Clock::now();
    longest = std::max(longest, now - last);
    last = now;
  };
  const double q = MedianQ(1, [&] {
    last = Clock::now();
    driver.Tap("OK");
    driver.Tap("Yes");
    if (!driver.WaitUntil([&] { return loaded; }, 60)) throw std::runtime_error("the page did not open");
    CanvasBackground::Instance()->CleanColoringPageSprite()->texture->ForReading();
    design.app.Draw();
  });
  driver.afterFrame = {};
  longestFrameQ = std::chrono::duration<double>(longest).count() / SecondsOfQ();
  return q;
}

// OK and Yes on a design of 400 long strokes in 24 segments, until its page is drawn, open for colouring.
const Measurement kMandalaPage("mandala_page", [](Figures& figures) {
  std::vector<double> times;
  double frame = 0;
  for (int run = 0; run < 3; ++run) {
    Design design(400, DrawLongStrokes);
    times.push_back(OpenAsPage(design, frame));
  }
  figures["mandala_page_q"] = Median(times);
});

// The same design drawn without a rest: OK and Yes on it; a pause, which keeps it whole; and OK and Yes after twenty
// strokes are undone.
const Measurement kMandalaUnrested("mandala_unrested", [](Figures& figures) {
  double frame = 0;
  {
    Design design(400, DrawLongStrokesWithoutRest);
    figures["mandala_page_unrested_q"] = OpenAsPage(design, frame);
    figures["mandala_page_unrested_frame_q"] = frame;
  }
  {
    Design design(400, DrawLongStrokesWithoutRest);
    Driver& driver = design.app.driver;
    figures["mandala_unrested_pause_q"] = MedianQ(1, [&] { driver.Pause(); });
    driver.Resume();
    DataFolder::WaitForWrites();
    for (int stroke = 0; stroke < 20; ++stroke) driver.Tap("Undo");
    figures["mandala_page_undone_q"] = OpenAsPage(design, frame);
    figures["mandala_page_undone_frame_q"] = frame;
  }
});

}  // namespace
}  // namespace tinsel
