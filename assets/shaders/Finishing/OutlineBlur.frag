// Soft lines.

#include "common/outline.glsl"

void main() { fragColor = Outline(0.15 * LineAround(vec2(1.5, 0.5)) + 0.09 * LineAround(vec2(2.5, 3.0)), 0.0); }
