#include "creator/design_picture.h"

#include "platform/core/errors.h"
#include "platform/gfx/lines/line_renderer.h"
#include "platform/gfx/texture.h"
#include "platform/scene/scene_object.h"
#include "screens/camera_control.h"

namespace tinsel {
namespace {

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

TexturePtr DesignPicture::Update(std::span<const Ref<LineRenderer>> strokes, const Draw& draw) {
  std::vector<Drawn> shown = Shown(strokes);
  if (!HoldsOnly(shown)) Clear();
  const std::size_t end = shown.size();
  if (coverage.IsEmpty() || end > drawn.size()) Add(std::move(shown), end, draw);
  return Texture::Create(coverage.Ink(TextureFormat::ARGB32));
}

void DesignPicture::CatchUp(std::span<const Ref<LineRenderer>> strokes, std::size_t unlaid, const Draw& draw) {
  std::vector<Drawn> shown = Shown(strokes);
  const std::size_t end = shown.size() - std::min(unlaid, shown.size());
  if (HoldsOnly(shown) && end > drawn.size()) Add(std::move(shown), end, draw);
}

void DesignPicture::Add(std::vector<Drawn> shown, std::size_t end, const Draw& draw) {
  const auto drawNew = [&] {
    std::vector<SceneObject*> others;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (i < drawn.size() || i >= end) others.push_back(&shown[i].line->Object());
    }
    const SetAside aside(std::move(others));
    draw(Layers::MaskOf(DesignLayer()), coverage);
  };
  const Vec2i size = coverage.size;
  try {
    drawNew();
    // At a new size the coverage was started anew, and lacks the strokes that it held.
    if (coverage.size != size && !drawn.empty()) drawn.clear(), drawNew();
  } catch (...) {
    // Some of its bands may hold the new strokes already, which must not be drawn over them a second time.
    Clear();
    throw;
  }
  shown.resize(end);
  drawn = std::move(shown);
}

void DesignPicture::Clear() {
  coverage = {};
  drawn.clear();
}

}  // namespace tinsel
