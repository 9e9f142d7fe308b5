/*
 * Works the mandala creator through touches: opens it from its button, sets the segment slider and
 * draws through design points, which the zoom controller's transform carries to the screen.
 */
#include "drive/creator_journey.h"

#include "creator/mandala_creator.h"
#include "drive/journey.h"
#include "platform/scene/scene_object.h"
#include "screens/zoom_controller.h"

namespace tinsel {

void OpenCreator(Driver& driver) {
  WaitAndTap(driver, "Design");
  driver.WaitFor("Segments");
  driver.Wait(1);
}

void ChooseSegments(Driver& driver, int segments) {
  driver.Reach("Segments");
  const Rect track = FindObject("Segments")->GetTransform().FindChild("HandleArea")->WorldRect();
  // The share of the track that lies left of the number. If the bounds were 4 and 12, 6 segments
  // would give 2 / 8 = 0.25.
  const float part =
      float(segments - MandalaCreator::kMinSegments) / (MandalaCreator::kMaxSegments - MandalaCreator::kMinSegments);
  driver.Drag({track.Center(), {track.x + track.width * part, track.Center().y}});
}

Vec2 ScreenPointOfDesign(Vec2 point) { return ZoomController::Instance()->GetTransform().TransformPoint(point); }

void DrawInCreator(Driver& driver, std::vector<Vec2> points) {
  for (Vec2& point : points) point = ScreenPointOfDesign(point);
  driver.Drag(points);
  driver.Wait(0.4);
}

}  // namespace tinsel
