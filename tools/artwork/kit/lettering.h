#pragma once

#include <string>

#include "artwork/kit/pen.h"

namespace tinsel::art {

enum class Face { Round, Script, Sign };

struct LetterStyle {
  Face face = Face::Round;
  Colour colour = kRed;
  double bend = 0;  ///< Radius of the arc that the line follows: positive arches up, negative smiles, 0 is straight.
  Ornament ornament = {};
};

/// Draws a line of hollow letters centred on the pen's origin, with capitals `height` tall, or smaller if the line
/// would be wider than `width`.
void Lettering(Pen pen, const std::string& text, double width, double height, const LetterStyle& style = {});

}  // namespace tinsel::art
