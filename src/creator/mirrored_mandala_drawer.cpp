/*
 * Extends the freehand line by calling the base class's step first and adding the reflected half
 * after it.
 */
#include "creator/mirrored_mandala_drawer.h"

#include "creator/mandala_creator.h"

namespace tinsel {

void MirroredMandalaDrawer::DrawBegin(Vec2 touchPosition, int sortingOrder) {
  FreehandMandalaDrawer::DrawBegin(touchPosition, sortingOrder);
  // The centre itself lies in no direction.
  reflectionLine = NearlyEqual(pointStartTouch, {0, 0}) ? Vec2(0, 1) : glm::normalize(pointStartTouch);
}

void MirroredMandalaDrawer::DrawStartLine() {
  FreehandMandalaDrawer::DrawStartLine();
  AddCopies("mirroredSymmetryLine", reflectionLine);
}

void MirroredMandalaDrawer::Complete() {
  FreehandMandalaDrawer::Complete();
  std::vector<Vec2> mirrored(Points().begin(), Points().begin() + MarkedCount());
  // Reflects about a unit vector: with the line along (0, 1), the point (3, 4) becomes (-3, 4).
  // This is why DrawBegin normalises the direction.
  for (Vec2& point : mirrored) point = 2 * glm::dot(point, reflectionLine) * reflectionLine - point;
  MandalaCreator::Instance()->adLinePoints(mirrored);
}

}  // namespace tinsel
