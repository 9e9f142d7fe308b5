/*
 * Lets a test lay out nodes at exact screen places and touch them with one finger. Each touch
 * method passes its event to Input and then steps the engine, so its effects can be checked as
 * soon as it returns.
 */
#pragma once

#include "platform/scene/input.h"
#include "scenes/widgets.h"
#include "support/graphics_test.h"

namespace tinsel {

/// A screen canvas whose units are the screen's pixels, 600 by 1000 of them, and a finger.
class UiTest : public GraphicsTest {
 protected:
  explicit UiTest(Vec2i screen = {600, 1000}) : GraphicsTest({.screen = screen}) {}

  /// A child of the canvas at a place on the screen.
  Node At(Rect place, std::string_view name = "Item") { return Place(root.Child(name), place); }
  static Node Place(Node node, Rect place) { return node.Size(place.width, place.height).Pin({0, 0}, place.Min()); }

  static Rect RectOf(Node node) {
    // Brings the layout up to date first, as a node may have been changed since the last step.
    Layout::ForceLayout();
    return node.GetTransform().WorldRect();
  }

  void Press(Vec2 position) {
    Input::FingerDown(0, finger = position);
    Step();
  }
  void MoveTo(Vec2 position, int frames = 1) {
    // `finger` takes the new place at once, and the way there is spread over the frames: from 0 to
    // 100 in four frames gives 25, 50, 75 and 100.
    const Vec2 from = std::exchange(finger, position);
    for (int i = 1; i <= frames; ++i) {
      Input::FingerMove(0, Lerp(from, position, float(i) / frames));
      Step();
    }
  }
  void Lift() {
    Input::FingerUp(0);
    Step();
  }
  void Tap(Vec2 position) {
    Press(position);
    Lift();
  }
  void Tap(Node node) { Tap(RectOf(node).Center()); }

  Node root = ScreenCanvas("Screen");

 private:
  Vec2 finger{0, 0};
};

inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << r.x << ' ' << r.y << ' ' << r.width << ' ' << r.height;
}

// Compares the four fields in the order of their declaration, each to within 0.1.
inline auto IsRect(float x, float y, float width, float height) {
  const auto near = [](float value) { return testing::FloatNear(value, 0.1f); };
  return testing::FieldsAre(near(x), near(y), near(width), near(height));
}

}  // namespace tinsel
