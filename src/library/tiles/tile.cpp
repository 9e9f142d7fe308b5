#include "library/tiles/tile.h"

#include <algorithm>

#include "library/init_coloringpage_index.h"
#include "platform/core/redraw.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "platform/scene/application.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"

namespace tinsel {
namespace {

/// In screen heights.
constexpr float kViewReach = 0.1f;

}  // namespace

void Tile::Show(const Ref<SceneObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

void Tile::ShowPicture(SpritePtr sprite, bool isColoured) {
  const auto catalogue = InitColoringpageIndex::instance();
  thumbnail->SetMaterial(isColoured ? catalogue->ThumbnailColoredMaterial : catalogue->ThumbnailClearMaterial);
  Show(waitImage, !sprite);
  if (std::exchange(picture, sprite) != sprite) UpdateImage();
}

void Tile::UpdateImage() {
  // A texture that has been drawn takes ten times the room of its compressed pixels, so it is a copy that is drawn.
  thumbnail->SetTexture(inView && picture ? picture->texture->Copy() : nullptr);
}

void Tile::LateUpdate() {
  // What is on the screen can only have moved when it has to be drawn again.
  if (std::exchange(checkedAt, Redraw::Revision()) == Redraw::Revision()) return;
  Layout::ForceLayout();
  checkedAt = Redraw::Revision();
  if (IsOnScreen(GetTransform(), kViewReach * Screen::Height()) == inView) return;
  inView = !inView;
  UpdateImage();
  if (inView) Refresh();
}

void Tile::OnApplicationPause(bool paused) {
  if (!paused && inView) Refresh();
}

void Tile::OnDisable() {
  inView = false;
  checkedAt = 0;
  if (thumbnail) UpdateImage();
}

bool IsInView(const ColoringPageModel& page) {
  return std::ranges::any_of(page.UIInstances, [](const Ref<SceneObject>& object) {
    const Tile* tile = object ? object->Get<Tile>() : nullptr;
    return tile && tile->IsInView();
  });
}

bool IsOnScreen(const Transform& transform, float reach) {
  // A pane that rests beside the screen touches its edge, give or take a rounding error.
  const Vec2 margin{-1, reach};
  return Rect::Between(-margin, Screen::Size() + margin).Overlaps(transform.WorldRect());
}

}  // namespace tinsel
