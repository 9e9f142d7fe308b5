#include "overlays/placed_object.h"

#include "canvas/drawer_main.h"
#include "library/saving/saving_camera_control.h"
#include "overlays/toolset.h"
#include "platform/scene/application.h"
#include "platform/scene/input.h"
#include "platform/scene/tweens.h"
#include "platform/ui/raycast.h"
#include "screens/input_key_manager.h"
#include "screens/window_manager.h"
#include "screens/zoom_controller.h"

namespace tinsel {
namespace {

constexpr float punchAmount = 0.1f, punchDuration = 0.5f, punchElasticity = 0.5f;
constexpr int punchVibrato = 8;

/// Less than this many pixels is rounding, which must not count as a change.
constexpr float kLeastMove = 0.01f;

const Transform& ZoomContainer() { return ZoomController::Instance()->GetTransform(); }

}  // namespace

void PlacedObject::Awake() {
  // What is saved is where it was put.
  SavingCameraControl::OnBeforeCapture.Add(this, [this] { ComeToRest(), EndTypingLift(); });
  ZoomController::Instance()->OnZoomChanged.Add(this, &PlacedObject::OnZoomContainerChanged);
}

void PlacedObject::OnZoomContainerChanged() {
  if (isEditing) FitToolset();
}

bool PlacedObject::CanvasTakesTouches() {
  return DrawerMain::Instance()->DrawingEnabled() && WindowManager::instance()->ActiveScreen() == ScreenType::canvas;
}

Vec2 PlacedObject::CanvasSize() { return ZoomContainer().Size(); }

float PlacedObject::Zoom() { return ZoomContainer().LocalScale().x; }

SceneObject* PlacedObject::ParentOfHitOn(std::string_view layer) {
  for (const auto& hit : RaycastAll(Input::PointerPosition())) {
    if (hit->IsOnLayer(layer)) return &hit->GetTransform().Parent()->Object();
  }
  return nullptr;
}

void PlacedObject::SelectByTouchOrHold() {
  // On what is selected already, a hold would switch to the tool that is active, which lets go and takes it up again.
  if (!isEditing) InputKeyManager::OnTouchHoldToSelect.Add(this, &PlacedObject::OnTouchHoldStampToSelect);
  ActivateEditMode(false);
}

void PlacedObject::OnTouchHoldStampToSelect() {
  InputKeyManager::OnTouchHoldToSelect.RemoveAll(this);
  if (Object().ActiveInHierarchy() && CanvasTakesTouches()) ActivateEditMode(true);
}

void PlacedObject::OnReleaseObjectTouch() { InputKeyManager::OnTouchHoldToSelect.RemoveAll(this); }

void PlacedObject::ActivateEditMode(bool force) {
  if (Input::TouchCount() > 1) return;
  const DrawerMain& drawer = *DrawerMain::Instance();
  const bool isOtherTool = drawer.ActiveDrawingMode() == kind.otherTool;
  if (PlacedObject* other = isOtherTool ? OtherKindUnderPointer() : nullptr) return other->ActivateEditMode(false);
  if (isOtherTool || force) SwitchToOwnTool();
  if (drawer.ActiveDrawingMode() == kind.tool) Select();
}

void PlacedObject::BeginEditing(bool pInstantiating) {
  ComeToRest();
  isEditing = IsDragable = true;
  grip.reset();
  if (Input::PointerHeld()) Grip(Input::PointerPosition());
  ToggleToolset(true);
  FitToolset();
  StartSnapshot(pInstantiating);
}

void PlacedObject::EndEditing(bool animate) {
  isEditing = IsDragable = false;
  handle.reset();
  EndTypingLift();
  pendingSnapshot.Stop();
  ToggleToolset(false);
  KeepUndoStackObject();
  DropSnapshot();
  if (animate && Application::IsFocused()) DoDeselectAnimation();
}

void PlacedObject::ToggleToolset(bool shown) { toolset->Object().SetActive(shown); }

void PlacedObject::CreateUndoStackObject() {
  // A second snapshot would put what has been changed since the first beyond undo.
  if (!HasSnapshot()) StartSnapshot(false);
}

void PlacedObject::StartSnapshot(bool pInstantiating) {
  pendingSnapshot.Stop();
  // On the manager, because every capture of the canvas hides the objects for a moment, which ends their routines.
  pendingSnapshot = Manager().StartRoutine(CreateUndoStackObjectAndSetAsLastSibling(this, pInstantiating));
}

Routine PlacedObject::CreateUndoStackObjectAndSetAsLastSibling(Ref<PlacedObject> self, bool pInstantiating) {
  const Vec2 position = self->Place();
  co_await Frames{self->kind.framesBeforeSnapshot};
  if (!self) co_return;
  if (!pInstantiating) self->TakeSnapshot(position);
  self->GetTransform().SetAsLastSibling();
}

void PlacedObject::DoDeselectAnimation() {
  ComeToRest();
  punch = TweenPunchScale(*body, {-punchAmount * body->LocalScale(), punchDuration, punchVibrato, punchElasticity});
}

Rect PlacedObject::Places() const {
  const Transform& frame = GetTransform();
  Rect bounds = Rect::Around(frame.WorldCorners());
  bounds.x -= frame.Position().x, bounds.y -= frame.Position().y;
  return PlacesInSight(bounds, ObjectRoom());
}

void PlacedObject::PutAt(Vec2 position, bool underFinger) {
  const Vec2 onCanvas = NearestAllowed(position, PlacesOnCanvas(ZoomContainer().WorldRect()));
  GetTransform().SetPosition(underFinger ? onCanvas : NearestAllowed(onCanvas, Places()));
}

void PlacedObject::FollowFinger(Vec2 finger) {
  if (Input::TouchCount() > 1) return grip.reset();
  if (!grip) Grip(finger);
  // What lies beyond the canvas or the room, as a saved object may, comes in with the finger but goes no further out.
  Transform& frame = GetTransform();
  const Vec2 from = frame.Position();
  const Vec2 onCanvas = NearestAllowed(finger + *grip, PlacesOnCanvas(ZoomContainer().WorldRect()), from);
  const Vec2 place = NearestAllowed(onCanvas, Places(), from);
  if (glm::distance(place, from) > kLeastMove) frame.SetPosition(place);
  // Typing goes on from here.
  if (typedAt) typedAt = frame.LocalPosition();
  // Held back by an edge, it comes along as soon as the finger turns round.
  Grip(finger);
}

void PlacedObject::OnClickRotateResizeHandle() {
  const Transform& shown = toolset->turnHandle ? *toolset->turnHandle : toolset->GetTransform();
  handleToOwnPlace = toolset->turnHandle ? toolset->OwnPlaceOf(shown) - shown.Position() : Vec2{0, 0};
  handle.emplace(Input::PointerPosition() + handleToOwnPlace - GetTransform().Position());
}

void PlacedObject::Update() {
  if (!isEditing) return;
  if (handle && Input::TouchCount() <= 1) FollowHandle();
  if (!Input::PointerHeld()) grip.reset();
}

void PlacedObject::LateUpdate() {
  if (isEditing) ShowWhileTyped();
}

void PlacedObject::ShowWhileTyped() {
  if (!IsBeingTyped()) return EndTypingLift();
  // It turns about where it stands.
  if (handle) return;
  Transform& frame = GetTransform();
  if (!typedAt) typedAt = frame.LocalPosition();
  const Rect places = Places();
  Vec2 shown = NearestAllowed(frame.Parent()->TransformPoint(*typedAt), places);
  // Too high for the room, it shows its last line.
  if (Rect::Around(frame.WorldCorners()).height > ObjectRoom().height) shown.y = places.Max().y;
  if (glm::distance(shown, frame.Position()) > kLeastMove) frame.SetPosition(shown);
}

void PlacedObject::EndTypingLift() {
  if (const auto put = std::exchange(typedAt, std::nullopt)) GetTransform().SetLocalPosition(*put);
}

void PlacedObject::FollowHandle() {
  Transform& frame = GetTransform();
  const Vec2 finger = Input::PointerPosition() + handleToOwnPlace;
  const float radius = glm::distance(frame.Position(), frame.WorldCorners().back());
  const bool isOutside = !toolset->GetTransform().ContainsWorldPoint(finger);
  if (const auto step = handle->Follow(finger - frame.Position(), radius, isOutside)) {
    frame.SetLocalRotation(frame.LocalRotation() + step->degrees);
    ResizeBy(step->factor);
  }
}

void PlacedObject::Remove(UndoAction action) {
  DrawerMain::Instance()->addToUndoStack({Object(), action});
  Object().SetActive(false);
}

}  // namespace tinsel
