#include "creator/master_mandala_drawer.h"

#include <fmt/format.h>

#include "canvas/canvas_background.h"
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
  return touchPosition - ZoomController::Instance()->GetTransform().Position();
}

void MasterMandalaDrawer::DrawBegin(Vec2 touchPosition, int) { pointStartTouch = ToRotationSpace(touchPosition); }

void MasterMandalaDrawer::DrawStartLine() {
  linePoints = MakeLinePoints(0);
  AddCopies(baseLineName);
}

void MasterMandalaDrawer::AddCopies(std::string_view baseName, std::optional<Vec2> mirrorAxis) {
  const std::string prefix = fmt::format("{}-{}-", baseName, lineCounter);
  // A reflection about an axis is one about the x axis, turned by twice the angle between the two.
  const float firstAngle = mirrorAxis ? 2 * SignedAngle({1, 0}, *mirrorAxis) : 0;
  const Vec2 scale = Vec2(1, mirrorAxis ? -1 : 1) / ZoomScale();

  for (int i = 0; i < numberOfSymmetrySegments; ++i) {
    LineRenderer& line = LineRenderer::Create(prefix + std::to_string(i), linePoints, LineThickness(), LineJoin::Fill);
    SetPropertiesOffCurrentLine(line);

    Transform& place = line.GetTransform();
    SetLineToDefaultPosition(place);
    place.SetLocalRotation(firstAngle + i * 360.f / numberOfSymmetrySegments);
    place.SetLocalScale(scale);
    currentLineObjects.push_back(line);
  }
  MandalaCreator::Instance()->addLineToUndoStackBeforeAddingPoints(prefix, numberOfSymmetrySegments,
                                                                   mirrorAxis.has_value());
}

void MasterMandalaDrawer::DrawMove(Vec2 touchPosition) {
  if (!StartLineDrawn()) DrawStartLine();
  if (Follow(ToRotationSpace(touchPosition))) Redraw();
}

void MasterMandalaDrawer::DrawEnd() {
  if (!StartLineDrawn()) DrawStartLine();
  Points().empty() ? MakeDot() : Complete();

  MandalaCreator& creator = *MandalaCreator::Instance();
  creator.registerNewMandalaLines(currentLineObjects);
  Finish(kBlack, kFinishedOrder);
  creator.SetOkButtonStatus(true);
}

void MasterMandalaDrawer::MakeDot() { Points() = {pointStartTouch, pointStartTouch + Vec2(1, 0)}; }

void MasterMandalaDrawer::Finish(Color color, int sortingOrder) {
  Redraw();
  for (const auto& line : std::exchange(currentLineObjects, {})) {
    line->SetColor(color);
    line->SetSortingOrder(sortingOrder);
    line->Object().SetLayer(CameraControl::LayerName(CameraControl::Layer::CreatedColoringPage));
    strokeLines.push_back(line);
  }
  linePoints = nullptr;
  ++lineCounter;
}

void MasterMandalaDrawer::CancelCurrentDrawingAction() {
  Discard(currentLineObjects);
  linePoints = nullptr;
}

void MasterMandalaDrawer::Redraw() {
  for (const auto& line : currentLineObjects) line->Rebuild();
}

}  // namespace tinsel
