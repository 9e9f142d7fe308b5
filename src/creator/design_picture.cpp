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
  return drawn.size() + laying.size() <= shown.size() && std::equal(drawn.begin(), drawn.end(), shown.begin()) &&
         std::equal(laying.begin(), laying.end(), shown.begin() + std::ptrdiff_t(drawn.size()));
}

bool DesignPicture::LayIn(std::span<const Ref<LineRenderer>> strokes, std::size_t unlaid, Pace pace, const Draw& draw) {
  const std::vector<Drawn> shown = Shown(strokes);
  if (!HoldsOnly(shown)) Clear();
  const std::size_t end = shown.size() - std::min(unlaid, shown.size());
  const bool atOnce = pace.bands == kAtOnce.bands;
  bool restarted = false;
  for (int bands = pace.bands; bands > 0;) {
    if (laying.empty()) {
      // Only a picture that is wanted now is started without strokes.
      if (drawn.size() >= end && (!coverage.IsEmpty() || !atOnce)) break;
      const std::size_t first = drawn.size(),
                        last = std::max(first, std::min(end, first + std::min(pace.strokes, end)));
      laying.assign(shown.begin() + std::ptrdiff_t(first), shown.begin() + std::ptrdiff_t(last));
      layingRows = 0;
    }
    // A picture without strokes is drawn whole, with what else is on the layer.
    const int rows = laying.empty() ? std::numeric_limits<int>::max() : bands;
    const Vec2i size = coverage.size;
    const bool wasStarted = !coverage.IsEmpty();
    Lay(shown, rows, draw);
    // At a new size the coverage was started anew, and lacks the strokes that it held.
    if (wasStarted && coverage.size != size && !std::exchange(restarted, true)) {
      Clear();
      continue;
    }
    if (layingRows >= coverage.size.y) {
      drawn.insert(drawn.end(), laying.begin(), laying.end());
      laying.clear();
    } else if (atOnce) {
      throw std::logic_error("The strokes were not drawn over every row");
    }
    if (!atOnce) bands -= std::min(rows, bands);
  }
  return laying.empty() && drawn.size() >= end;
}

void DesignPicture::Lay(const std::vector<Drawn>& shown, int bands, const Draw& draw) {
  try {
    std::vector<SceneObject*> others;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (i < drawn.size() || i >= drawn.size() + laying.size()) others.push_back(&shown[i].line->Object());
    }
    const SetAside aside(std::move(others));
    layingRows = draw(Layers::MaskOf(DesignLayer()), coverage, layingRows, bands);
  } catch (...) {
    // Some of its bands may hold the new strokes already, which must not be drawn over them a second time.
    Clear();
    throw;
  }
}

TexturePtr DesignPicture::Update(std::span<const Ref<LineRenderer>> strokes, const Draw& draw) {
  LayIn(strokes, 0, kAtOnce, draw);
  return Texture::Create(coverage.Ink(TextureFormat::ARGB32));
}

void DesignPicture::Clear() {
  coverage = {};
  drawn.clear();
  laying.clear();
  layingRows = 0;
}

}  // namespace tinsel
