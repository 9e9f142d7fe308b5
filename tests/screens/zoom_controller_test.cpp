/*
 * Drives the zoom of an open drawing through single pinch steps, drags, flings and animated
 * transitions, and compares the resulting rectangle with the one seen at the start. OpenSheet has
 * to run first in a test, since it fetches the controller and records the untouched position that
 * later expectations are measured from. Most gestures go straight to the controller; one test
 * sends a whole pinch through the driver instead.
 */
#include "screens/zoom_controller.h"

#include "screens/popup_manager.h"
#include "support/app_test.h"

namespace tinsel {
namespace {

MATCHER_P(IsAt, point, "") { return glm::distance(arg, Vec2(point)) < 0.05f; }

class Zooming : public AppTest {
 protected:
  void OpenSheet() {
    Start();
    Tap("Blank");
    driver->Wait(2);
    zoom = ZoomController::Instance();
    whole = Shown();
    middle = whole.Center();
  }

  Rect Shown() const { return zoom->GetTransform().WorldRect(); }
  float Scale() const { return zoom->CurrentZoomFactor().x; }

  // The fingers lie on a horizontal line, half the distance to either side of the centre. The
  // controller gets absolute positions, so what a step does depends on the step before it.
  void PinchStep(Vec2 centre, float distance) {
    zoom->SetZooming(true);
    zoom->Zoom(centre - Vec2{distance / 2, 0}, centre + Vec2{distance / 2, 0});
  }

  Ref<ZoomController> zoom;
  Rect whole;
  Vec2 middle;
};

TEST_F(Zooming, ThePointBetweenTheFingersStaysUnderThem) {
  OpenSheet();
  const Vec2 start = middle + Vec2{100, 200};
  const Vec2 spot = zoom->GetTransform().InverseTransformPoint(start);
  PinchStep(start, 0);
  // The distance of 0 does not serve as a baseline, so this step sets it at 100. The next one, at
  // 300, therefore gives a scale of 3.
  PinchStep(start, 100);
  EXPECT_EQ(Shown(), whole) << "a step without a baseline only sets one";

  PinchStep(start, 300);
  PinchStep(start + Vec2{30, -20}, 300);
  EXPECT_FLOAT_EQ(Scale(), 3);
  EXPECT_THAT(zoom->GetTransform().TransformPoint(spot), IsAt(start + Vec2{30, -20}));

  PopupManager::Instance()->ShowNotification("Wait");
  // Without the notification this step would raise the scale to 5.
  PinchStep(start, 500);
  EXPECT_FLOAT_EQ(Scale(), 3);
}

TEST_F(Zooming, AFastPinchPastTheMaximumKeepsThePointBetweenTheFingersUnderThem) {
  OpenSheet();
  const Vec2 start = middle + Vec2{-200, -150};
  const Vec2 spot = zoom->GetTransform().InverseTransformPoint(start);
  struct Step {
    Vec2 centre;
    float distance, scale;
  };
  // Scale follows the ratio to the previous step: 1000 / 50 would be 20 and is held at 7, and 600
  // / 1200 halves 7 to 3.5. Measured from the first distance, the last step would still be at the
  // maximum.
  const Step steps[] = {{start, 50, 1}, {start, 1000, 7}, {start + Vec2{20, 10}, 1200, 7}, {start, 600, 3.5f}};
  for (const Step& step : steps) {
    PinchStep(step.centre, step.distance);
    EXPECT_FLOAT_EQ(Scale(), step.scale) << step.distance;
    EXPECT_THAT(zoom->GetTransform().TransformPoint(spot), IsAt(step.centre)) << step.distance;
  }
}

TEST_F(Zooming, AtTheMaximumAPinchPansAndAtTheMinimumTheDrawingIsBackInPlace) {
  OpenSheet();
  for (float distance : {50, 400}) PinchStep(middle, distance);
  PinchStep(middle + Vec2{40, 0}, 410);
  EXPECT_FLOAT_EQ(Scale(), 7);
  EXPECT_THAT(Shown().Center(), IsAt(middle + Vec2{40, 0}));

  // 7 * 10 / 410 is far below 1, so the scale stops at 1 and the shifted centre of the fingers no
  // longer counts.
  PinchStep(middle + Vec2{300, 300}, 10);
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_THAT(Shown().Center(), IsAt(middle));
}

TEST_F(Zooming, FingersZoomWithinTheRemoteLimitWhichIsNeverBelowTheMinimum) {
  for (auto [limit, reached] : {std::pair{3, 3.f}, {-5, 2.f}}) {
    ConfigureRemote(fmt::format(R"({{"max_zoomfactor": {}}})", limit));
    OpenSheet();
    driver->Pinch(middle, 100, 900);
    EXPECT_FLOAT_EQ(Scale(), reached);
    // The next round needs a new app that starts with the other limit.
    driver.reset();
  }
}

TEST_F(Zooming, AFlingDiesAwayAndABorderStopsItOnThatAxisOnly) {
  OpenSheet();
  zoom->SetZoom(2);
  // At zoom 2 the drawing is twice as high as before, so it can move half the original height
  // before its edge comes into view.
  const float room = whole.height / 2;
  zoom->SetStartDraggingPosition(middle);
  zoom->HandleSingleFingerDragging(middle + Vec2{10, room + 50});
  EXPECT_THAT(Shown().Center(), IsAt(middle + Vec2{10, room}));

  zoom->EnablePush();
  driver->Wait(1);
  // The last drag of 10 shrinks by the factor 0.68 at every step; eight terms, 10 + 6.8 + 4.624
  // and so on, add up to about 29.8.
  const float eightSteps = 10 * (1 - std::pow(0.68f, 8.f)) / (1 - 0.68f);
  EXPECT_THAT(Shown().Center(), IsAt(middle + Vec2{10 + eightSteps, room}));

  zoom->SetStartDraggingPosition(middle);
  zoom->HandleSingleFingerDragging(middle - Vec2{whole.width * 0.4f, 0});
  zoom->EnablePush();
  driver->Wait(1);
  EXPECT_NEAR(Shown().Max().x, whole.Max().x, 0.05f);
}

TEST_F(Zooming, TransitionsEndWhereTheDirectWayDoesAndACaptureLeavesNoTrace) {
  OpenSheet();
  int ended = 0;
  zoom->AnimateToPostProcessing([&] { ++ended; });
  driver->Wait(0.5);
  EXPECT_TRUE(zoom->ZoomIsSmall());
  const Rect small = Shown();
  EXPECT_THAT(small.Center(), IsAt(middle - Vec2{0, 28.8f}));

  zoom->RegisterCurrentZoomStatus();
  // Changing the zoom between registering and restoring shows that the restore really brings back
  // the small view.
  zoom->SetZoom(1);
  zoom->RestorePreviousZoomStatus();
  EXPECT_THAT(Shown().Min(), IsAt(small.Min()));

  zoom->AnimateToZoomOut(true, [&] { ++ended; });
  driver->Wait(0.5);
  EXPECT_THAT(Shown().Min(), IsAt(whole.Min()));
  EXPECT_EQ(ended, 2);

  zoom->GoToPostProcessingDirectly();
  EXPECT_THAT(Shown().Min(), IsAt(small.Min()));
}

}  // namespace
}  // namespace tinsel
