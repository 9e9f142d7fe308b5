/*
 * Creates, selects and clears the stamps, with at most one in edit mode. Selecting a stamp first
 * lets go of the one before, and a change of tool or a loss of focus lets go as well. Letting go
 * ends in the stamp's own `DeactivateEditModeByController`, which may push an undo entry.
 */
#include "overlays/stamp_manager.h"

#include "canvas/drawer_main.h"
#include "overlays/stamp_library.h"
#include "overlays/stamp_object.h"
#include "platform/gfx/sprite.h"
#include "platform/scene/application.h"

namespace tinsel {

void StampManager::Start() {
  DrawerMain::OnChangeDrawingTool.Add(this, [this] { DeactivateStampEditMode(false, true); });
}

void StampManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) DeactivateStampEditMode(false, true);
}

SpritePtr StampManager::GetSprite(std::string_view pSpriteName) {
  const auto path = FindStampPicture(pSpriteName);
  return path ? LoadSprite(*path) : nullptr;
}

StampObject& StampManager::AddStamp() {
  return *Instantiate(stampContainerTemplate, &*stampContainerParent).Get<StampObject>();
}

void StampManager::InstantiateStamp(SpritePtr sourceSprite, Vec2 pPosition) {
  OnCreateStamp();
  // The old stamp is let go before the new one is recorded, so that its change comes before the
  // creation on the undo stack.
  DeactivateStampEditMode(false, true);
  StampObject& stamp = AddStamp();
  const bool underFinger = pPosition != Vec2{0};
  stamp.SetDefaultValues(underFinger ? pPosition : GetNextPositionOnSpawnGrid(), std::move(sourceSprite), underFinger);
  DrawerMain::Instance()->addToUndoStack({stamp.Object(), UndoAction::CreateStamp});
  ActivateStampEditMode(stamp, true);
}

void StampManager::InstantiateStamp(const StampSaveObject& pStamp) {
  if (SpritePtr sprite = GetSprite(pStamp.spriteName)) AddStamp().SetLoadedValues(std::move(sprite), pStamp);
}

void StampManager::ClearObjects() {
  // Without its snapshot the stamp pushes no undo entry when it is let go, which would refer to an
  // object about to be destroyed.
  if (stampInEditMode) stampInEditMode->DropSnapshot();
  DeactivateStampEditMode(false, false);
  // The container holds the texts too; only objects with a `StampObject` go.
  PlacedObject::DestroyAllIn<StampObject>(*stampContainerParent);
}

Vec2 StampManager::GetNextPositionOnSpawnGrid() { return spawnGrid.Next(Screen::Size()); }

void StampManager::ActivateStampEditMode(StampObject& pStamp, bool pInstantiating) {
  // Without this, touching the selected stamp would end its edit and begin another, splitting one
  // undo step in two.
  if (stampInEditMode == &pStamp) return;
  DeactivateStampEditMode(false, true);
  stampInEditMode = pStamp;
  pStamp.BeginEditing(pInstantiating);
}

void StampManager::DeactivateStampEditMode(bool /*pTappedGreenButtonInToolset*/, bool animation) {
  // The reference is emptied before the stamp is told, so a call back into the manager finds
  // nothing selected.
  if (const auto stamp = std::exchange(stampInEditMode, nullptr)) stamp->DeactivateEditModeByController(animation);
}

void StampManager::DeactivateEditModeIfClickedOnNonUIObject(Vec2 touchPosition) {
  if (stampInEditMode && !stampInEditMode->GetTransform().ContainsWorldPoint(touchPosition)) {
    DeactivateStampEditMode(false, true);
  }
}

bool StampManager::IsUsingRotateResizeTool() const {
  return stampInEditMode && stampInEditMode->UsingRotateResizeTool();
}

bool StampManager::IsStampDragable() const { return stampInEditMode && stampInEditMode->IsDragable; }

void StampManager::SetPosition(Vec2 pPosition) {
  if (stampInEditMode) stampInEditMode->SetStampContainerPosition(pPosition);
}

bool StampManager::IsStampUnderRaycast() {
  Log::Info("Stamp IsStampUnderRaycast");
  StampObject* stamp = PlacedObject::UnderPointer<StampObject>("Stamp");
  // A miss leaves the earlier find in place, so `StampUnderRaycast` tells of this touch only when
  // the answer here is true.
  if (stamp) stampUnderRaycast = stamp;
  return stamp;
}

}  // namespace tinsel
