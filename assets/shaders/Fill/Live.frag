// A finished fill.

#include "common/fill_edge.glsl"

void main() { fragColor = SharpFill(); }
