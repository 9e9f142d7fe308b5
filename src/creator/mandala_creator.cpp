/*
 * Runs the design on the creator's screen: it keeps the finished lines, the snap grid with the
 * cells of each stroke, and a picture into which the lines are laid a few at a time. Drawers
 * report a stroke when it starts, mark its points under the stroke's number and hand over its
 * lines at its end. `Update` lays lines in between touches, or completes a waiting way out. The
 * first visit sets up widths, segments and drawers once, and `ClearObjects` empties lines,
 * picture, grid and stroke numbers together.
 */
#include "creator/mandala_creator.h"

#include "canvas/coloring.h"
#include "canvas/current_drawing_model.h"
#include "canvas/drawer_main.h"
#include "creator/master_mandala_drawer.h"
#include "library/save_load.h"
#include "library/saving/save_job.h"
#include "platform/gfx/lines/line_renderer.h"
#include "platform/gfx/sprite.h"
#include "platform/scene/application.h"
#include "platform/scene/input.h"
#include "platform/ui/image.h"
#include "screens/popup_manager.h"
#include "screens/window_manager.h"
#include "screens/zoom_controller.h"
#include "startup/remote_settings.h"

namespace tinsel {
namespace {

constexpr float lineThicknessFactorOfScreenHieght = 0.0035f;
constexpr float kThinnestLine = 3;
constexpr float kSnapFactorOfScreenHeight = 0.008f;
/// The newest lines, which an undo is likely to take back, are laid into the picture of the design only at a save.
constexpr std::size_t kUnlaidLines = 16;
/// Between two strokes, each frame without a finger on the screen lays a few lines into one band of the picture, which
/// lengthens it by about a frame; once the user rests, a few more, so that a touch waits hardly longer. Behind the wait
/// panel it lays more again, but still so few that the panel is drawn several times a second.
constexpr DesignPicture::Pace kBetweenStrokes{.strokes = 4, .bands = 1}, kAtRest{.strokes = 16, .bands = 1},
    kBehindWaitPanel{.strokes = 48, .bands = 1};
/// After so long without a touch, the user rests.
constexpr float kRestSeconds = 1;
/// The smaller width is this part of the usual one, but at least so many canvas pixels.
constexpr float kSmallerWidthFactor = 0.6f, kThinnestSmallerLine = 2.2f;

float ZoomScale() { return ZoomController::Instance()->CurrentZoomFactor().x; }

int DrawStrokes(LayerMask strokes, FineCoverage& design, int from, int bands) {
  return SaveLoad::Instance()->DrawCreatedMandala(strokes, design, from, bands);
}

}  // namespace

void MandalaCreator::Awake() {
  WindowManager::OnBeforeScreenChange.Add(this, [this](ScreenType from, ScreenType to) {
    if (to == ScreenType::MandalCreator && !isMandalaCreatorInitialized) InitializeMandalaEnvironment();
    // The next visit starts a design of its own. What was kept of this one stays, unless the user gave it up first;
    // its picture, which is as large as sixteen pages, goes.
    if (from == ScreenType::MandalCreator) unfinishedDesign.clear(), picture.Clear(), waitingExit = {};
  });
  DrawerMain::OnDrawingSettled.Add(this, [this] { DropUnfinishedDesignIfItShowsNothing(); });
}

void MandalaCreator::Update() {
  if (WindowManager::instance()->ActiveScreen() != ScreenType::MandalCreator) return;
  if (Input::TouchCount() > 0) lastTouch = Time::RealtimeSinceStartup();
  if (!waitingExit) {
    const bool rests = Time::RealtimeSinceStartup() - lastTouch >= kRestSeconds;
    if (Input::TouchCount() == 0) LayInStrokes(rests ? kAtRest : kBetweenStrokes, kUnlaidLines);
    return;
  }
  // The frame that put up the wait panel is drawn first.
  if (Time::FrameCount() <= exitAskedInFrame) return;
  try {
    if (!LayInStrokes(kBehindWaitPanel, 0)) return;
  } catch (...) {
    // Without this the next frame would try again, and the ways out that refuse while one is
    // waiting would stay shut.
    waitingExit = {};
    PopupManager::Instance()->ShowWait(false);
    PopupManager::Instance()->ShowNotificationBasedOnTerm(SaveFailedTerm(false));
    throw;
  }
  // Moved out before it runs, because leaving the screen clears `waitingExit`, which would destroy
  // the function in the middle of its work.
  std::exchange(waitingExit, {})();
}

bool MandalaCreator::LayInStrokes(DesignPicture::Pace pace, std::size_t unlaid) {
  return picture.LayIn(FinishedLines(), unlaid, pace, DrawStrokes);
}

void MandalaCreator::OnceDesignIsLaidIn(std::function<void()> exit) {
  PopupManager::Instance()->ShowWait(true);
  waitingExit = std::move(exit);
  exitAskedInFrame = Time::FrameCount();
}

void MandalaCreator::InitializeMandalaEnvironment() {
  Log::Info("MandalaCreator: InitializeMandalaEnvironment");
  isMandalaCreatorInitialized = true;
  const std::int64_t wanted = RemoteSettings::Settings().defaultNoOfSegmentsForMandalaCreator;
  // Clamped while still 64 bits wide, so that a huge setting cannot wrap in the cast: 100 becomes
  // 24, 0 becomes 1. It comes before `AppStart`, where each drawer takes over the number.
  SetNumberOfSegments(int(std::clamp<std::int64_t>(wanted, kMinSegments, kMaxSegments)));

  // A screen 1920 pixels high gives 6.72; one of 720 pixels gives 2.52 and so the minimum of 3.
  unzoomedLineThickness = std::max(lineThicknessFactorOfScreenHieght * Screen::Height(), kThinnestLine);
  distanceForLineSnap = RoundToInt(kSnapFactorOfScreenHeight * Screen::Height());
  LineRenderer::RegisterEndCap(kEndCap, LoadTexture("LineTextures/thickline"),
                               LoadTexture("LinecapTextures/thickLine"));

  activeCreatorDrawingTool = mirroredMandalaDrawer;
  for (MasterMandalaDrawer* drawer : Drawers()) drawer->AppStart();
}

std::vector<MasterMandalaDrawer*> MandalaCreator::Drawers() const {
  return {freehandMandalaDrawer.Get(), straightLineMandalaDrawer.Get(), ellipseMandalaDrawer.Get(),
          triangleMandalaDrawer.Get(), diamondMandalaDrawer.Get(),      mirroredMandalaDrawer.Get()};
}

IDrawer* MandalaCreator::ActiveCreatorDrawingTool() const { return activeCreatorDrawingTool.Get(); }

void MandalaCreator::SwitchTo(const Ref<MasterMandalaDrawer>& drawer, bool toggleOn) {
  if (!toggleOn) return;
  // Set before the event, which a drawer heeds only while it is the active one; so a drawer
  // catches up with the segments when it is chosen.
  activeCreatorDrawingTool = drawer;
  OnChangeNumberOfSegements(numberOfSegments);
  DrawerMain::Instance()->ChangeDrawingModeToMandalaCreator(true);
}

void MandalaCreator::SetNumberOfSegments(int number) {
  numberOfSegments = number;
  setHelperLines();
  highlightHelperlines(false);
}

void MandalaCreator::SetNumberOfSegmentsFromSlider(float number) {
  SetNumberOfSegments(RoundToInt(number));
  highlightHelperlines(true);
}

void MandalaCreator::SetNumberOfSegmentsFromSliderEndDrag() {
  OnChangeNumberOfSegements(numberOfSegments);
  highlightHelperlines(false);
}

void MandalaCreator::setHelperLines() {
  for (const auto& line : std::exchange(helperLines, {})) Destroy(*line);
  // A single segment has no borders to show. With 6, the lines stand at 0, 60, 120 and so on to
  // 300 degrees.
  if (numberOfSegments < 2) return;
  for (int i = 0; i < numberOfSegments; ++i) {
    SceneObject& line = Instantiate(helperLineMaster, &helperLinesParent->GetTransform());
    line.GetTransform().SetLocalPosition({0, 0});
    line.GetTransform().SetLocalRotation(i * 360.f / numberOfSegments);
    helperLines.push_back(line);
  }
}

void MandalaCreator::highlightHelperlines(bool highlighted) {
  for (const auto& line : helperLines) {
    line->Get<Image>()->SetColor(highlighted ? higlightedHelperlineColor : passiveHelperLineColor);
  }
}

void MandalaCreator::SetOkButtonStatus(bool active) {
  if (active != isMandalaAvailableForColoring) OnCreatedMandalaReadyForColoring(active);
  isMandalaAvailableForColoring = active;
}

int MandalaCreator::addLineToUndoStackBeforeAddingPoints(const std::string& baseLineName, int numberOffSymSegments,
                                                         bool continuesStroke) {
  // The later parts and the mirrored half of a stroke keep its number, so one call of
  // `undoLastLinePoints` unmarks them all. The first stroke after a clear gets 1.
  if (!continuesStroke) ++undoCounterForPointsInLines;
  DrawerMain::Instance()->addToUndoStack({UndoAction::RemoveSymmetryLines, baseLineName, numberOffSymSegments,
                                          undoCounterForPointsInLines, continuesStroke});
  return undoCounterForPointsInLines;
}

void MandalaCreator::registerNewMandalaLines(std::span<const Ref<LineRenderer>> inputList) {
  // The width at this moment is kept with the line, since it differs with the zoom at which the
  // line was drawn. Every later factor applies to it, so thinning twice is the same as thinning
  // once.
  for (const auto& line : inputList) allMandalaLines.push_back({line, line->Width()});
}

void MandalaCreator::setAllLinesToSmallerWidth() {
  // A width of 3 gives max(0.73, 0.6), so 2.2 canvas pixels; a width of 6.72 gives 0.6, so about
  // 4.
  ScaleFinishedLines(std::max(kThinnestSmallerLine / unzoomedLineThickness, kSmallerWidthFactor));
}

void MandalaCreator::setAllLinesToDefaultWidth() { ScaleFinishedLines(1); }

void MandalaCreator::ScaleFinishedLines(float factor) {
  for (const auto& [line, width] : allMandalaLines) {
    line->SetWidth(width * factor);
    line->Rebuild();
  }
}

void MandalaCreator::ClearObjects() {
  if (!isMandalaCreatorInitialized || WindowManager::instance()->ActiveScreen() == ScreenType::canvas) return;
  Log::Info("ClearObject all Drawers mandala creator");
  for (MasterMandalaDrawer* drawer : Drawers()) drawer->ClearObjects();
  allMandalaLines.clear();
  picture.Clear();
  allPointsInLines = SnapGrid(allPointsInLines.Size());
  // Goes together with the counter: the numbers start again, and old cells under a reused number
  // would be unmarked with the new stroke.
  undoLinepointerPoints.clear();
  undoCounterForPointsInLines = 0;
  SetOkButtonStatus(false);
}

std::vector<Ref<LineRenderer>> MandalaCreator::FinishedLines() const {
  std::vector<Ref<LineRenderer>> lines;
  for (const FinishedLine& finished : allMandalaLines) lines.push_back(finished.line);
  return lines;
}

TexturePtr MandalaCreator::PictureOfDesign() { return picture.Update(FinishedLines(), DrawStrokes); }

void MandalaCreator::CreateAllPointsInLines() {
  allPointsInLines = SnapGrid(Coloring::CurrentDrawing()->DrawingSizeInt());
}

void MandalaCreator::adLinePoints(std::span<const Vec2> linePoints) {
  // Every part of a stroke finds the same entry here, so their cells gather under one number.
  SnapGrid::Cells& newlyMarked = undoLinepointerPoints[undoCounterForPointsInLines];
  for (int copy = 0; copy < numberOfSegments; ++copy) {
    // Scales from screen to canvas pixels, turns, then moves the origin: at zoom 2 and with a grid
    // of 2048, (100, 0) lands on (1074, 1024) in the first copy.
    const Affine toCanvas =
        Affine::From(RotationToCanvasSpace({0, 0}), copy * 360.f / numberOfSegments, Vec2(1 / ZoomScale()));
    for (std::size_t i = 1; i < linePoints.size(); ++i) {
      allPointsInLines.Mark(toCanvas * linePoints[i - 1], toCanvas * linePoints[i], newlyMarked);
    }
  }
}

void MandalaCreator::undoLastLinePoints(int undoPointer) {
  // The entry is taken out of the map, so a number that is unknown or already undone changes
  // nothing.
  if (const auto stroke = undoLinepointerPoints.extract(undoPointer)) allPointsInLines.Unmark(stroke.mapped());
}

Vec2 MandalaCreator::NearestLinePointInDirection(Vec2 source, Vec2 direction) const {
  // The search runs in canvas pixels, so on the screen its reach grows with the zoom. At zoom 2
  // with a grid of 2048, the source (100, 0) is searched from (1074, 1024), and a hit at (1080,
  // 1024) comes back as (112, 0).
  const float scale = ZoomScale();
  const auto hit =
      allPointsInLines.NearestInDirection(RotationToCanvasSpace(source / scale), direction, distanceForLineSnap);
  return hit ? CanvasToRotationSpace(*hit) * scale : source;
}

}  // namespace tinsel
