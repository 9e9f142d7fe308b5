#include "creator/design_picture.h"

#include "platform/core/errors.h"
#include "platform/gfx/lines/line_renderer.h"
#include "platform/gfx/texture.h"
#include "platform/scene/scene_object.h"
#include "screens/camera_control.h"

namespace tinsel {
namespace {

constexpr int kMax = 255;

std::string_view DesignLayer() { return CameraControl::LayerName(CameraControl::Layer::CreatedColoringPage); }

/// Moves lines off the layer of the design for as long as it lives.
class SetAside {
 public:
  explicit SetAside(std::vector<SceneObject*> objects) : objects(std::move(objects)) {
    for (SceneObject* object : this->objects) object->SetLayer(CameraControl::LayerName(CameraControl::Layer::Default));
  }
  SetAside(const SetAside&) = delete;
  ~SetAside() {
    Errors::Guard([&] {
      for (SceneObject* object : objects) object->SetLayer(DesignLayer());
    });
  }

 private:
  std::vector<SceneObject*> objects;
};

}  // namespace

void DesignPicture::Lay(const Bitmap& over, Bitmap& under) {
  const int alphaAt = under.format == TextureFormat::ARGB32 ? 0 : 3;
  const std::span<const std::uint8_t> top = over.pixels;
  const std::span<std::uint8_t> bottom = under.pixels;
  for (std::size_t pixel = 0; pixel + 4 <= top.size(); pixel += 4) {
    const int topAlpha = top[pixel + alphaAt];
    if (topAlpha == 0) continue;
    const int bottomAlpha = bottom[pixel + alphaAt] * (kMax - topAlpha);  // In 255ths of 255.
    const int alpha = topAlpha * kMax + bottomAlpha;
    for (int channel = 0; channel < 4; ++channel) {
      const std::size_t at = pixel + channel;
      bottom[at] = channel == alphaAt ? (alpha + kMax / 2) / kMax
                                      : (top[at] * topAlpha * kMax + bottom[at] * bottomAlpha + alpha / 2) / alpha;
    }
  }
}

std::vector<DesignPicture::Drawn> DesignPicture::Shown(std::span<const Ref<LineRenderer>> strokes) {
  std::vector<Drawn> shown;
  for (const Ref<LineRenderer>& line : strokes) {
    if (line && line->Object().ActiveSelf()) shown.push_back({line, line->Fingerprint()});
  }
  return shown;
}

bool DesignPicture::HoldsOnly(const std::vector<Drawn>& shown) const {
  return drawn.size() <= shown.size() && std::equal(drawn.begin(), drawn.end(), shown.begin());
}

TexturePtr DesignPicture::Update(std::span<const Ref<LineRenderer>> strokes, const Capture& capture) {
  std::vector<Drawn> shown = Shown(strokes);
  if (!HoldsOnly(shown)) Clear();
  const std::size_t end = shown.size();
  if (pixels.pixels.empty() || end > drawn.size()) Add(std::move(shown), end, capture);
  return Texture::Create(pixels);
}

void DesignPicture::CatchUp(std::span<const Ref<LineRenderer>> strokes, std::size_t unlaid, const Capture& capture) {
  std::vector<Drawn> shown = Shown(strokes);
  const std::size_t end = shown.size() - std::min(unlaid, shown.size());
  if (HoldsOnly(shown) && end > drawn.size()) Add(std::move(shown), end, capture);
}

void DesignPicture::Add(std::vector<Drawn> shown, std::size_t end, const Capture& capture) {
  const auto captureNew = [&] {
    std::vector<SceneObject*> others;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (i < drawn.size() || i >= end) others.push_back(&shown[i].line->Object());
    }
    const SetAside aside(std::move(others));
    return capture(Layers::MaskOf(DesignLayer()));
  };
  TexturePtr fresh = captureNew();
  const auto fits = [&](const Bitmap& added) {
    return added.width == pixels.width && added.height == pixels.height && added.format == pixels.format;
  };
  if (pixels.pixels.empty() || !fits(fresh->Pixels())) {
    // All of them, at the new size.
    if (!drawn.empty()) Clear(), fresh = captureNew();
    pixels = fresh->Pixels();
  } else {
    Lay(fresh->Pixels(), pixels);
  }
  shown.resize(end);
  drawn = std::move(shown);
}

void DesignPicture::Clear() {
  pixels = {};
  drawn.clear();
}

}  // namespace tinsel
