#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/ref.h"

namespace tinsel {

class SceneObject;

/// An object's place in the tree and in the plane, and its rectangle. World units are screen pixels, y upwards.
///
/// The anchors mark a box within the parent's rectangle, as fractions of it. The object's rectangle is that box plus
/// `SizeDelta`, and its pivot lies `AnchoredPosition` from the same point of that box. The pivot is the object's
/// position, about which it turns and scales. Anchors and pivot start in the centre, with no size.
class Transform final : public Referable {
 public:
  explicit Transform(SceneObject& object) : object(object) {}
  Transform(const Transform&) = delete;

  SceneObject& Object() const { return object; }

  Transform* Parent() const { return parent; }
  /// In drawing order. Copy the list before changing the tree while walking it.
  const std::vector<Transform*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Transform& Child(int index) const { return *children.at(index); }
  Transform* FindChild(std::string_view name) const;
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const Transform& ancestor) const;

  /// Becomes the last child of `newParent` (or a root), keeping either its world place or its local values.
  void SetParent(Transform* newParent, bool keepWorldPlace = true);
  int SiblingIndex() const;
  /// The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  Vec2 Position() const { return LocalToWorld().origin; }
  void SetPosition(Vec2 world);
  /// From the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 local);
  /// Degrees anticlockwise, within [0, 360).
  float LocalRotation() const { return rotation; }
  void SetLocalRotation(float degrees) { Move(rotation, WrapDegrees(degrees)); }
  float Rotation() const;
  void SetRotation(float degrees);
  Vec2 LocalScale() const { return scale; }
  void SetLocalScale(Vec2 value) { Move(scale, value); }
  void SetLocalScale(float value) { SetLocalScale(Vec2{value}); }
  /// The product of this scale and all above it.
  Vec2 LossyScale() const;

  const Affine& LocalToWorld() const;
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld() * local; }
  Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse() * world; }

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchorMin(Vec2 value) { SetAnchors(value, anchorMax); }
  void SetAnchorMax(Vec2 value) { SetAnchors(anchorMin, value); }
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value) { Move(pivot, value); }
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vec2 value) { Move(anchoredPosition, value); }
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value);

  /// The bottom left corner from the lower anchor, and the top right corner from the upper one.
  Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.f - pivot); }
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
  void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
  /// Covers the parent's rectangle, whatever its size.
  void Stretch();

  /// The rectangle's size in local units, whatever the anchors.
  Vec2 Size() const;
  void SetSize(Vec2 value) { SetSizeDelta(value - AnchorBoxSize()); }
  Rect LocalRect() const { return Rect::Between(-Size() * pivot, Size() * (1.f - pivot)); }
  Corners WorldCorners() const;
  /// The upright box around the world corners.
  Rect WorldRect() const { return Rect::Around(WorldCorners()); }
  bool ContainsWorldPoint(Vec2 world) const;

  /// Grows whenever any object changes its size, anchors, parent, sibling order or active state, or is made or
  /// destroyed; mere moves leave it alone. Layout need only run when it has grown.
  static std::uint64_t StructureRevision();

 private:
  friend class World;
  friend class SceneObject;

  static void StructureChanged();

  template <class T>
  bool Move(T& field, T value) {
    if (field == value) return false;
    field = value;
    Moved();
    return true;
  }
  void Moved();
  void Invalidate();
  void Refresh() const;
  Vec2 AnchorBoxSize() const;
  Vec2 AnchorPoint() const;
  std::vector<Transform*>& Siblings() const;

  SceneObject& object;
  Transform* parent = nullptr;
  std::vector<Transform*> children;
  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, anchoredPosition{0}, sizeDelta{0}, scale{1};
  float rotation = 0;

  // Worked out on demand. Everything below a stale transform is stale too.
  mutable bool stale = true;
  mutable Vec2 size;
  mutable Affine localToWorld;
};

}  // namespace tinsel
