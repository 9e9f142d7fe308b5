#include "canvas/composite_recovery.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace tinsel {
namespace {

/// Lines lie on the composite's lines when it varies along them by less than this share of its variance in all.
constexpr float kMostVarianceOnLines = 0.5f;
/// A pixel that departs further from a darker shade of the fill is something else, such as a stamp.
constexpr float kLargestShadeError = 0.1f;
/// Less cover than this is the noise of the composite's encoding.
constexpr float kLeastCover = 0.05f;
/// Fills darker than this show no line.
constexpr float kDarkestFillShowingLines = 0.05f;
/// The picture as a whole is judged by one pixel in this many, each way.
constexpr int kGridStep = 4;

float Grey(Vec3 color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b; }

/// A picture in floats, to be read between its pixels.
class Plane {
 public:
  explicit Plane(const Bitmap& picture) : size(picture.width, picture.height) {
    const Bitmap rgb = picture.format == TextureFormat::RGB24 ? picture : picture.Converted(TextureFormat::RGB24);
    values.reserve(rgb.pixels.size());
    for (const std::uint8_t byte : rgb.pixels) values.push_back(byte / 255.f);
  }

  Vec2i Size() const { return size; }

  Vec3 Pixel(int x, int y) const {
    const std::size_t at = 3 * (std::size_t(y) * size.x + x);
    return {values[at], values[at + 1], values[at + 2]};
  }

  /// Bilinear; beyond the edges, the edge.
  Vec3 At(Vec2 point) const {
    const Vec2 p = glm::clamp(point, Vec2(0), Vec2(size - 1));
    const Vec2i low(p);
    const Vec2i high = glm::min(low + 1, size - 1);
    const Vec2 part = p - Vec2(low);
    const Vec3 bottom = glm::mix(Pixel(low.x, low.y), Pixel(high.x, low.y), part.x);
    const Vec3 top = glm::mix(Pixel(low.x, high.y), Pixel(high.x, high.y), part.x);
    return glm::mix(bottom, top, part.y);
  }

 private:
  Vec2i size;
  std::vector<float> values;
};

/// Where a canvas pixel lies in a composite whose picture was shrunk into a frame of `margin` percent on each side.
class Framing {
 public:
  Framing(Vec2i canvas, Vec2i composite, float margin)
      : canvas(canvas), composite(composite), scale(100 / (100 + 2 * margin)) {}

  Vec2 operator()(int x, int y) const {
    return (((Vec2(x, y) + 0.5f) / canvas - 0.5f) * scale + 0.5f) * composite - 0.5f;
  }

 private:
  Vec2 canvas, composite;
  float scale;
};

/// No frame, then each margin once.
std::vector<float> Margins(std::span<const float> frameMargins) {
  std::vector<float> margins(frameMargins.begin(), frameMargins.end());
  std::ranges::sort(margins);
  margins.erase(std::ranges::unique(margins).begin(), margins.end());
  std::erase(margins, 0.f);
  margins.insert(margins.begin(), 0.f);
  return margins;
}

/// The margin at which `misfit` is least.
float BestMargin(std::span<const float> frameMargins, const auto& misfit) {
  float best = 0, least = std::numeric_limits<float>::infinity();
  for (const float margin : Margins(frameMargins)) {
    if (const float found = misfit(margin); found < least) best = margin, least = found;
  }
  return best;
}

class Spread {
 public:
  void Add(float value) { sum += value, squares += double(value) * value, ++count; }
  double Variance() const { return count ? squares / count - (sum / count) * (sum / count) : 0; }

