/*
 * Works out where an object lies from its parent, anchors, pivot, rotation and scale. Setters
 * store a changed value and mark the transform and everything below it as stale; reading the size
 * or the matrix recomputes them through Refresh, parents included. Changes to the tree, sizes or
 * anchors also raise one shared revision counter.
 */
#include "platform/scene/transform.h"

#include <stdexcept>

#include "platform/core/redraw.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

namespace tinsel {
namespace {

std::uint64_t structureRevision = 1;  // Only differences matter, so it may outlast a run.

// No local scale can make up for a zero scale above, so the value then passes unchanged instead of
// becoming infinite: 2 by 4 gives 0.5, 2 by 0 gives 2.
float DividedUnlessZero(float value, float by) { return by == 0 ? value : value / by; }

}  // namespace

std::uint64_t Transform::StructureRevision() { return structureRevision; }

void Transform::StructureChanged() { ++structureRevision; }

Transform* Transform::FindChild(std::string_view name) const {
  const auto found = std::ranges::find_if(children, [&](Transform* child) { return child->object.Name() == name; });
  return found == children.end() ? nullptr : *found;
}

bool Transform::IsWithin(const Transform& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Transform::SetParent(Transform* newParent, bool keepWorldPlace) {
  if (newParent == parent) return;
  // IsWithin counts the transform itself, so it can become neither its own parent nor a child of
  // its descendant. Either would close a loop that the recursive walks never leave.
  if (newParent && newParent->IsWithin(*this)) throw std::invalid_argument("An object cannot lie within itself");
  // Read before relinking, because all of these depend on the old parent.
  const Vec2 worldPosition = Position(), worldScale = LossyScale(), oldSize = Size();
  const float worldRotation = Rotation();

  // Siblings looks at the current parent, so the removal must come before the parent changes and
  // the append after it.
  std::erase(Siblings(), this);
  parent = newParent;
  Siblings().push_back(this);
  StructureChanged();
  Moved();

  if (keepWorldPlace) {
    const Vec2 above = parent ? parent->LossyScale() : Vec2{1};
    // The size delta counts from the anchor box, which changed with the parent. With stretched
    // anchors, a width of 100 kept under a parent 300 wide needs a delta of -200.
    SetSize(oldSize);
    SetLocalScale({DividedUnlessZero(worldScale.x, above.x), DividedUnlessZero(worldScale.y, above.y)});
    SetRotation(worldRotation);
    SetPosition(worldPosition);
  }
  // The new parent may differ in its active state; components hear of it once links and place are
  // final.
  object.RefreshActive();
}

std::vector<Transform*>& Transform::Siblings() const { return parent ? parent->children : World::Get().Roots(); }

int Transform::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  // The list still holds this transform, hence the minus one: of 4 siblings, SetAsLastSibling asks
  // for 4 and gets 3, which is the end of the list once this one is erased.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  StructureChanged();
  Moved();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

void Transform::SetPosition(Vec2 world) {
  if (world != Position()) SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Vec2 Transform::AnchorBoxSize() const { return parent ? parent->Size() * (anchorMax - anchorMin) : Vec2{0}; }

Vec2 Transform::AnchorPoint() const {
  // The point at this pivot's fraction of the anchor box, measured from the parent's pivot. With a
  // parent 200 wide and pivoted at 0.5, anchors 0.25 to 0.75 and an own pivot of 1 give 200 *
  // (0.25 + 0.5 - 0.5) = 50.
  return parent ? parent->Size() * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) : Vec2{0};
}

Vec2 Transform::LocalPosition() const { return AnchorPoint() + anchoredPosition; }

void Transform::SetLocalPosition(Vec2 local) {
  if (local != LocalPosition()) SetAnchoredPosition(local - AnchorPoint());
}

float Transform::Rotation() const { return parent ? WrapDegrees(parent->Rotation() + rotation) : rotation; }

void Transform::SetRotation(float degrees) { SetLocalRotation(parent ? degrees - parent->Rotation() : degrees); }

Vec2 Transform::LossyScale() const { return parent ? parent->LossyScale() * scale : scale; }

const Affine& Transform::LocalToWorld() const {
  Refresh();
  return localToWorld;
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
  if (Move(anchorMin, min)) StructureChanged();
  if (Move(anchorMax, max)) StructureChanged();
}

void Transform::SetSizeDelta(Vec2 value) {
  if (Move(sizeDelta, value)) StructureChanged();
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Uses the size delta just set, and undoes OffsetMin: offsets -10 and 30 with pivot 0.5 give a
  // delta of 40 and a position of 10.
  SetAnchoredPosition(min + sizeDelta * pivot);
}

void Transform::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets({0, 0}, {0, 0});
}

Vec2 Transform::Size() const {
  Refresh();
  return size;
}

Corners Transform::WorldCorners() const {
  Corners corners = LocalRect().GetCorners();
  for (Vec2& corner : corners) corner = TransformPoint(corner);
  return corners;
}

bool Transform::ContainsWorldPoint(Vec2 world) const {
  // A zero scale leaves the matrix without an inverse, so such an object contains no point.
  return LocalToWorld().Determinant() != 0 && LocalRect().Contains(InverseTransformPoint(world));
}

void Transform::Moved() {
  Invalidate();
  if (object.ActiveInHierarchy()) Redraw::Request();
}

void Transform::Invalidate() {
  // Everything below is stale already, so several changes in a row cost only one walk down.
  if (std::exchange(stale, true)) return;
  for (Transform* child : children) child->Invalidate();
}

void Transform::Refresh() const {
  if (!std::exchange(stale, false)) return;
  size = AnchorBoxSize() + sizeDelta;
  const Affine local = Affine::From(LocalPosition(), rotation, scale);
  // This refreshes the parent too, so a fresh transform has no stale one above it; Invalidate
  // relies on that when it stops early.
  localToWorld = parent ? parent->LocalToWorld() * local : local;
}

}  // namespace tinsel
