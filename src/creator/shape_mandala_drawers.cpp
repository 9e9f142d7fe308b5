/*
 * Lays the points of lines, outlines and dots. A move of the finger rewrites the whole shape, and
 * lifting it passes the points of a line or outline to the creator's snap grid.
 */
#include "creator/shape_mandala_drawers.h"

#include "creator/mandala_creator.h"
#include "platform/gfx/lines/curves.h"
#include "platform/scene/application.h"

namespace tinsel {
namespace {

/// An outline that begins nearer to the centre than the screen's height divided by this is centred.
constexpr int kCentreSnapDivisor = 25;
constexpr int kPointOrder = 5;

}  // namespace

bool StraightLineMandalaDrawer::Follow(Vec2 point) {
  // The start can't snap until a first move gives a direction to search in.
  if (Points().empty()) {
    pointStartTouch = MandalaCreator::Instance()->NearestLinePointInDirection(pointStartTouch, point - pointStartTouch);
  }
  Points() = {pointStartTouch, point};
  return true;
}

void StraightLineMandalaDrawer::Complete() {
  MandalaCreator& creator = *MandalaCreator::Instance();
  Vec2& end = Points().back();
  // Searches along the line itself, from its loose end.
  end = creator.NearestLinePointInDirection(end, end - pointStartTouch);
  creator.adLinePoints(Points());
}

void EllipseMandalaDrawer::DrawBegin(Vec2 touchPosition, int sortingOrder) {
  MasterMandalaDrawer::DrawBegin(touchPosition, sortingOrder);
  // At a height of 2000 pixels, a middle less than 80 pixels out becomes the centre.
  if (glm::length(pointStartTouch) < Screen::Height() / kCentreSnapDivisor) pointStartTouch = {0, 0};
}

bool EllipseMandalaDrawer::Follow(Vec2 point) {
  Points().resize(shape.pointCount);
  // A triangle with the finger at (100, 50) from its middle gets the radii 120 and 100.
  WriteEllipse(pointStartTouch, (point - pointStartTouch) * Vec2(shape.xFactor, shape.yFactor), Points());
  return true;
}

void EllipseMandalaDrawer::Complete() { MandalaCreator::Instance()->adLinePoints(Points()); }

void PointMandalaDrawer::DrawMove(Vec2 touchPosition) {
  pointStartTouch = ToRotationSpace(touchPosition);
  DrawStartLine();
  MakeDot();
  EndPart();
  Finish(curColor, kPointOrder);
}

}  // namespace tinsel
