#pragma once

#include <functional>
#include <optional>

#include "foundation/singleton.h"
#include "platform/core/event.h"

namespace tinsel {

/// Moves and scales its own object, the container of the drawing: by pinch, pan and fling within the rectangle that
/// the drawing fills when zoomed out, and to the fixed views of captures and of the finishing screens.
/// Fingers are given in screen pixels.
class ZoomController : public Singleton<ZoomController> {
 public:
  using Action = std::function<void()>;

  static constexpr float MINZoomFactorDefault = 1;
  /// Less zoom than this past the minimum is rounding, and leaves the drawing no room to move.
  static constexpr float kLeastPannableZoom = 1e-3f;

  /// After a step of a pinch or pan, a zoom-out, and at the start of a transition. Flings and captures are silent.
  Event<> OnZoomChanged;

  /// The scale at which the whole drawing shows, and the largest that a pinch reaches.
  static float MinZoomFactor();
  static float MaxZoomFactor();
  /// Sets both limits; nothing moves.
  static void SetMinZoomFactor(float minFactor);
  /// Makes the minimum the scale at which `refTransform` just fits the viewport, and zooms out.
  void SetMinZoomFactor(const Transform& refTransform);
  void SetDefaultMinZoomScale();

  Vec2 CurrentZoomFactor() const { return GetTransform().LocalScale(); }
  bool ZoomIsSmall() const { return NearlyEqual(CurrentZoomFactor(), smallZoomFactor); }
  /// Whether a finger can move the drawing: only once it is larger than at the full view.
  bool CanPan() const { return CurrentZoomFactor().x > MinZoomFactor() * (1 + kLeastPannableZoom); }
  void ZoomOut();
  void ResetZoom() { ZoomOut(); }

  /// For captures: centres the drawing in the viewport at that scale.
  void SetZoom(float factor);
  void RegisterCurrentZoomStatus();
  void RestorePreviousZoomStatus();

  bool Zooming() const { return zooming; }
  void SetZooming(bool value);
  void SetStartMultitouchValues(Vec2 finger1, Vec2 finger2);
  void ResetStartMultitouchValues() { pinch.reset(); }
  /// One step of a pinch, while `Zooming` and no popup is open. Without a baseline it only sets one.
  void Zoom(Vec2 finger1, Vec2 finger2);

  void SetStartDraggingPosition(Vec2 fingerPosition);
  void HandleSingleFingerDragging(Vec2 fingerPosition);
  /// Lets the last movement run on and die away.
  void EnablePush() { hasPushed = true; }
  void ResetPush();

  void AnimateToZoomOut(bool bumpAtEnd, Action afterAnimation = {});
  void AnimateToSmall(Action afterAnimation = {});
  void GoToSmallDirectly();
  void AnimateToPostProcessing(Action afterAnimation = {});
  void GoToPostProcessingDirectly();
  void AnimateBump();

 protected:
  void Start() override;
  void Update() override;

 private:
  struct View {
    Vec2 position{0, 0};
    Vec2 scale{1, 1};
  };
  struct Pinch {
    float startDistance;
    float startScale;
    Vec2 lastMiddle;
  };

  void Show(const View& view);
  View SmallView(float drop);
  void ShrinkTo(const View& view, Action afterAnimation);
  void KeepWithinScreenBorders();

  bool started = false;
  bool zooming = false;
  std::optional<Pinch> pinch;
  Vec2 grip{0, 0};  ///< From the container's local position to the panning finger.
  Vec2 lastKnownFingerPosition{0, 0};
  Vec2 pushForce{0, 0};
  bool hasPushed = false;
  View registeredView;
  Vec2 smallZoomFactor{0, 0};
};

}  // namespace tinsel
