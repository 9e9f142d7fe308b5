#pragma once

#include <optional>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/gfx/crowd_cache.h"
#include "platform/gfx/roster.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace tinsel {

/// On a camera's object and enabled, it reworks what that camera has drawn (and nothing that other cameras drew).
class ImageEffect : public Component {
 public:
  /// Replaces the picture of `destination`, which has the size of `source`.
  virtual void OnRenderImage(const TexturePtr& source, const TexturePtr& destination) = 0;

 protected:
  /// An override calls these.
  void OnEnable() override;
  void OnDisable() override;
};

/// Shows an upright rectangle of the world around its object's position. While it is active and enabled and has no
/// target texture it draws to the screen in every frame; into a target it draws only on `Render`.
class Camera : public Component {
 public:
  /// Raised before a frame and before every `Render`: the last chance to settle a layout.
  static inline StaticEvent<> OnBeforeRender;

  /// A new camera on its own object, which shows the world as the screen's pixels.
  static Camera& CreateForScreen(std::string name);

  /// Half the height of the view, in world units; at first half that of the screen.
  float OrthographicSize() const;
  void SetOrthographicSize(float size);
  /// Cameras of lower depth draw first.
  float Depth() const { return depth; }
  void SetDepth(float value);
  /// Without one, as at first, the camera draws over what is there.
  const std::optional<Color>& ClearColor() const { return clearColor; }
  void SetClearColor(std::optional<Color> color);
  LayerMask CullingMask() const { return cullingMask; }
  void SetCullingMask(LayerMask mask);
  /// On the screen, nothing but the clear colour is drawn outside this part of the world.
  void SetClip(std::optional<Rect> world);
  const TexturePtr& TargetTexture() const { return target; }
  void SetTargetTexture(TexturePtr texture);

  /// The part of the world that is seen; it has the proportions of the target or the screen.
  Rect View() const;
  /// Screen points are pixels of the target or the logical screen, from the bottom left.
  Vec2 WorldToScreenPoint(Vec2 world) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const;

  /// Draws into the target texture now, active or not; without a clear colour it starts transparent. A camera of the
  /// screen only raises `OnBeforeRender`, since its picture comes with the frame.
  void Render();
  /// The same over what the target holds: nothing is cleared, whatever the clear colour.
  void RenderOver();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend class Graphics;

  /// Those that draw to the screen, in the order in which they do.
  static std::vector<Camera*> OfScreen();

  Vec2 PixelSize() const;
  void RenderTarget(bool clears);
  void DrawInto(const TexturePtr& output, std::optional<Color> background);
  void DrawScene(const TexturePtr& output, const Rect& view, std::optional<Color> background);

  Roster<Camera> roster{this};
  std::optional<float> orthographicSize;
  float depth = 0;
  std::optional<Color> clearColor;
  LayerMask cullingMask = kAllLayers;
  std::optional<Rect> clip;
  TexturePtr target;

  TexturePtr effectSource, effectResult;
  CrowdCache crowd;
};

}  // namespace tinsel
