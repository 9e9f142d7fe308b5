/*
 * Turns taps into fill objects and keeps count of the areas that are coloured. DrawBegin and
 * DrawMove store the touch position, and Tap maps it to a canvas pixel and asks the canvas who
 * owns it: a live owner is recoloured, otherwise the area is flooded, masked and given an object
 * of its own. An id is both an index into fillObjects and the owner number written on the canvas
 * pixels, with 0 for no owner. Marks of counted areas live on the canvas and in the drawing's
 * saved list, and the two are changed together.
 */
#include "canvas/fill_drawer.h"

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/coloring_combiner.h"
#include "canvas/current_drawing_model.h"
#include "canvas/drawer_main.h"
#include "canvas/eye_dropper.h"
#include "canvas/fill/area_count.h"
#include "canvas/fill_area.h"
#include "engagement/analytics_handler.h"
#include "library/coloring_page_model.h"
#include "library/saving/saving_camera_control.h"
#include "platform/core/clock.h"
#include "platform/scene/application.h"
#include "startup/app_settings.h"
#include "startup/remote_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

// Held against the longer side of the mask's frame: 5 by 5 is small, 2 by 6 is not.
constexpr int TRESHOLD_SIZE_FOR_DETECTING_SMALL_AREAS_WHILE_TESTING = 5;
constexpr Color kHighlightColor{1, 0, 0, 1};

constexpr int kDefaultEffect = 1, kDefaultPattern = 0, kDefaultScenario = 0;

// The comparison is made in 64 bits, before the cast, so a huge remote number cannot wrap into
// range. With a table of 4, both -1 and 4 give the fallback. The fallback itself is not checked,
// so the table must be long enough to hold it.
int IndexWithin(const auto& table, std::int64_t wanted, int fallback) {
  return wanted >= 0 && wanted < std::ssize(table) ? int(wanted) : fallback;
}

const std::vector<FloodFillPatternModel>& PatternsOfScenario() {
  const auto& scenarios = SettingsTheme::FillPatterns();
  return scenarios[IndexWithin(scenarios, RemoteSettings::Settings().patternScenario, kDefaultScenario)];
}

// Hands out the drawing's own list, so changes to it are changes to the save data. Needs a current
// drawing.
std::optional<std::vector<int>>& SavedMarks() {
  return Coloring::CurrentDrawing()->CurrentDrawinSaveData.AreasMarkedAsColoredPixelIDs;
}

/// The block under the finger may have its middle across a line, so this asks one that belongs to the area.
Color ColorBefore(const FloodedArea& area, Vec2i start) {
  const auto block = EyeDropperGrid::FindBlock(area.box, [&](Vec2i pixel) { return area.pixels[pixel]; });
  return EyeDropper::Instance()->GetColorForPositionOnCanvas(block.value_or(start));
}

}  // namespace

int FillDrawer::IndexDefaultFloodfillEffect() {
  return IndexWithin(SettingsTheme::FillEffects(), RemoteSettings::Settings().defaultFillEffectIndex, kDefaultEffect);
}

int FillDrawer::IndexDefaultFloodfillPattern() {
  return IndexWithin(PatternsOfScenario(), RemoteSettings::Settings().defaultFillPatternIndex, kDefaultPattern);
}

// The pattern index counts within the scenario chosen by the remote settings, so the index and the
// pattern must come from the same table.
void FillDrawer::setDefaultSettings() {
  effect = SettingsTheme::FillEffects()[IndexDefaultFloodfillEffect()];
  pattern = PatternsOfScenario()[IndexDefaultFloodfillPattern()];
}

void FillDrawer::AppStart() {
  DrawerMain::OnClearColoringPage.Add(this, &FillDrawer::setDefaultSettings);
  SavingCameraControl::OnBeforeCapture.Add(this, &FillDrawer::FinishReveals);
  // The subscription above acts only on later clears, so the first defaults are set here.
  setDefaultSettings();

  OnNewAreaFill.Add(this, [] { Log::Info("areaCount OnNewAreaFill"); });
  OnAreaErase.Add(this, [] { Log::Info("areaCount OnAreaErase"); });
  if (AppSettings::IsRunningAsBeta()) {
    OnAreaErase.Add(this, [] { Log::Info("Progress: Area erased"); });
    OnNewAreaFill.Add(this, [] { Log::Info("Progress: Area fill"); });
  }
}

