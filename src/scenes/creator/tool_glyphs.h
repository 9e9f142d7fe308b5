#pragma once

#include <vector>

#include "platform/ui/graphic.h"

namespace tinsel {

/// A picture of what a creator tool draws, made of lines on a grid that reaches from -12 to 12 both ways.
class ToolGlyph : public Graphic {
 public:
  struct Line {
    std::vector<Vec2> points;
    float width = 2;
  };
  using Lines = std::vector<Line>;

  static Lines Mirrored();
  static Lines Freehand();
  static Lines Straight();
  static Lines Ellipse();
  static Lines Diamond();
  static Lines Triangle();

  explicit ToolGlyph(Lines lines) : lines(std::move(lines)) {}

  void Draw(Batch& batch, const DrawState& state) override;

 private:
  Lines lines;
};

}  // namespace tinsel
