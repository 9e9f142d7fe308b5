#pragma once

#include "canvas/canvas_background.h"
#include "overlays/stamp_manager.h"
#include "overlays/stamp_object.h"
#include "overlays/text_manager.h"
#include "overlays/text_object.h"
#include "support/saving_test.h"

namespace tinsel {

/// For journeys with texts and stamps, on the page "grid".
class OverlayTest : public SavingTest {
 protected:
  static constexpr char kStamp[] = "common_sheet_3";

  OverlayTest() { ConfigureRemote(R"({"inapp_review_enablefromsession": -1})"); }

  static StampObject* SelectedStamp() { return StampManager::Instance()->StampInEditMode(); }
  static TextObject* SelectedText() { return TextManager::Instance()->TextInEditMode(); }

  /// What is on the drawing, from the back to the front.
  template <class T = PlacedObject>
  static std::vector<T*> Placed() {
    return CanvasBackground::Instance()->textAndStampContainer->Object().GetAllInChildren<T>();
  }

  /// Where an object lies, in canvas pixels.
  struct Frame {
    Vec2 position, size;
    float rotation;

    friend std::ostream& operator<<(std::ostream& out, const Frame& frame) {
      return out << fmt::format("({}, {}) {} x {} turned {}", frame.position.x, frame.position.y, frame.size.x,
                                frame.size.y, frame.rotation);
    }
    /// To well within a pixel.
    bool operator==(const Frame& other) const {
      return glm::distance(position, other.position) < 0.1f && glm::distance(size, other.size) < 0.1f &&
             std::abs(rotation - other.rotation) < 0.01f;
    }
  };
  static Frame FrameOf(const PlacedObject& object) {
    const Transform& frame = object.GetTransform();
    return {frame.LocalPosition(), frame.Size(), frame.LocalRotation()};
  }
  static Vec2 CentreOf(const PlacedObject& object) { return object.GetTransform().Position(); }

  /// A point of the view, in fractions from its bottom left.
  static Vec2 InView(float x, float y) {
    const Rect view = Rect::Around(CanvasBackground::Instance()->DeviceMaxDrawingViewPortScreenSpaceCorners());
    return view.Min() + view.Size() * Vec2{x, y};
  }

  /// Straight up out of the panel, and on to a point.
  void DragOut(std::string_view cell, Vec2 to) {
    driver->WaitFor(cell);
    const Vec2 from = driver->Reach(cell);
    driver->Drag({from, {from.x, to.y}, to});
  }

  StampObject& AddStamp(Vec2 at, std::string_view name = kStamp) {
    Tap("ToolStamp");
    DragOut(name, at);
    return *Ref(SelectedStamp());
  }

  TextObject& AddText(Vec2 at, const std::string& words, std::string_view font = "Quicksand") {
    Tap("ToolText");
    DragOut(font, at);
    driver->Type(words);
    return *Ref(SelectedText());
  }

  /// Swings an object's handle round its centre, and ends so many times as far from it.
  void Turn(const PlacedObject& object, std::string_view handle, float degrees, float reach) {
    const Vec2 centre = CentreOf(object), arm = driver->Reach(handle) - centre;
    std::vector<Vec2> arc;
    for (const float t : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
      arc.push_back(centre + Rotated(arm, degrees * t) * Lerp(1.f, reach, t));
    }
    driver->Drag(arc);
  }

  /// Late enough after the last touch to be no double tap.
  void Select(const PlacedObject& object) {
    driver->Wait(0.4);
    driver->Tap(CentreOf(object));
  }

  void LetGo() { driver->Tap(InView(0.01f, 0.5f)); }
};

}  // namespace tinsel
