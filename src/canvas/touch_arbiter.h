#pragma once

#include <cstddef>

#include "platform/core/geometry.h"

namespace tinsel {

class DrawerMain;

/// Decides every frame what the fingers on the canvas mean: a pinch, a pan, a stroke of the active tool, or the drag
/// of a stamp or text.
class TouchArbiter {
 public:
  explicit TouchArbiter(DrawerMain& drawer) : drawer(drawer) {}

  void Start();
  void Update();

  /// End the stroke in progress, if there is one, though its finger is still down: keeping it, or dropping it.
  void FinishOpenStroke();
  void CancelOpenStroke();

  bool HasOpenStroke() const { return touch.boolBeginDrawn; }
  bool BoolDrawing() const { return touch.boolDrawing; }
  float MinimumDragDistance() const { return minimumDragDistance; }

  bool stampMotherTouched = false;
  bool textMotherTouched = false;

 private:
  enum class Gesture { None, Drawing, Pan, Pinch };

  /// The first finger in this frame.
  struct Finger {
    Vec2 position;
    bool down, held, up;
  };

  /// How far the finger has come with the active tool.
  struct ToolTouch {
    bool boolBeginFired = false;  ///< It went down on the canvas, so it may become a stroke.
    bool boolDrawing = false;     ///< It has moved far enough to be one.
    bool boolBeginDrawn = false;  ///< The tool has been told.
    bool boolDragging = false;    ///< It holds the selected stamp or text.
    /// It came so soon after the last that it may be the first finger of a pinch whose second is still on its way.
    bool mayBePinch = false;
  };

  bool TakesTouches() const;
  bool LeftViewportWhilePanning(Vec2 finger);
  bool IsPan() const;
  void Pan(Vec2 finger);
  void Pinch();
  void EndTouch();

  void UseTool(const Finger& finger);
  bool PickColor(const Finger& finger);
  /// Whether the active tool draws a line along the finger: the line tool, and the creator's tools.
  bool FollowsFinger() const;
  void Stroke(const Finger& finger);
  void BeginStroke();
  void PlaceStampOrText(const Finger& finger);

  DrawerMain& drawer;
  Gesture gesture = Gesture::None;
  ToolTouch touch;
  bool fingerIsSwipingOnBottomGUI = false;
  Vec2 touchBeginPosition{0, 0};
  float distance = 0;
  float minimumDragDistance = 0;
  float timeStartTouch = 0;
  float timeEndTouch = -1;
  float momentFirstTouch = 0;
  std::size_t pushesBeforeStroke = 0;
};

}  // namespace tinsel