void FillDrawer::ResetFillArrays() {
  const auto& drawing = Coloring::CurrentDrawing();
  canvas.Reset(drawing ? drawing->DrawingSizeInt() : Vec2i{0, 0});
  if (!drawing) return;

  auto& marks = SavedMarks();
  // Anything but saved work that has a list starts with an empty one; emplace also drops the marks
  // that were there.
  if (!drawing->ColoringPage || !drawing->ColoringPage->IsSavedDrawing() || !marks) {
    Log::Info("Progress: reset list for saving");
    marks.emplace();
  }
  // Sets the canvas directly, because MarkPixelAsIDForArea would erase from and append to the very
  // list this loop walks.
  for (const int pixel : *marks) canvas.SetMarked(pixel, true);
}

void FillDrawer::initProcessColor() { canvas.SetLines(Coloring::Instance()->BoolReadingColor()); }

void FillDrawer::MarkPixelAsIDForArea(int pixelID, bool coloredOrNot) {
  canvas.SetMarked(pixelID, coloredOrNot);
  auto& marks = SavedMarks();
  if (!marks) marks.emplace();
  // Removing the pixel first keeps it in the list at most once, even when it is marked twice.
  std::erase(*marks, pixelID);
  if (coloredOrNot) marks->push_back(pixelID);
}

void FillDrawer::CountArea(int pixelID, bool coloredOrNot) {
  // Marking a marked pixel, or clearing a clear one, stops here, so the events fire only on a
  // change. Both records are updated before the event, and listeners find the new state.
  if (canvas.IsMarked(pixelID) == coloredOrNot) return;
  MarkPixelAsIDForArea(pixelID, coloredOrNot);
  (coloredOrNot ? OnNewAreaFill : OnAreaErase)();
}

void FillDrawer::FinishReveals() {
  for (const auto& object : fillObjects) {
    if (object) object->FinishReveal();
  }
}

bool FillDrawer::HoldsPainting() const {
  return std::ranges::any_of(fillObjects, [](const Ref<fillArea>& object) {
    return object && !object->Object().IsBeingDestroyed() && object->ShowsOnWhite();
  });
}

void FillDrawer::ClearObjects() {
  FinishReveals();
  for (const auto& object : fillObjects) {
    if (!object) continue;
    // Hides the object at once; a destroyed object can linger for a while, which is why other
    // methods ask IsBeingDestroyed.
    object->Object().SetActive(false);
    Destroy(object->Object());
  }
  // Slot 0 stays empty because id 0 means no owner. Numbering starts again at 1, so the spare ids
  // of the old list go too.
  fillObjects.assign(1, nullptr);
  spareIds.clear();
}

void FillDrawer::DrawBegin(Vec2 position, int order) {
  touchPosition = position;
  sortingOrder = order;
}

void FillDrawer::SetVisibility(bool isVisible) { parentTransform->Object().SetActive(isVisible); }

void FillDrawer::Tap(bool isTest) {
  // Without a page there is nothing to fill, and the arrays are still those of the page before.
  if (Coloring::Instance()->BoolReadingColor().empty()) return;
  const Vec2i tap = Coloring::getPositionOnCanvasFromScreenPosition(touchPosition);
  if (!canvas.TakesTapAt(tap)) return;

  const Vec2i start = canvas.SeekStartPixel(tap);
  const FillId owner = canvas.OwnerOf(start);
  if (fillArea* object = LiveObject(owner)) return object->updateGradient(PaintingFor(*object));
  // The owner was undone or flattened. The areas of live objects are still found by their ids.
  if (owner != 0 && canvas.IsBlocked(start)) canvas.FreeFilledPixels();
  // Asked afresh, since freeing the pixels may have opened this one.
  if (!canvas.IsBlocked(start)) FillNewArea(start, isTest);
}

