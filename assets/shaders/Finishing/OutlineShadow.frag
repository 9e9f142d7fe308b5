// Lines that cast a soft shadow down and to the right.

#include "common/outline.glsl"

void main() {
  float shadow = 0.26 * (LineAt(vec2(-2.5, 2.5)) + LineAt(vec2(-4.5, 4.5)) + 0.6 * LineAt(vec2(-6.5, 6.5)));
  fragColor = Outline(LineAt(vec2(0.0)), shadow);
}
