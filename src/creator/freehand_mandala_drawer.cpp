/*
 * Turns accepted finger moves into a path and copies its points to the line being drawn. The first
 * accepted move snaps the start, and `Complete` snaps a free end. A full path is closed in the
 * midst of a stroke, and the base class's `DrawMove` then starts the next part at its last point.
 */
#include "creator/freehand_mandala_drawer.h"

#include "creator/mandala_creator.h"
#include "screens/zoom_controller.h"

namespace tinsel {
namespace {

constexpr float minLineSegmentLengthAsFactorOfThickness = 1;
constexpr float kTailInSnapDistances = 2;

}  // namespace

void FreehandMandalaDrawer::DrawStartLine() {
  MasterMandalaDrawer::DrawStartLine();
  path = FreehandPath(pointStartTouch);
  endsAtSplit = false;
}

bool FreehandMandalaDrawer::Accepts(Vec2 point) const {
  return glm::distance(path.LastPoint(), point) > LineThickness() * minLineSegmentLengthAsFactorOfThickness;
}

void FreehandMandalaDrawer::DrawMove(Vec2 touchPosition) {
  // Waiting for a real move keeps the next stroke from staying a dot.
  if (StartLineDrawn() && path.IsFull() && Accepts(ToRotationSpace(touchPosition))) {
    // Set before `Complete`, so that it marks every point and leaves the end where the next part
    // begins.
    endsAtSplit = true;
    Complete();
    EndPart();
    pointStartTouch = path.LastPoint();
    startsAtSplit = true;
  }
  MasterMandalaDrawer::DrawMove(touchPosition);
}

bool FreehandMandalaDrawer::Follow(Vec2 point) {
  if (!Accepts(point)) return false;
  path.Add(point);
  if (path.AcceptedCount() == 2 && !startsAtSplit) {
    path.MoveStart(MandalaCreator::Instance()->NearestLinePointInDirection(pointStartTouch, point - pointStartTouch));
  }
  Points() = path.Points();
  return true;
}

int FreehandMandalaDrawer::MarkedCount() const {
  if (endsAtSplit) return std::ssize(path.Points());
  // The snap distance is in canvas pixels, the points in screen pixels: 15 at zoom 2 leaves out a
  // tail of 2 * 15 * 2 = 60.
  const float tail = kTailInSnapDistances * MandalaCreator::Instance()->DistanceForLineSnap();
  return path.CountBeforeTail(tail * ZoomController::Instance()->CurrentZoomFactor().x);
}

void FreehandMandalaDrawer::Complete() {
  MandalaCreator& creator = *MandalaCreator::Instance();
  creator.adLinePoints(std::span(Points()).first(MarkedCount()));
  if (endsAtSplit) return;
  Vec2& end = Points().back();
  end = creator.NearestLinePointInDirection(end, end - Points().end()[-2]);
}

}  // namespace tinsel
