// Line art made ready once, to be drawn as a plain picture at any zoom.

#include "common/line_art.glsl"

void main() { fragColor = WithEdge(SoftenedLineArt(), 0.8); }
