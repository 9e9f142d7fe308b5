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
/// resized by a handle, and deleted. Its object's rectangle is its frame, in canvas pixels. Wherever it is put, and
/// whatever moves while it is selected, its middle is held where its handles can all be reached.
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

  // For its controls.

  virtual void OnTouchObject() = 0;
  virtual void OnReleaseObjectTouch();
  virtual void OnPointerUp() { grip.reset(); }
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

  static bool CanvasTakesTouches();
  static Vec2 CanvasSize();
  static float Zoom();

  bool IsEditing() const { return isEditing; }
  /// Selects it at once where the active tool allows, and otherwise if the finger stays.
  void SelectByTouchOrHold();
  virtual void OnTouchHoldStampToSelect();
  /// Moves it to a point of the screen, or as near as the canvas and the room for its handles allow.
  void MoveTo(Vec2 position);
  /// Keeps it as far from the finger as it was at `Grip`, or else at the first call of this touch.
  void FollowFinger(Vec2 finger);
  void Grip(Vec2 finger);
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
  /// Puts it there, or as near as the room for its handles allows.
  void PutAt(Vec2 place);
  void ToggleToolset(bool shown);
  void FollowHandle();
  void DoDeselectAnimation();

  Kind kind;
  bool isEditing = false;
  std::optional<Vec2> grip;  ///< From the dragging finger to the object.
  /// Where it was put while it is selected, before it was held in the room, in its parent's units: the finger keeps
  /// its distance from there, and it goes back there once the room, the view or the keyboard allows.
  std::optional<Vec2> unheld;
  std::optional<TurnAndResize> handle;
  RoutineHandle pendingSnapshot;
  Tween punch;
};

}  // namespace tinsel
