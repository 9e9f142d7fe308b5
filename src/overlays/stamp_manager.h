#pragma once

#include "foundation/singleton.h"
#include "overlays/stamp_rules.h"
#include "platform/core/event.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

class StampObject;
struct StampSaveObject;

/// The stamps on the drawing, and which of them is being edited. Positions are screen pixels.
class StampManager : public Singleton<StampManager> {
 public:
  /// At the start of making a new stamp.
  Event<> OnCreateStamp;

  Template stampContainerTemplate;
  /// The parent of every stamp and every text.
  Ref<Transform> stampContainerParent;

  /// The picture of that name in any sheet, if there is one.
  static SpritePtr GetSprite(std::string_view pSpriteName);

  /// Makes a new stamp and selects it. The position (0, 0) stands for the next place on the spawn grid.
  void InstantiateStamp(SpritePtr sourceSprite, Vec2 pPosition);
  /// Makes a saved stamp again, unless its picture no longer exists.
  void InstantiateStamp(const StampSaveObject& pStamp);
  void ClearObjects();

  Vec2 GetNextPositionOnSpawnGrid();
  void ResetStampSpawnGrid() { spawnGrid = {}; }

  StampObject* StampInEditMode() const { return stampInEditMode.Get(); }
  bool IsStampInEditMode() const { return StampInEditMode(); }
  void ActivateStampEditMode(StampObject& pStamp, bool pInstantiating);
  void DeactivateStampEditMode(bool pTappedGreenButtonInToolset, bool animation);
  void DeactivateEditModeIfClickedOnNonUIObject(Vec2 touchPosition);

  /// The stamp in edit mode is being turned or resized by its handle.
  bool IsUsingRotateResizeTool() const;
  bool IsStampDragable() const;
  void SetPosition(Vec2 pPosition);

  /// Looks for a stamp under the finger; `StampUnderRaycast` is the last one found.
  bool IsStampUnderRaycast();
  StampObject* StampUnderRaycast() const { return stampUnderRaycast.Get(); }

 private:
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;
  StampObject& AddStamp();

  StampSpawnGrid spawnGrid;
  Ref<StampObject> stampInEditMode, stampUnderRaycast;
};

}  // namespace tinsel