 private:
  double sum = 0, squares = 0;
  int count = 0;
};

bool IsSampled(int x, int y) { return x % kGridStep == 0 && y % kGridStep == 0; }

/// How much the composite varies along the lines, over how much it varies in all.
float VarianceOnLines(const Plane& composite, const LineMask& lines, Vec2i canvas, const Framing& framing) {
  Spread onLines, overall;
  for (int y = 0; y < canvas.y; ++y) {
    for (int x = 0; x < canvas.x; ++x) {
      const bool isLine = lines[std::size_t(y) * canvas.x + x];
      if (!isLine && !IsSampled(x, y)) continue;
      const float grey = Grey(composite.At(framing(x, y)));
      if (isLine) onLines.Add(grey);
      if (IsSampled(x, y)) overall.Add(grey);
    }
  }
  constexpr double kNone = 1e-6;
  if (onLines.Variance() < kNone) return 0;
  return overall.Variance() < kNone ? std::numeric_limits<float>::infinity()
                                    : float(onLines.Variance() / overall.Variance());
}

float MeanDifference(const Plane& composite, const Plane& fillLayer, const Framing& framing) {
  double sum = 0;
  int count = 0;
  for (int y = 0; y < fillLayer.Size().y; y += kGridStep) {
    for (int x = 0; x < fillLayer.Size().x; x += kGridStep) {
      sum += std::abs(Grey(composite.At(framing(x, y))) - Grey(fillLayer.Pixel(x, y)));
      ++count;
    }
  }
  return count ? float(sum / count) : 0;
}

Bitmap Resampled(const Plane& composite, Vec2i canvas, const Framing& framing) {
  Bitmap picture = Bitmap::Filled(canvas.x, canvas.y, TextureFormat::RGB24);
  std::uint8_t* byte = picture.pixels.data();
  for (int y = 0; y < canvas.y; ++y) {
    for (int x = 0; x < canvas.x; ++x) {
      const Vec3 color = composite.At(framing(x, y));
      for (int channel = 0; channel < 3; ++channel) *byte++ = std::uint8_t(std::lround(255 * color[channel]));
    }
  }
  return picture;
}

/// How much of a line covers `under` to make it look `seen`.
float ShadeCover(Vec3 seen, Vec3 under) {
  const float grey = Grey(under);
  if (grey < kDarkestFillShowingLines) return 0;
  const float cover = std::clamp(1 - Grey(seen) / grey, 0.f, 1.f);
  const Vec3 error = glm::abs(seen - under * (1 - cover));
  return std::max({error.r, error.g, error.b}) > kLargestShadeError ? 0 : cover;
}

/// Lines are black, and their edges grey.
float DarkCover(Vec3 seen) {
  const float chroma = std::max({seen.r, seen.g, seen.b}) - std::min({seen.r, seen.g, seen.b});
  return chroma > kLargestShadeError ? 0 : std::clamp(1 - 2 * Grey(seen), 0.f, 1.f);
}

}  // namespace

std::optional<RecoveredColours> ColoursOfComposite(const Bitmap& composite, const LineMask& lines, Vec2i canvas,
                                                   std::span<const float> frameMargins) {
  if (lines.size() != std::size_t(canvas.x) * canvas.y) return std::nullopt;
  const Plane picture(composite);
  const auto framing = [&](float margin) { return Framing(canvas, picture.Size(), margin); };
  const auto misfit = [&](float margin) { return VarianceOnLines(picture, lines, canvas, framing(margin)); };
  const float margin = BestMargin(frameMargins, misfit);
  if (misfit(margin) > kMostVarianceOnLines) return std::nullopt;
  return RecoveredColours{Resampled(picture, canvas, framing(margin)), margin > 0};
}

Bitmap LineArtOfComposite(const Bitmap& composite, const Bitmap* fillLayer, std::span<const float> frameMargins) {
  const Plane picture(composite);
  const Vec2i size = picture.Size();
  std::optional<Plane> fill;
  if (fillLayer && Vec2i(fillLayer->width, fillLayer->height) == size) fill.emplace(*fillLayer);

  const auto framing = [&](float margin) { return Framing(size, size, margin); };
  const float margin =
      fill ? BestMargin(frameMargins, [&](float m) { return MeanDifference(picture, *fill, framing(m)); }) : 0;
  const Framing laid = framing(margin);

  Bitmap lineArt = Bitmap::Filled(size.x, size.y, TextureFormat::RGBA32);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Vec3 seen = picture.At(laid(x, y));
      const float cover = fill ? ShadeCover(seen, fill->Pixel(x, y)) : DarkCover(seen);
      if (cover >= kLeastCover) lineArt.pixels[4 * (std::size_t(y) * size.x + x) + 3] = std::lround(255 * cover);
    }
  }
  return lineArt;
}

}  // namespace tinsel
