#include "canvas/composite_recovery.h"

#include <algorithm>
#include <deque>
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
/// A stamp or a text covers at least so many pixels together.
constexpr std::size_t kSmallestOverlay = 48;
/// The soft edge of a line over the fill is drawn a little apart from its alpha.
constexpr float kLargestErrorOnLines = 0.25f;
/// A line that the colours show is at least this dark where its mask has it.
constexpr float kLightestLine = 0.5f;
/// Stamps and texts hide at most this share of the page's lines.
constexpr double kMostHiddenLines = 1 / 3.;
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

/// How much the composite varies along the lines that it shows, over how much it varies in all. Where a line is
/// light, a stamp or a text hides it; where more lines are hidden than they would hide, the lines do not fall on the
/// composite's.
float VarianceOnLines(const Plane& composite, const LineMask& lines, Vec2i canvas, const Framing& framing) {
  Spread onLines, overall;
  std::size_t shown = 0, hidden = 0;
  for (int y = 0; y < canvas.y; ++y) {
    for (int x = 0; x < canvas.x; ++x) {
      const bool isLine = lines[std::size_t(y) * canvas.x + x];
      if (!isLine && !IsSampled(x, y)) continue;
      const float grey = Grey(composite.At(framing(x, y)));
      if (isLine && grey > kLightestLine) ++hidden;
      if (isLine && grey <= kLightestLine) onLines.Add(grey), ++shown;
      if (IsSampled(x, y)) overall.Add(grey);
    }
  }
  if (hidden > kMostHiddenLines * double(shown + hidden)) return std::numeric_limits<float>::infinity();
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

Vec3 ColorAt(const Bitmap& rgb, std::size_t pixel) {
  const std::uint8_t* at = &rgb.pixels[3 * pixel];
  return Vec3(at[0], at[1], at[2]) / 255.f;
}

Bitmap InRgb(const Bitmap& picture) {
  return picture.format == TextureFormat::RGB24 ? picture : picture.Converted(TextureFormat::RGB24);
}

/// Whether `seen` is `under` with so much of a black line over it.
bool IsExplained(Vec3 seen, Vec3 under, float lineCover) {
  const Vec3 error = glm::abs(seen - under * (1 - lineCover));
  return std::max({error.r, error.g, error.b}) <= (lineCover > 0 ? kLargestErrorOnLines : kLargestShadeError);
}

/// The alpha of the line art, centred on the canvas, for each canvas pixel.
std::vector<float> LineCover(const Bitmap& lineArt, Vec2i canvas) {
  const Bitmap rgba = lineArt.format == TextureFormat::RGBA32 ? lineArt : lineArt.Converted(TextureFormat::RGBA32);
  std::vector<float> cover(std::size_t(canvas.x) * canvas.y);
  const Vec2i margin = (canvas - Vec2i(rgba.width, rgba.height)) / 2;
  for (int y = 0; y < rgba.height; ++y) {
    for (int x = 0; x < rgba.width; ++x) {
      const Vec2i at = Vec2i(x, y) + margin;
      if (at.x < 0 || at.y < 0 || at.x >= canvas.x || at.y >= canvas.y) continue;
      cover[std::size_t(at.y) * canvas.x + at.x] = rgba.pixels[4 * (std::size_t(y) * rgba.width + x) + 3] / 255.f;
    }
  }
  return cover;
}

/// Without the specks that the composite's encoding and the soft edges of lines leave: a stamp or a text covers more.
CoverMask WithoutSpecks(CoverMask cover, Vec2i canvas) {
  std::vector<std::size_t> part, next;
  for (std::size_t first = 0; first < cover.size(); ++first) {
    if (cover[first] != 1) continue;
    part.assign(1, first);
    cover[first] = 2;
    for (std::size_t at = 0; at < part.size(); ++at) {
      const int x = int(part[at] % canvas.x), y = int(part[at] / canvas.x);
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (x + dx < 0 || y + dy < 0 || x + dx >= canvas.x || y + dy >= canvas.y) continue;
          const std::size_t pixel = std::size_t(y + dy) * canvas.x + x + dx;
          if (cover[pixel] == 1) cover[pixel] = 2, part.push_back(pixel);
        }
      }
    }
    const std::uint8_t mark = part.size() >= kSmallestOverlay ? 3 : 4;
    for (const std::size_t pixel : part) cover[pixel] = mark;
  }
  for (std::uint8_t& pixel : cover) pixel = pixel == 3;
  return cover;
}

}  // namespace

CoverMask Widened(CoverMask cover, Vec2i canvas, int by) {
  for (int step = 0; step < by; ++step) {
    CoverMask wider = cover;
    for (int y = 0; y < canvas.y; ++y) {
      for (int x = 0; x < canvas.x; ++x) {
        if (!cover[std::size_t(y) * canvas.x + x]) continue;
        if (x > 0) wider[std::size_t(y) * canvas.x + x - 1] = 1;
        if (x + 1 < canvas.x) wider[std::size_t(y) * canvas.x + x + 1] = 1;
        if (y > 0) wider[std::size_t(y - 1) * canvas.x + x] = 1;
        if (y + 1 < canvas.y) wider[std::size_t(y + 1) * canvas.x + x] = 1;
      }
    }
    cover = std::move(wider);
  }
  return cover;
}

