/*
 * Keeps the colours of the fills in a grid over the open page and picks the one under a finger.
 * InitialiseEyeDropper makes the grid for a page, and fills then register their colours in it. A
 * touch runs through RegisterStartTouch, TryEyeDropperOnTouchMove and HandleEndTouch. The first
 * colour found sets busy, and CancelIfVisible resets it, also on a change of tool or a loss of
 * focus.
 */
#include "canvas/eye_dropper.h"

#include <utility>

#include "canvas/coloring.h"
#include "canvas/current_drawing_model.h"
#include "canvas/drawer_main.h"
#include "canvas/eye_dropper_view.h"
#include "canvas/fill_drawer.h"
#include "engagement/analytics_handler.h"
#include "library/coloring_page_model.h"
#include "platform/core/clock.h"

namespace tinsel {
namespace {

bool CanHaveDropper(const CurrentDrawingModel& drawing) {
  if (!drawing.ColoringPage) return false;
  switch (drawing.ColoringPage->ColoringPageType) {
    using enum ColoringPageTypes;
    case CleanClearPage:
    case LoadedClearPage:
      return false;
    case LoadedColoringPage:
    case LoadedMysteryPage:
    case ColoredLoadedMandala:
      // Such a page can come with fills already on it, whose colours are known only if they were
      // saved along with it.
      return drawing.CurrentDrawinSaveData.EyeDropperColorsOnID.has_value();
    default:
      return true;
  }
}

}  // namespace

void EyeDropper::Start() { DrawerMain::OnChangeDrawingTool.Add(this, &EyeDropper::CancelIfVisible); }

void EyeDropper::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) CancelIfVisible();
}

void EyeDropper::InitialiseEyeDropper(int canvasWidth, int canvasHeight) {
  const auto& current = Coloring::CurrentDrawing();
  // Held weakly, so that the dropper doesn't keep a closed drawing alive.
  drawing = current;
  grid.reset();
  if (current && CanHaveDropper(*current))
    grid.emplace(current->CurrentDrawinSaveData, Vec2i{canvasWidth, canvasHeight});
}

bool EyeDropper::EyeDropperDisabled() const {
  // The test for expiry is needed on its own: with the old drawing gone and no new one open, both
  // pointers would be null and compare equal.
  return !grid || drawing.expired() || drawing.lock() != Coloring::CurrentDrawing();
}

void EyeDropper::RegisterColorOnPixels(const FloodedArea& area, Color curColor) {
  if (EyeDropperDisabled()) return;
  grid->Register(
      area.box, [&](Vec2i pixel) { return area.pixels[pixel]; }, curColor);
}

// Looks at every pixel of the canvas, because only the owner of each pixel is known here and not
// the fill's box. The box includes its far corner, hence the size minus one.
void EyeDropper::RegisterColorOnForFillObject(FillId objectID, Color curColor) {
  if (EyeDropperDisabled()) return;
  const FillCanvas& canvas = FillDrawer::Instance()->Pixels();
  grid->Register(
      {{0, 0}, grid->CanvasSize() - 1}, [&](Vec2i pixel) { return canvas.OwnerOf(pixel) == objectID; }, curColor);
}

Color EyeDropper::GetColorForPositionOnCanvas(Vec2i positionOnCanvas) const {
  return EyeDropperDisabled() ? kWhite : grid->ColorAt(positionOnCanvas);
}

void EyeDropper::RegisterStartTouch(Vec2 touchPosition) {
  if (!Coloring::CurrentDrawing() || !DrawerMain::Instance()->DrawingEnabled()) return;
  timeStartTouch = Time::RealtimeSinceStartup();
  positionStartTouchOnCanvas = Coloring::getPositionOnCanvasFromScreenPosition(touchPosition);
}

void EyeDropper::TryEyeDropperOnTouchMove(Vec2 touchPositionOnScreen) {
  DrawerMain& drawer = *DrawerMain::Instance();
  if (EyeDropperDisabled() || !drawer.DrawingEnabled()) return;
  const Vec2i pixel = Coloring::getPositionOnCanvasFromScreenPosition(touchPositionOnScreen);
  if (!drawer.EyeDropperEnabledByButton && !IsHeldForPicking(pixel)) return;
  const Vec2i limit = grid->CanvasSize() - EyeDropperGrid::RESOLUTION_FACTOR;
  // Row 0, column 0 and a strip of RESOLUTION_FACTOR pixels at the right and top pick nothing. A
  // pick under way keeps its last colour there.
  if (pixel.x <= 0 || pixel.y <= 0 || pixel.x >= limit.x || pixel.y >= limit.y) return;

  // A pick starts only where FillNear finds a colour. Once started, the magnifier follows the
  // finger over unfilled places too and goes on showing the last colour.
  const std::optional<Color> color = busy ? grid->FillAt(pixel) : grid->FillNear(pixel);
  if (!color && !busy) return;
  if (color) drawer.ChangeCurColor(*color);
  ShowMagnifier(touchPositionOnScreen);
  busy = true;
}

void EyeDropper::HandleEndTouch() {
  CancelIfVisible();
  AnalyticsHandler::SetEyeDropperUsed(true);
}

// Resetting busy in the test lets this be called at any time: the event goes out once for each
// pick. While busy is set, eyeView exists, since ShowMagnifier runs before it is set.
void EyeDropper::CancelIfVisible() {
  if (!std::exchange(busy, false)) return;
  OnColorPickedByEyedropper(DrawerMain::Instance()->CurColor());
  eyeView->SetActive(false);
}

// The finger must be down for more than half a second and still be near its starting point. Once a
// pick runs, the distance no longer counts, so the finger can wander to other fills.
bool EyeDropper::IsHeldForPicking(Vec2i pixel) const {
  if (Time::RealtimeSinceStartup() - timeStartTouch <= TIME_TRESHOLD_FOR_EYEDROPPER) return false;
  return busy || glm::length(Vec2(pixel - positionStartTouchOnCanvas)) < DrawerMain::Instance()->MinimumDragDistance();
}

void EyeDropper::ShowMagnifier(Vec2 screenPosition) {
  if (!eyeView) {
    eyeView = Instantiate(eyeViewTemplate, eyeViewParent.Get()).Get<EyeDropperView>();
    eyeView->GetTransform().SetAsFirstSibling();
  }
  // Must come before SetColor: showing the bubble resets its indicator to white and would wipe out
  // a colour set earlier.
  eyeView->SetActive(true);
  eyeView->SetPosition(screenPosition);
  eyeView->SetColor(DrawerMain::Instance()->CurColor());
  OnEyeDropperActivated();
}

}  // namespace tinsel
