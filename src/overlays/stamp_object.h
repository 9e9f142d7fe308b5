#pragma once

#include "overlays/placed_object.h"
#include "overlays/stamp_save_object.h"
#include "overlays/stamp_undo_stack_object.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

class Image;

/// One stamp on the drawing. The scale of its `body` carries the mirroring.
class StampObject : public PlacedObject {
 public:
  StampObject();

  Ref<Image> stampImage;

  /// Makes it a new stamp at a point of the screen, which may be under a finger.
  void SetDefaultValues(Vec2 pPosition, SpritePtr pSourceSprite, bool underFinger);
  void SetLoadedValues(SpritePtr stamp, const StampSaveObject& saved);
  /// Its saved form, at that place among the stamps and texts.
  StampSaveObject ToSaveObject(int sortingOrder) const;

  const std::string& SpriteName() const;
  /// For each axis 1, or -1 when it is mirrored.
  Vec2 Flip() const { return glm::sign(body->LocalScale()); }

  void SetStampContainerPosition(Vec2 finger);
  void DeactivateEditModeByController(bool animate);
  void DropSnapshot() override { temporaryUndoStackObject.reset(); }
  bool HasChanged() const override;

  void OnTouchObject() override;
  void OnPointerDownFlipButton();
  void OnPointerUpFlipButton() { IsDragable = IsEditing(); }
  void DeleteActiveStamp();

 private:
  void Start() override;
  Component& Manager() const override;
  PlacedObject* OtherKindUnderPointer() const override;
  void SwitchToOwnTool() override;
  void Select() override;
  void ResizeBy(float factor) override;
  void FitToolset() override;
  void TakeSnapshot(Vec2 position) override { temporaryUndoStackObject = Snapshot(position); }
  bool HasSnapshot() const override { return temporaryUndoStackObject.has_value(); }
  void KeepUndoStackObject() override;

  static Vec2 DefaultSize();
  void SetBoundedSize(Vec2 size);
  void ClampToLastStampActionValues();
  void SetThisStampLastUsedSize();
  StampUndoStackObject Snapshot(Vec2 position) const;
  void Restore(const StampUndoStackObject& snapshot);

  std::optional<StampUndoStackObject> temporaryUndoStackObject;
};

}  // namespace tinsel