void FillDrawer::FillNewArea(Vec2i start, bool isTest) {
  // Taken before the flood, so that running out of ids ends the tap with no area registered.
  const FillId id = TakeId();
  if (id == 0) return;
  const FloodedArea area = canvas.Flood(start);
  FillMask mask = MakeFillMask(area.pixels, area.box, canvas.Lines());
  // Copied because the mask is moved into the object below, while the frame is still needed after
  // that.
  const FillFrame frame = mask.frame;
  canvas.registerFillObjectForPixels(mask.owned, frame.corner, id);

  SceneObject& root = Instantiate(fillObjectTemplate, parentTransform.Get());
  root.SetName(fmt::format("fillObject_{}", id));
  root.SetTag("FillObject");
  // Moves the origin from the canvas corner to its middle: on a 1000 by 800 canvas, a centre at
  // (700, 300) becomes (200, -100).
  root.GetTransform().SetLocalPosition(frame.Centre() - Vec2(canvas.Size()) / 2.f);
  fillObjects[id] = root.Get<fillArea>();
  fillArea& object = *fillObjects[id];
  // The old colour has to be read before RegisterColorOnPixels records the new one for the eye
  // dropper.
  object.SetInitialSprite(std::move(mask), id, ColorBefore(area, start));

  FloodFillValues painting = PaintingFor(object);
  AreaProgress progress;
  // A tiny area in a test keeps the default progress, so it does not count, and its red is not
  // registered with the eye dropper.
  if (isTest && std::max(frame.size.x, frame.size.y) <= TRESHOLD_SIZE_FOR_DETECTING_SMALL_AREAS_WHILE_TESTING) {
    painting.BaseColor = kHighlightColor;
  } else {
    // A marker found by the flood means the area counts already, whatever its size. That pixel is
    // used again: with a marker at 5120 and a start at 7300, 5120 stays, where a second mark would
    // count the area twice.
    const bool wasCounted = area.marker != 0;
    progress = {.isLargeEnoughForCountingAreas = wasCounted || IsLargeEnoughForCounting(area.box),
                .PixelForMarkingAreaAsColored = wasCounted ? area.marker : canvas.IndexOf(start),
                .areaHasBeenColoredBeforeExistince = wasCounted};
    EyeDropper::Instance()->RegisterColorOnPixels(area, painting.BaseColor);
  }
  object.SetInitialGradient(painting, progress, SortingLayer());

  const bool hasPattern = pattern.patternType != FloodFillPatternType::none;
  AnalyticsHandler::logAreaFilled(currentPaletteName ? currentPaletteName() : "",
                                  hasPattern ? NameOf(pattern.patternType) : "");
}

FloodFillValues FillDrawer::PaintingFor(const fillArea& area) const {
  const Vec2 focus = area.GetFocalPointInFillAreaBasesOnTouchPosition(touchPosition);
  // The fields left out keep their defaults: a white base colour and default effect and pattern
  // models.
  if (eraserActivated) return {.FocalPointPosition = focus, .sortingOrderInLayer = sortingOrder};
  return {focus, DrawerMain::Instance()->CurColor(), effect, pattern, sortingOrder};
}

// Gives null for an id past the end of the list, for an empty slot, such as 0, and for an object
// that is being destroyed.
fillArea* FillDrawer::LiveObject(FillId id) const {
  fillArea* object = id < std::ssize(fillObjects) ? fillObjects[id].Get() : nullptr;
  return object && !object->Object().IsBeingDestroyed() ? object : nullptr;
}

FillId FillDrawer::TakeId() {
  // While the list is short, each call adds a slot: with largestId at 3 the ids 1, 2 and 3 come
  // from here, and the fourth call looks for spare ones.
  if (std::ssize(fillObjects) <= largestId) {
    fillObjects.emplace_back();
    return fillObjects.size() - 1;
  }
  if (spareIds.empty()) {
    // The counter is an int because a FillId could not get past largestId when that is the type's
    // maximum, and the loop would not end.
    for (int id = 1; id <= largestId; ++id) {
      if (!LiveObject(id)) spareIds.push_back(id);
    }
    // Pixels may still carry the number of an object that is gone; unless they forget it, they
    // would pass for part of the next object to get that id.
    canvas.ForgetOwners(spareIds);
  }
  if (spareIds.empty()) return 0;
  const FillId id = spareIds.back();
  spareIds.pop_back();
  return id;
}

void FillDrawer::testFillAll() {
  if (AppSettings::IsRunningAsBeta()) StartRoutine(FillEverything());
}

Routine FillDrawer::FillEverything() {
  constexpr int kMargin = 10;
  const float startTime = Time::RealtimeSinceStartup();
  const int canvasMinY = int(CanvasBackground::Instance()->DeviceMaxDrawingViewPortScreenSpaceCorners()[0].y);
  for (int y = canvasMinY + kMargin; y < Screen::Height() + canvasMinY - kMargin; ++y) {
    for (int x = kMargin; x < Screen::Width() - kMargin; ++x) {
      const Vec2i pixel = Coloring::getPositionOnCanvasFromScreenPosition(Vec2(x, y));
      // Pixels with an owner are passed over, so an area filled earlier in the scan is not tapped
      // again and recoloured.
      if (!canvas.TakesTapAt(pixel) || canvas.IsBlocked(pixel) || canvas.OwnerOf(pixel) > 0) continue;
      DrawBegin(Vec2(x, y), 1);
      Tap(true);
      co_await Frames{1};
      ColoringCombiner::Instance()->PersistImageExceptLastUndoSteps();
    }
  }
  DrawerMain::Instance()->SetBoolSaveNecessary(true);
  co_await Frames{1};
  Log::Info("coTestFillAll in : {}", Time::RealtimeSinceStartup() - startTime);
}

}  // namespace tinsel
