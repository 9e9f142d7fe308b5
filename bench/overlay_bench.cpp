/*
 * Measures a whole frame of the canvas at its busiest: a page is opened and strewn with stamps and
 * texts, one more stamp is added through the interface, and a finger then drags that stamp in a
 * circle. The finger's moves are the untimed preparation, and the frame that answers them is the
 * timed work.
 */
#include "bench_app.h"
#include "canvas/coloring.h"
#include "drive/app_state.h"
#include "drive/canvas_journey.h"
#include "drive/journey.h"
#include "measurement.h"
#include "overlays/stamp_library.h"
#include "overlays/stamp_manager.h"
#include "overlays/stamp_save_object.h"
#include "overlays/text_save_object.h"
#include "platform/scene/input.h"
#include "platform/text/font.h"

namespace tinsel {
namespace {

/// Covers the page with 29 different stamps of the least size and 10 texts, turned this way and that.
void Decorate() {
  const StampLibrary library = StampLibrary::For(1, 1);
  std::vector<StampSaveObject> stamps;
  for (int i = 0; i < 29; ++i) {
    // Six to a row: stamp 28 has column 28 % 6 = 4 and row 28 / 6 = 4, so it sits at 0.74, 0.9.
    stamps.push_back({.relPosX = 0.1f + 0.16f * (i % 6),
                      .relPosY = 0.1f + 0.2f * (i / 6),
                      .width = 0.2f,
                      .height = 0.2f,
                      .rotZ = 13.f * i,
                      .spriteName = library.entries.at(i).name,
                      .sortingOrder = i});
  }
  std::vector<TextSaveObject> texts;
  for (int i = 0; i < 10; ++i) {
    // The orders 0, 3, ... 27 fall within the stamps' 0 to 28, so the two kinds interleave.
    texts.push_back({.relPosX = 0.3f + 0.4f * (i % 2),
                     .relPosY = 0.08f + 0.09f * i,
                     .width = 0.5f,
                     .height = 0.1f,
                     .rotZ = 4.f * i - 20,
                     .font = std::string(Font::Latin()[i % Font::Latin().size()].Name()),
                     .text = "Merry Christmas",
                     .sortingOrder = 3 * i});
  }
  Coloring::Instance()->AddStampsAndTextsToTheScene(texts, stamps);
}

// A whole frame, interface and all, while a finger drags one of 30 stamps among 10 texts.
const Measurement kOverlayFrame("overlay_frame", [](Figures& figures) {
  BenchApp app;
  ReachIndex(app.driver);
  OpenPage(app.driver, "folio_41000101");
  Decorate();
  WaitAndTap(app.driver, "ToolStamp");
  WaitAndTap(app.driver, "common_sheet_3");
  const Vec2 middle = ReadAppState().canvasRect.Center();

  Input::FingerDown(1, StampSpawnGrid().Next(Screen::Size()));
  app.Frame();
  float angle = 0;
  // Nine degrees a move makes 369 degrees in 41 repeats, so the stamp is somewhere new in each
  // timed frame.
  const auto move = [&] { Input::FingerMove(1, middle + Rotated({200, 0}, angle += 9)); };
  figures["overlay_frame_q"] = MedianQ(
      41, [&] { app.Frame(); }, move);
  // A missed press would time a frame without a drag, so such a run fails and gives no figure.
  if (!StampManager::Instance()->IsStampDragable()) throw std::runtime_error("no stamp was dragged");
});

}  // namespace
}  // namespace tinsel