bool CoversAny(const CoverMask& cover) {
  return std::ranges::any_of(cover, [](std::uint8_t is) { return is; });
}

CoverMask CoverOfOverlays(const Bitmap& colours, const Bitmap& fillLayer, const Bitmap* lineArt) {
  const Vec2i canvas{fillLayer.width, fillLayer.height};
  if (Vec2i(colours.width, colours.height) != canvas) return {};
  const Bitmap seen = InRgb(colours), under = InRgb(fillLayer);
  const std::vector<float> lines = lineArt ? LineCover(*lineArt, canvas) : std::vector<float>(under.pixels.size() / 3);
  CoverMask cover(lines.size());
  for (std::size_t pixel = 0; pixel < cover.size(); ++pixel) {
    cover[pixel] = !IsExplained(ColorAt(seen, pixel), ColorAt(under, pixel), lines[pixel]);
  }
  return WithoutSpecks(cover, canvas);
}

CoverMask CoverOfLines(const Bitmap& colours, const LineMask& lines) {
  const Bitmap seen = InRgb(colours);
  if (lines.size() != std::size_t(seen.width) * seen.height) return {};
  CoverMask cover(lines.size());
  for (std::size_t pixel = 0; pixel < cover.size(); ++pixel) {
    cover[pixel] = lines[pixel] && Grey(ColorAt(seen, pixel)) > kLightestLine;
  }
  return WithoutSpecks(cover, {seen.width, seen.height});
}

Bitmap Overlaid(Bitmap fillLayer, const Bitmap& colours, const CoverMask& cover) {
  fillLayer = InRgb(fillLayer);
  const Bitmap seen = InRgb(colours);
  for (std::size_t pixel = 0; pixel < cover.size() && 3 * pixel < seen.pixels.size(); ++pixel) {
    if (cover[pixel]) std::copy_n(&seen.pixels[3 * pixel], 3, &fillLayer.pixels[3 * pixel]);
  }
  return fillLayer;
}

void PaintUnderCover(Bitmap& colours, const CoverMask& cover, const LineMask& lines) {
  colours = InRgb(colours);
  const Vec2i canvas{colours.width, colours.height};
  if (cover.size() != std::size_t(canvas.x) * canvas.y || lines.size() != cover.size()) return;
  // Outwards from the bare pixels at the edge of the cover, never across a line.
  std::vector<std::uint8_t> isPainted(cover.size());
  std::deque<std::size_t> edge;
  for (std::size_t pixel = 0; pixel < cover.size(); ++pixel) {
    isPainted[pixel] = !cover[pixel];
    if (!cover[pixel] && !lines[pixel]) edge.push_back(pixel);
  }
  while (!edge.empty()) {
    const std::size_t from = edge.front();
    edge.pop_front();
    const int x = int(from % canvas.x), y = int(from / canvas.x);
    for (const Vec2i& step : {Vec2i{1, 0}, Vec2i{-1, 0}, Vec2i{0, 1}, Vec2i{0, -1}}) {
      const Vec2i to{x + step.x, y + step.y};
      if (to.x < 0 || to.y < 0 || to.x >= canvas.x || to.y >= canvas.y) continue;
      const std::size_t pixel = std::size_t(to.y) * canvas.x + to.x;
      if (isPainted[pixel]) continue;
      isPainted[pixel] = 1;
      std::copy_n(&colours.pixels[3 * from], 3, &colours.pixels[3 * pixel]);
      if (!lines[pixel]) edge.push_back(pixel);
    }
  }
  for (std::size_t pixel = 0; pixel < cover.size(); ++pixel) {
    if (!isPainted[pixel]) std::fill_n(&colours.pixels[3 * pixel], 3, 255);
  }
}

Bitmap LinesOutside(Bitmap lineArt, const CoverMask& cover, Vec2i canvas) {
  if (lineArt.format != TextureFormat::RGBA32) lineArt = lineArt.Converted(TextureFormat::RGBA32);
  if (cover.size() != std::size_t(canvas.x) * canvas.y) return lineArt;
  const Vec2i margin = (canvas - Vec2i(lineArt.width, lineArt.height)) / 2;
  for (int y = 0; y < lineArt.height; ++y) {
    for (int x = 0; x < lineArt.width; ++x) {
      const Vec2i at = Vec2i(x, y) + margin;
      if (at.x < 0 || at.y < 0 || at.x >= canvas.x || at.y >= canvas.y) continue;
      if (cover[std::size_t(at.y) * canvas.x + at.x]) lineArt.pixels[4 * (std::size_t(y) * lineArt.width + x) + 3] = 0;
    }
  }
  return lineArt;
}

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
