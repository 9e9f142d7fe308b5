/*
 * Settles sizes and positions by walking the active objects from each root downwards, where
 * enabled elements first fit their own object and then arrange its children. The walk repeats
 * while it still moves the transforms' structure revision, up to a limit, and the final revision
 * is kept so that a call without changes returns at once. Fitters take part in the walk through
 * `FitSelf` and ask for content sizes through the preferred-size queries.
 */
#include "platform/ui/layout.h"

#include "platform/core/per_run.h"
#include "platform/core/redraw.h"
#include "platform/scene/scene_object.h"

namespace tinsel {
namespace {

/// A size can depend on one that is settled later in the same pass, so passes repeat until one changes nothing.
constexpr int kMostPasses = 4;

/// The structure revision for which the layout holds; 0 for none.
PerRun<std::uint64_t> settledRevision;

void ForEachElement(const SceneObject& object, auto&& visit) {
  for (const auto& component : object.Components()) {
    auto* element = dynamic_cast<UiElement*>(component.get());
    if (element && element->Enabled()) visit(*element);
  }
}

// Parents come before children because fitters read the parent's size, and fitting comes before
// arranging because groups divide the size that their object has by then.
void LayOut(SceneObject& object) {
  ForEachElement(object, [](UiElement& element) { element.FitSelf(); });
  ForEachElement(object, [](UiElement& element) { element.ArrangeChildren(); });
  for (Transform* child : object.GetTransform().Children()) {
    if (child->Object().ActiveSelf()) LayOut(child->Object());
  }
}

// A pass that changes something moves the revision and so calls for another. If it goes from 7 to
// 9 in the first pass and stays at 9 in the second, there is no third.
void RepeatUntilSettled(auto&& pass) {
  std::uint64_t before = 0;
  for (int i = 0; i < kMostPasses && before != Transform::StructureRevision(); ++i) {
    before = Transform::StructureRevision();
    pass();
  }
}

std::optional<float> LargestOpinion(const SceneObject& object, auto&& ask) {
  std::optional<float> largest;
  // An empty optional compares less than any value, so elements without an opinion do not count.
  ForEachElement(object, [&](UiElement& element) { largest = std::max(largest, ask(element)); });
  return largest;
}

}  // namespace

void Layout::Invalidate() { settledRevision = 0; }

void Layout::ForceLayout() {
  if (*settledRevision == Transform::StructureRevision()) return;
  RepeatUntilSettled([] {
    for (Transform* root : RootTransforms()) {
      if (root->Object().ActiveSelf()) LayOut(root->Object());
    }
  });
  settledRevision = Transform::StructureRevision();
}

void Layout::ForceLayout(SceneObject& object) {
  if (object.ActiveInHierarchy()) return ForceLayout();
  // Inactive ancestors are settled first, from the top down, since the walk from the roots skips
  // them.
  if (Transform* parent = object.GetTransform().Parent()) ForceLayout(parent->Object());
  RepeatUntilSettled([&] { LayOut(object); });
}

std::optional<float> Layout::PreferredWidth(const SceneObject& object) {
  if (const auto* item = object.Get<LayoutItem>(); item && item->width) return item->width;
  return LargestOpinion(object, [](UiElement& element) { return element.PreferredWidth(); });
}

std::optional<float> Layout::PreferredHeight(const SceneObject& object, float width) {
  if (const auto* item = object.Get<LayoutItem>(); item && item->height) return item->height;
  return LargestOpinion(object, [&](UiElement& element) { return element.PreferredHeight(width); });
}

void Layout::Resize(Transform& transform, Vec2 size) {
  const Vec2 growth = size - transform.Size();
  // The factor makes the tolerance a hundred times wider. Without it, tiny differences would move
  // the revision and keep the passes going.
  if (NearlyEqual(growth * 0.01f, {0, 0})) return;  // Rounding errors must not pass for changes.
  const Vec2 anchor = (transform.AnchorMin() + transform.AnchorMax()) / 2.f;
  transform.SetSize(size);
  // With the pivot at 0.5 and the anchors at 0, growing by 100 moves the pivot by 50, so the edge
  // at the anchors stays put.
  transform.SetAnchoredPosition(transform.AnchoredPosition() + growth * (transform.Pivot() - anchor));
}

void ContentFitter::FitSelf() {
  Transform& transform = GetTransform();
  const Vec2 least = fillsParent && transform.Parent() ? transform.Parent()->Size() : Vec2{0};
  Vec2 size = transform.Size();
  if (fitsWidth) size.x = std::max(least.x, Layout::PreferredWidth(Object()).value_or(size.x));
  // Asked with the width just fitted, because the height of wrapped text depends on it.
  if (fitsHeight) size.y = std::max(least.y, Layout::PreferredHeight(Object(), size.x).value_or(size.y));
  Layout::Resize(transform, size);
}

void AspectFitter::SetRatio(float value) {
  if (value > 0 && Redraw::Set(ratio, value)) Layout::Invalidate();
}

std::optional<float> AspectFitter::PreferredWidth() {
  if (mode != Mode::WidthFromHeight) return std::nullopt;
  return GetTransform().Size().y * ratio;
}

std::optional<float> AspectFitter::PreferredHeight(float width) {
  if (mode != Mode::HeightFromWidth) return std::nullopt;
  return width / ratio;
}

void AspectFitter::FitSelf() {
  Transform& transform = GetTransform();
  const Vec2 room = transform.Parent() ? transform.Parent()->Size() : transform.Size();
  float width = transform.Size().x;
  // In a parent of 200 by 100 with a ratio of 1.5, this gives 150 by 100, while covering gives 200
  // by about 133.
  if (mode == Mode::InsideParent) width = std::min(room.x, room.y * ratio);
  if (mode == Mode::CoverParent) width = std::max(room.x, room.y * ratio);
  if (mode == Mode::WidthFromHeight) width = transform.Size().y * ratio;
  Layout::Resize(transform, {width, width / ratio});
}

void ScalesToFit::Affect(DrawState& state) const {
  const Vec2 room = state.rect.Size() / glm::max(designSize, Vec2{1e-3f});
  const float scale = std::min({1.f, room.x, room.y});
  // Shifting by the centre times (1 - scale) keeps the centre of the rectangle in place.
  if (scale < 1) state.Apply(Affine::From(state.rect.Center() * (1 - scale), 0, Vec2{scale}));
}

}  // namespace tinsel
