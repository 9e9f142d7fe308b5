#include "bench_app.h"
#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "canvas/line_drawer.h"
#include "drive/app_state.h"
#include "drive/canvas_journey.h"
#include "drive/journey.h"
#include "library/coloring_page_model.h"
#include "measurement.h"
#include "platform/gfx/sprite.h"
#include "platform/scene/input.h"
#include "screens/window_manager.h"
#include "startup/page_ids.h"

namespace tinsel {
namespace {

constexpr char kPage[] = "folio_41000101";
constexpr int kRepeats = 41;

/// Taps all over the page until so many different areas are filled, the outer one among them.
void FillAreas(Driver& driver, std::size_t count) {
  constexpr int kSpacing = 23;
  const Vec2i size = ReadAppState().canvas;
  const int columns = size.x / kSpacing, rows = size.y / kSpacing;
  DrawerMain& drawer = *DrawerMain::Instance();
  for (int i = 0; i < columns * rows && drawer.UndoStack().size() < count; ++i) {
    const int place = i * 769 % (columns * rows);
    drawer.ChangeCurColor(Color::From(Hsv{i % 17 / 17.f, 0.7f, 0.9f}));
    driver.Tap(ScreenPointOf(Vec2i(place % columns, place / columns) * kSpacing + kSpacing / 2));
    if (!drawer.UndoStack().empty() && drawer.UndoStack().back().action == UndoAction::ChangeFloodFill) {
      drawer.UndoLastDraw();
    }
  }
  if (drawer.UndoStack().size() != count) throw std::runtime_error("the page has too few areas");
}

// A whole frame, interface and all, while a finger pans over 99 fills at twice the zoomed-out scale.
const Measurement kFrame("frame", [](Figures& figures) {
  BenchApp app;
  ReachIndex(app.driver);
  OpenPage(app.driver, kPage);
  FillAreas(app.driver, 99);
  const Vec2 middle = ReadAppState().canvasRect.Center();
  app.driver.Pinch(middle, 200, 400);
  app.driver.Wait(2);

  Input::FingerDown(1, middle);
  app.Frame();
  float angle = 0;
  const auto move = [&] { Input::FingerMove(1, middle + Rotated({200, 0}, angle += 9)); };
  figures["frame_q"] = MedianQ(
      kRepeats, [&] { app.Frame(); }, move);
});

// One more point of a stroke that has hundreds, without the frame.
const Measurement kStroke("stroke", [](Figures& figures) {
  BenchApp app;
  ReachIndex(app.driver);
  OpenBlankSheet(app.driver);
  const Vec2 middle = ReadAppState().canvasRect.Center();
  LineDrawer& tool = *LineDrawer::Instance();
  float angle = 0;
  const auto addPoint = [&] { tool.DrawMove(middle + Rotated({300 + angle / 20, 0}, angle)), angle += 4; };
  tool.DrawBegin(middle, 0);
  for (int i = 0; i < 500; ++i) addPoint();
  figures["stroke_q"] = MedianQ(3 * kRepeats, addPoint);

  // The lift that ends a stroke of hundreds of points round the middle, each drawn anew and undone.
  DrawerMain& drawer = *DrawerMain::Instance();
  const auto drawStroke = [&] {
    drawer.UndoLastDraw();
    angle = 0;
    tool.DrawBegin(middle, 0);
    for (int i = 0; i < 500; ++i) addPoint();
  };
  tool.DrawEnd();
  figures["stroke_end_q"] = MedianQ(
      kRepeats, [&] { tool.DrawEnd(); }, drawStroke);
});

// From the request for a page, another each time, to its first drawn frame. The frames of the animation are left out.
const Measurement kPageOpen("page_open", [](Figures& figures) {
  BenchApp app;
  ReachIndex(app.driver);
  bool loaded = false;
  Coloring::OnNewColoringPageFullyLoaded.Add([&] { loaded = true; });
  auto next = LibraryPageIds().begin();

  const auto open = [&] {
    const auto page = std::make_shared<ColoringPageModel>(next++->id, nullptr, ColoringPageTypes::CleanColoringPage);
    Coloring::Instance()->StartNormalColoring(page, false, true);
    if (!app.driver.WaitUntil([&] { return loaded; })) throw std::runtime_error("the page did not load");
    CanvasBackground::Instance()->CleanColoringPageSprite()->texture->ForReading();
    app.Draw();
  };
  figures["page_open_q"] = MedianQ(11, open, [&] {
    loaded = false;
    WindowManager::instance()->SwitchToPage(ScreenType::index);
    app.driver.Wait(3);
  });
});

// The frames that the window draws in a minute in which a coloured page is left alone, once the hand that
// teaches a new user has gone.
const Measurement kIdle("idle", [](Figures& figures) {
  BenchApp app;
  ReachIndex(app.driver);
  OpenPage(app.driver, kPage);
  ColourAllOver(app.driver, 3);
  app.driver.Wait(20);
  app.Draw();
  const auto drawn = DrawChangedFrames(app.driver);
  app.driver.Wait(60);
  figures["idle_frames"] = *drawn;
});

}  // namespace
}  // namespace tinsel
