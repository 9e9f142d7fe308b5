#pragma once

#include <string_view>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace tinsel {

class Camera;

/// Sets its object's camera, and the colour-lookup camera below it, so that a world point is the same screen pixel.
class CameraControl : public Component {
 public:
  enum class Layer { Default, UI, CreatedColoringPage, Stamp, PostEffects, PostEffectsFrame, FinalRenderedImage };

  /// The name that objects and masks know the layer by.
  static std::string_view LayerName(Layer layer);

  static Ref<Camera> MainCamera();
  static Ref<Camera> LutCamera();

  static void ShowLayer(Camera& camera, Layer layer);
  static void HideLayer(Camera& camera, Layer layer);

  Ref<Camera> lutCamera;

  /// Puts both cameras back as they were at the start.
  void SetCamera();

 protected:
  void Awake() override;

 private:
  float orthographicSize = 0;
  Vec2 cameraPosition{0, 0};
};

}  // namespace tinsel
