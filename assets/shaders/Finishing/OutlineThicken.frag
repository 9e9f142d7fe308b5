// Lines that are about two texels wider on either side.

#include "common/outline.glsl"

void main() { fragColor = Outline(min(LineAround(vec2(1.5, 1.5)) * 0.9 + LineAt(vec2(0.0)), 1.0), 0.0); }
