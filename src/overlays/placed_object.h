#pragma once

#include <optional>

#include "canvas/undo_stack_object.h"
#include "overlays/overlay_geometry.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/tween.h"

namespace tinsel {

class Toolset;
enum class DrawingModes;

/// What a text and a stamp on the drawing have in common: being selected by a touch or a hold, dragged, turned and
/// resized by a handle, and deleted. Its object's rectangle is its frame, in canvas pixels. It lies where the user put
/// it: a drag keeps it in sight, but what moves while it is selected moves only its handles, into reach.
class PlacedObject : public Component {
 public:
  Ref<Toolset> toolset;
  /// What is seen of it, and bounces when it is let go.
  Ref<Transform> body;
  bool IsDragable = false;

  /// The topmost `T` that has a part on that layer under the finger, if any.
  template <class T>
  static T* UnderPointer(std::string_view layer) {
    SceneObject* root = ParentOfHitOn(layer);
    return root ? root->Get<T>() : nullptr;
  }
  /// Destroys every `T` in the container, hidden ones too.
  template <class T>
  static void DestroyAllIn(const Transform& container) {
    for (T* object : container.Object().GetAllInChildren<T>(true)) {
      object->Object().SetActive(false);
      Destroy(object->Object());
    }
  }

  /// Its place among the texts and stamps, from the back.
  int SortingOrder() const { return GetTransform().SiblingIndex(); }
  void SetSortingOrder(int order) { GetTransform().SetSiblingIndex(order); }
  bool UsingRotateResizeTool() const { return handle.has_value(); }

  /// Selects it, if the active tool is the text or the stamp tool or `force` is set, and switches to its own tool.
  /// An object of the active tool's kind that lies under the same finger goes first.
  void ActivateEditMode(bool force);

  // For its manager.

  /// Shows the toolset. In a moment it comes to the front, and unless it is new, is remembered for undo.
  void BeginEditing(bool pInstantiating);
  /// Pushes an undo entry if it has changed since it was remembered, and hides the toolset.
  void EndEditing(bool animate);
  /// A new object has been put down: changes from here on are a step of their own.
  void CreateUndoStackObject();
  /// It is about to be destroyed, so nothing of this edit is worth an undo entry.
  virtual void DropSnapshot() = 0;
  /// It differs from what it was when it was selected, as its undo entry would say.
  virtual bool HasChanged() const = 0;

  // For its controls.

  virtual void OnTouchObject() = 0;
  virtual void OnReleaseObjectTouch();
  virtual void OnPointerUp() { grip.reset(); }
  /// The handle turns and resizes it from where it stands as it would from its own place.
  void OnClickRotateResizeHandle();
  void OnReleaseRotateResizeHandle() { handle.reset(); }

 protected:
  struct Kind {
    DrawingModes tool;
    DrawingModes otherTool;
    int framesBeforeSnapshot;
  };
  explicit PlacedObject(Kind kind) : kind(kind) {}

  void Awake() override;
  void Update() override;
  /// After the drag, the handle, the typing, the zoom and the keyboard of this frame.
  void LateUpdate() override;
  /// Its letters are being typed.
  virtual bool IsBeingTyped() const { return false; }

  static bool CanvasTakesTouches();
  static Vec2 CanvasSize();
  static float Zoom();

  bool IsEditing() const { return isEditing; }
  /// Where the user put it, in its parent's units, though typing shows it elsewhere.
  Vec2 Place() const { return typedAt ? *typedAt : GetTransform().LocalPosition(); }
  /// Selects it at once where the active tool allows, and otherwise if the finger stays.
  void SelectByTouchOrHold();
  virtual void OnTouchHoldStampToSelect();
  /// Puts a new object at a point of the screen: under a finger, as near as the canvas allows, for the finger to drag
  /// on from there; else as near as leaves it on the canvas and in sight.
  void PutAt(Vec2 position, bool underFinger);
  /// Keeps it as far from the finger as it was at `Grip`, or else at the first call of this touch, as far as the
  /// canvas and the room allow; held back by an edge, it comes back with the finger at once.
  void FollowFinger(Vec2 finger);
  void Grip(Vec2 finger) { grip = GetTransform().Position() - finger; }
  /// Hides it, for undo to show again.
  void Remove(UndoAction action);
  /// Ends the bounce, if there is one.
  void ComeToRest() const { punch.Complete(); }

  virtual Component& Manager() const = 0;
  virtual PlacedObject* OtherKindUnderPointer() const = 0;
  virtual void SwitchToOwnTool() = 0;
  virtual void Select() = 0;
  /// Does nothing when the result would be out of bounds.
  virtual void ResizeBy(float factor) = 0;
  virtual void FitToolset() = 0;
  /// Remembers it as it is now, but at that local position.
  virtual void TakeSnapshot(Vec2 position) = 0;
  virtual bool HasSnapshot() const = 0;
  /// Pushes the snapshot as an undo entry, if there is one and the object differs from it.
  virtual void KeepUndoStackObject() = 0;

 private:
  static SceneObject* ParentOfHitOn(std::string_view layer);
  static Routine CreateUndoStackObjectAndSetAsLastSibling(Ref<PlacedObject> self, bool pInstantiating);
  void StartSnapshot(bool pInstantiating);
  void OnZoomContainerChanged();
  /// Where its middle may go for it to lie on the canvas and be seen.
  Rect Places() const;
  /// Shows it where the line being typed is seen, or back where it was put once typing ends.
  void ShowWhileTyped();
  void EndTypingLift();
  void ToggleToolset(bool shown);
  void FollowHandle();
  void DoDeselectAnimation();

  Kind kind;
  bool isEditing = false;
  std::optional<Vec2> grip;  ///< From the dragging finger to the object.
  /// While its letters are being typed: where it was put, in its parent's units, to which it goes back.
  std::optional<Vec2> typedAt;
  std::optional<TurnAndResize> handle;
  /// From where the handle stands to its own place, on the screen, while it is held.
  Vec2 handleToOwnPlace{0, 0};
  RoutineHandle pendingSnapshot;
  Tween punch;
};

}  // namespace tinsel
