#pragma once

#include <cstdint>

#include "library/fwd.h"
#include "platform/gfx/fwd.h"
#include "platform/scene/component.h"

namespace tinsel {

class Image;

/// What the tiles of pages and categories share: a picture, which takes room on the GPU only while the tile is in view.
class Tile : public Component {
 public:
  Ref<Image> thumbnail;
  /// Any other part may be absent.
  Ref<SceneObject> waitImage, newBadge;

  /// On the screen, or about to be scrolled onto it.
  bool IsInView() const { return inView; }
  const SpritePtr& Picture() const { return picture; }

 protected:
  /// Without a picture the tile shows that it waits for one.
  void ShowPicture(SpritePtr sprite, bool isColoured = false);
  /// Called when the tile comes into view, and when the app returns while it is.
  virtual void Refresh() = 0;
  static void Show(const Ref<SceneObject>& part, bool shown);

  void LateUpdate() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  void UpdateImage();

  SpritePtr picture;
  bool inView = false;
  std::uint64_t checkedAt = 0;  ///< The `Redraw::Revision` at which `inView` was last worked out.
};

/// Whether any tile of the page is in view.
bool IsInView(const ColoringPageModel& page);

/// Whether any of it lies on the screen, or within `reach` pixels above or below.
bool IsOnScreen(const Transform& transform, float reach = 0);

}  // namespace tinsel
