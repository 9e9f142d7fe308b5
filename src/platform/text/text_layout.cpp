#include "platform/text/text_layout.h"

#include <limits>
#include <numeric>

#include "platform/text/unicode.h"

namespace tinsel {
namespace {

/// A box that was made to measure must hold its text in spite of rounding.
constexpr float kSlack = 1.0001f;
constexpr int kSizeSearchSteps = 18;

struct Line {
  const Paragraph* paragraph;
  int begin;
  int end;
  float width;
};

/// A text broken into lines, in ems.
struct Block {
  std::vector<Line> lines;
  Vec2 size;
  bool splitsWord = false;

  bool Fits(Vec2 box, float fontSize) const {
    return !splitsWord && glm::all(glm::lessThanEqual(size * fontSize, box * kSlack * kSlack));
  }
};

/// Where the line that starts at `begin` ends: after the last word that fits, or within a word that is too long.
int LineEnd(const ShapedText& text, int begin, int paragraphEnd, float room) {
  int afterWord = begin;
  int afterLetter = begin;
  float width = 0;
  for (int i = begin; i < paragraphEnd; ++i) {
    if (text.breaks[i] == ShapedText::Break::Allowed) afterWord = i;
    if (text.breaks[i] != ShapedText::Break::Never) afterLetter = i;
    width += text.advances[i];
    if (width > room && afterLetter > begin && !IsWhiteSpace(text.source.characters[i])) {
      return afterWord > begin ? afterWord : afterLetter;
    }
  }
  return paragraphEnd;
}

Block BreakLines(const ShapedText& text, const TextFormat& format, float width, float fontSize) {
  const float room = format.wrap ? width / fontSize * kSlack : std::numeric_limits<float>::infinity();
  Block block;
  for (const Paragraph& paragraph : text.paragraphs) {
    int begin = paragraph.begin;
    do {
      const int next = LineEnd(text, begin, paragraph.end, room);
      block.splitsWord |= next < paragraph.end && text.breaks[next] != ShapedText::Break::Allowed;
      int end = next;
      while (end > begin && IsWhiteSpace(text.source.characters[end - 1])) --end;
      const float lineWidth = std::accumulate(text.advances.begin() + begin, text.advances.begin() + end, 0.f);
      block.lines.push_back({&paragraph, begin, end, lineWidth});
      block.size.x = std::max(block.size.x, lineWidth);
      begin = next;
    } while (begin < paragraph.end);
  }
  if (!block.lines.empty()) block.size.y = text.lineHeight * (1 + (block.lines.size() - 1) * format.lineSpacing);
  return block;
}

float LargestFittingSize(const ShapedText& text, const TextFormat& format, Vec2 box) {
  const auto fits = [&](float size) { return BreakLines(text, format, box.x, size).Fits(box, size); };
  if (format.minSize >= format.maxSize || fits(format.maxSize)) return format.maxSize;
  if (!fits(format.minSize)) return format.minSize;

  float low = format.minSize;
  float high = format.maxSize;
  for (int step = 0; step < kSizeSearchSteps; ++step) {
    const float middle = std::sqrt(std::max(low, 0.01f) * high);
    (fits(middle) ? low : high) = middle;
  }
  // The search settles the line breaks; the size follows from them exactly, so that fitting the box to the text and the
  // text to the box, over and over, changes neither.
  const Vec2 limits = box / glm::max(BreakLines(text, format, box.x, low).size, 1e-6f);
  return std::clamp(std::min(limits.x, limits.y), format.minSize, format.maxSize);
}

/// The share of the spare room that lies before the text.
float LeadingShare(TextAlign align) { return align == TextAlign::Left ? 0 : align == TextAlign::Right ? 1 : 0.5f; }
float LeadingShare(TextVerticalAlign align) {
  return align == TextVerticalAlign::Top ? 0 : align == TextVerticalAlign::Bottom ? 1 : 0.5f;
}

}  // namespace

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, const Rect& box) {
  const float fontSize = LargestFittingSize(text, format, box.Size());
  const Block block = BreakLines(text, format, box.width, fontSize);
  const Vec2 size = block.size * fontSize;
  const Vec2 share{LeadingShare(format.align), 1 - LeadingShare(format.verticalAlign)};
  const Vec2 corner = box.Min() + (box.Size() - size) * share;
  TextLayout layout{.fontSize = fontSize,
                    .bounds = {corner.x, corner.y, size.x, size.y},
                    .lineCount = static_cast<int>(block.lines.size()),
                    .overflows = text.isCut || (!block.lines.empty() && !block.Fits(box.Size(), fontSize))};

  const float lineHeight = text.lineHeight * fontSize;
  float top = layout.bounds.Max().y;
  for (const Line& line : block.lines) {
    float x = box.x + (box.width - line.width * fontSize) * share.x;
    // Any stretch of a paragraph keeps the order from left to right that it has in the whole.
    for (const ShapedGlyph& glyph : line.paragraph->glyphs) {
      if (glyph.character < line.begin || glyph.character >= line.end) continue;
      const float advance = glyph.advance * fontSize;
      layout.glyphs.push_back({glyph, {x, top - text.ascent * fontSize}, {x, top - lineHeight, advance, lineHeight}});
      x += advance;
    }
    top -= lineHeight * format.lineSpacing;
  }
  return layout;
}

Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float width) {
  return BreakLines(text, format, width, format.maxSize).size * format.maxSize;
}

}  // namespace tinsel
