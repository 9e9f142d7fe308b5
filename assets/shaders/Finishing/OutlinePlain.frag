// The lines as they are.

#include "common/outline.glsl"

void main() { fragColor = Outline(LineAt(vec2(0.0)), 0.0); }
