/*
 * One stamp on the drawing: the frame carries its position, size and rotation, and `body` carries
 * its flips as a scale of 1 or -1. New and loaded stamps get their picture and a bounded size
 * here, and selection goes through `StampManager`, which calls back to begin and end the edit.
 * When the edit ends, a difference from the snapshot becomes an undo entry, and then size and
 * rotation are snapped.
 */
#include "overlays/stamp_object.h"

#include "canvas/drawer_main.h"
#include "engagement/analytics_handler.h"
#include "foundation/vantors_debug.h"
#include "overlays/saved_frame.h"
#include "overlays/stamp_controller.h"
#include "overlays/stamp_manager.h"
#include "overlays/text_manager.h"
#include "overlays/text_object.h"
#include "overlays/toolset.h"
#include "platform/gfx/sprite.h"
#include "platform/scene/application.h"
#include "platform/ui/image.h"

namespace tinsel {
namespace {

constexpr float kNewStampSide = 0.2f;  ///< Of the screen's height.

/// The oldest records, those without a rotation, were measured on a smaller scale.
float EnlargementOfOldestRecords() { return 2 * (1 + Screen::Height() / 2000.f); }

}  // namespace

StampObject::StampObject()
    : PlacedObject({.tool = DrawingModes::stamp, .otherTool = DrawingModes::text, .framesBeforeSnapshot = 1}) {}

void StampObject::Start() { AnalyticsHandler::SetStampToolUsed(true); }

// Divided by the zoom to look equally large at any zoom: on a screen 2000 high at zoom 2 the side
// is 200 canvas pixels, which show as 400.
Vec2 StampObject::DefaultSize() { return Vec2{kNewStampSide * Screen::Height() / Zoom()}; }

void StampObject::SetBoundedSize(Vec2 size) { GetTransform().SetSize(BoundedStampSize(size, CanvasSize().x)); }

void StampObject::SetDefaultValues(Vec2 pPosition, SpritePtr pSourceSprite, bool underFinger) {
  stampImage->SetSprite(std::move(pSourceSprite));
  // The size comes before the position, because `PutAt` works out the allowed places from the
  // frame's corners.
  SetBoundedSize(DefaultSize());
  PutAt(pPosition, underFinger);
}

void StampObject::SetLoadedValues(SpritePtr stamp, const StampSaveObject& saved) {
  const SavedFrame frame{{saved.relPosX, saved.relPosY}, {saved.width, saved.height}, saved.rotZ.value_or(0)};
  if (frame.IsRelative()) Log::Info("Stamp new relative position");
  if (frame.HasScreenPosition()) Log::Info("Stamp old saving/loading method");
  frame.Place(GetTransform());

  const std::optional<Vec2> size = frame.SizeOnCanvas();
  // What counts is whether a rotation was recorded, not its value: a recorded 0 is not enlarged.
  // Without one, a screen 2000 high gives a factor of 4, so 50 becomes 200.
  SetBoundedSize(size ? *size * (saved.rotZ ? 1 : EnlargementOfOldestRecords()) : DefaultSize());
  // A size that was finite in the record can still overflow in the multiplication.
  if (!IsFinite(GetTransform().Size())) SetBoundedSize(DefaultSize());
  stampImage->SetSprite(std::move(stamp));
  // Anything but -1 counts as unflipped, so a 0 in a record cannot make the stamp vanish.
  body->SetLocalScale({saved.flipX == -1 ? -1 : 1, saved.flipY == -1 ? -1 : 1});
}

StampSaveObject StampObject::ToSaveObject(int sortingOrder) const {
  const SavedFrame frame = SavedFrame::Of(GetTransform());
  VantorsDebug::Log("relPosX", frame.position.x);
  VantorsDebug::Log("relPosY", frame.position.y);
  return {.relPosX = frame.position.x,
          .relPosY = frame.position.y,
          .width = frame.size.x,
          .height = frame.size.y,
          .rotZ = frame.rotZ,
          .flipX = Flip().x,
          .flipY = Flip().y,
          .spriteName = SpriteName(),
          .sortingOrder = sortingOrder};
}

// Needs a sprite to be set, which both `SetDefaultValues` and `SetLoadedValues` do.
const std::string& StampObject::SpriteName() const { return stampImage->GetSprite()->name; }

Component& StampObject::Manager() const { return *StampManager::Instance(); }

PlacedObject* StampObject::OtherKindUnderPointer() const {
  TextManager& texts = *TextManager::Instance();
  return texts.IsTextUnderRaycast() ? texts.TextUnderRaycast() : nullptr;
}

void StampObject::SwitchToOwnTool() {
  // The panel is wanted now, so the controller's next update makes all remaining cells at once.
  StampController::Instance()->SetSlowLoad(false);
  DrawerMain::Instance()->ChangeDrawingModeToStamp(true);
}

void StampObject::Select() { StampManager::Instance()->ActivateStampEditMode(*this, false); }

void StampObject::OnTouchObject() {
  if (CanvasTakesTouches() && !IsEditing()) SelectByTouchOrHold();
}

void StampObject::SetStampContainerPosition(Vec2 finger) {
  if (IsDragable) FollowFinger(finger);
}

void StampObject::ResizeBy(float factor) {
  const Vec2 size = GetTransform().Size();
  // A step that is not allowed is dropped whole, not shortened. The width alone is tested, as the
  // height grows by the same factor.
  if (!StampWidthBounds(CanvasSize().x).Allows(size.x, size.x * factor)) return;
  SetBoundedSize(size * factor);
  // After the size, since the toolset is laid around the new one.
  FitToolset();
}

void StampObject::FitToolset() { toolset->Surround(GetTransform().Size()); }

void StampObject::OnPointerDownFlipButton() {
  // Keeps the stamp from following the finger that presses the button, as
  // `SetStampContainerPosition` tests this.
  IsDragable = false;
  body->SetLocalScale(Flip() * Vec2{-1, 1});
}

// The order matters. `EndEditing` compares with the snapshot before snapping, so snapping alone
// makes no undo entry. The snap then reads the size of the stamp let go before this one, which the
// last call overwrites with this stamp's.
void StampObject::DeactivateEditModeByController(bool animate) {
  EndEditing(animate);
  ClampToLastStampActionValues();
  SetThisStampLastUsedSize();
}

void StampObject::SetThisStampLastUsedSize() { StampController::LastStampSizeDelta = GetTransform().Size(); }

void StampObject::ClampToLastStampActionValues() {
  Transform& frame = GetTransform();
  // Bounded, or a size from a larger canvas would change again when the work is next opened.
  SetBoundedSize(SnappedStampSize(frame.Size(), *StampController::LastStampSizeDelta));
  frame.SetLocalRotation(SnappedStampRotation(frame.LocalRotation()));
}

void StampObject::DeleteActiveStamp() {
  // Ends the edit first, so that a change made in it lies below the removal on the undo stack and
  // each can be undone separately.
  StampManager::Instance()->DeactivateStampEditMode(false, true);
  Remove(UndoAction::RemoveStamp);
}

// The position is passed in because the snapshot is taken some frames after the selection, when a
// drag may already have moved the stamp. The sorting order is included, so being brought to the
// front counts as a change.
StampUndoStackObject StampObject::Snapshot(Vec2 position) const {
  return {position, GetTransform().Size(), Flip(), GetTransform().LocalRotation(), SortingOrder()};
}

bool StampObject::HasChanged() const { return HasSnapshot() && temporaryUndoStackObject != Snapshot(Place()); }

void StampObject::KeepUndoStackObject() {
  if (!HasChanged()) return;
  // Holds its own copy, because `EndEditing` drops the snapshot right after this.
  const auto restore = [this, before = *temporaryUndoStackObject](SceneObject&) { Restore(before); };
  DrawerMain::Instance()->addToUndoStack({Object(), UndoAction::ChangeStamp, restore});
}

void StampObject::Restore(const StampUndoStackObject& snapshot) {
  // A bounce still running would go on setting the body's scale and spoil the flip restored below.
  ComeToRest();
  // Set directly, without the bounds, to bring back exactly the size that was remembered.
  GetTransform().SetSize(snapshot.containerSize);
  GetTransform().SetLocalPosition(snapshot.position);
  GetTransform().SetLocalRotation(snapshot.prevRotationZ);
  body->SetLocalScale(snapshot.flipXY);
  SetSortingOrder(snapshot.sortOrder);
}

}  // namespace tinsel
