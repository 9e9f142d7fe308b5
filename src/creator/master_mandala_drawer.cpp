/*
 * Carries one stroke from the touch to its finished lines. `DrawBegin` only notes the point; the
 * first move, or the end if there was none, makes the line, and each move that `Follow` takes
 * redraws it. `EndPart` gathers the lines in `strokeParts`, and `Finish` moves them to the
 * finished ones. Until then `CancelCurrentDrawingAction` can take back lines, undo entries and
 * snap points. Derived drawers shape the points through `Follow` and `Complete`.
 */
#include "creator/master_mandala_drawer.h"

#include <fmt/format.h>

#include "canvas/canvas_background.h"
#include "canvas/drawer_main.h"
#include "creator/mandala_creator.h"
#include "platform/gfx/lines/line_renderer.h"
#include "screens/camera_control.h"
#include "screens/zoom_controller.h"

namespace tinsel {
namespace {

constexpr Color kInProgress{0, 0, 1};
constexpr int kFinishedOrder = 1, kInProgressOrder = 2;

float ZoomScale() { return ZoomController::Instance()->CurrentZoomFactor().x; }

void SetLineToDefaultPosition(Transform& line) {
  line.SetParent(&CanvasBackground::Instance()->MandalaCreatorCanvas(), false);
  line.SetLocalPosition({0, 0});
}

void SetPropertiesOffCurrentLine(LineRenderer& line) {
  line.SetEndCap(MandalaCreator::kEndCap);
  line.SetColor(kInProgress);
  line.SetSortingLayer("ColoringPage");
  line.SetSortingOrder(kInProgressOrder);
}

void Discard(std::vector<Ref<LineRenderer>>& lines) {
  for (const auto& line : std::exchange(lines, {})) {
    if (!line) continue;
    line->Object().SetActive(false);
    Destroy(line->Object());
  }
}

}  // namespace

void MasterMandalaDrawer::AppStart() {
  MandalaCreator& creator = *MandalaCreator::Instance();
  // Called directly, because the handler below ignores every drawer but the active one.
  ChangeNumberOfSegments(creator.NumberOfSegments());
  creator.OnChangeNumberOfSegements.Add(this, &MasterMandalaDrawer::HandleChangeInNumberOfSegments);
}

void MasterMandalaDrawer::HandleChangeInNumberOfSegments(int number) {
  if (MandalaCreator::Instance()->ActiveCreatorDrawingTool() == this) ChangeNumberOfSegments(number);
}

void MasterMandalaDrawer::InitDrawer() {
  CancelCurrentDrawingAction();
  Discard(strokeLines);
  lineCounter = 0;
}

float MasterMandalaDrawer::LineThickness() { return MandalaCreator::Instance()->UnzoomedLineThickness() * ZoomScale(); }

Vec2 MasterMandalaDrawer::ToRotationSpace(Vec2 touchPosition) {
  // Only the origin moves and the zoom stays in: with the centre at (540, 960), a touch at (640,
  // 960) becomes (100, 0).
  return touchPosition - ZoomController::Instance()->GetTransform().Position();
}

void MasterMandalaDrawer::DrawBegin(Vec2 touchPosition, int) {
  pointStartTouch = ToRotationSpace(touchPosition);
  startsAtSplit = false;
}

void MasterMandalaDrawer::DrawStartLine() {
  linePoints = MakeLinePoints(0);
  AddCopies(baseLineName);
}

void MasterMandalaDrawer::AddCopies(std::string_view baseName, std::optional<Vec2> mirrorAxis) {
  const std::string prefix = fmt::format("{}-{}-", baseName, lineCounter);
  // A reflection about an axis is one about the x axis, turned by twice the angle between the two.
  const float firstAngle = mirrorAxis ? 2 * SignedAngle({1, 0}, *mirrorAxis) : 0;
  std::vector<Affine> copies;
  for (int i = 0; i < numberOfSymmetrySegments; ++i) {
    // With the axis at 30 degrees the first angle is 60: a point at 10 degrees flips to -10 and
    // turns to 50, its mirror image. For 4 segments the copies turn by 60, 150, 240 and 330.
    copies.push_back(Affine::From({0, 0}, firstAngle + i * 360.f / numberOfSymmetrySegments, {1, mirrorAxis ? -1 : 1}));
  }

  // All copies are one line drawn in each of their places, so that a design of many strokes is as many lines.
  LineRenderer& line = LineRenderer::Create(prefix + "0", linePoints, LineThickness(), LineJoin::Fill);
  SetPropertiesOffCurrentLine(line);
  line.SetCopies(std::move(copies));
  SetLineToDefaultPosition(line.GetTransform());
  // Cancels the zoom in points and width: at zoom 2 a stroke 6 wide is made 12 wide and shown at
  // half size.
  line.GetTransform().SetLocalScale(1 / ZoomScale());
  currentLineObjects.push_back(line);

  const bool continuesStroke = startsAtSplit || mirrorAxis.has_value();
  strokeNumber = MandalaCreator::Instance()->addLineToUndoStackBeforeAddingPoints(prefix, 1, continuesStroke);
  // A stroke in two parts has two undo entries under one number, and a cancel withdraws both.
  ++entriesOfStroke;
}

void MasterMandalaDrawer::DrawMove(Vec2 touchPosition) {
  if (!StartLineDrawn()) DrawStartLine();
  if (Follow(ToRotationSpace(touchPosition))) Redraw();
}

void MasterMandalaDrawer::DrawEnd() {
  if (!StartLineDrawn()) DrawStartLine();
  Points().empty() ? MakeDot() : Complete();
  EndPart();

  MandalaCreator& creator = *MandalaCreator::Instance();
  // Has its place between `EndPart`, which fills `strokeParts`, and `Finish`, which empties it.
  creator.registerNewMandalaLines(strokeParts);
  Finish(kBlack, kFinishedOrder);
  creator.SetOkButtonStatus(true);
}

// The second point lies one pixel to the right, so that the line has a length.
void MasterMandalaDrawer::MakeDot() { Points() = {pointStartTouch, pointStartTouch + Vec2(1, 0)}; }

void MasterMandalaDrawer::EndPart() {
  // Has to come while `currentLineObjects` still holds the lines, or the last change of the points
  // would not be shown.
  Redraw();
  std::ranges::move(currentLineObjects, std::back_inserter(strokeParts));
  currentLineObjects.clear();
  linePoints = nullptr;
  ++lineCounter;
}

void MasterMandalaDrawer::Finish(Color color, int sortingOrder) {
  // Only now, so that a stroke in parts becomes a part of the design all at once.
  for (const auto& line : std::exchange(strokeParts, {})) {
    line->SetColor(color);
    line->SetSortingOrder(sortingOrder);
    line->Object().SetLayer(CameraControl::LayerName(CameraControl::Layer::CreatedColoringPage));
    strokeLines.push_back(line);
  }
  entriesOfStroke = 0;
}

void MasterMandalaDrawer::CancelCurrentDrawingAction() {
  Discard(currentLineObjects);
  Discard(strokeParts);
  linePoints = nullptr;
  // With no stroke under way, `strokeNumber` may still belong to a finished one, whose snap points
  // must stay.
  if (entriesOfStroke == 0) return;
  // Nothing is left of it, not even an undo entry that would take back nothing to be seen.
  DrawerMain::Instance()->WithdrawFromUndoStack(std::exchange(entriesOfStroke, 0));
  MandalaCreator::Instance()->undoLastLinePoints(strokeNumber);
}

void MasterMandalaDrawer::Redraw() {
  for (const auto& line : currentLineObjects) line->Rebuild();
}

}  // namespace tinsel
