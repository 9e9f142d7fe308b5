// A rounded box, ring or shadow in the colour of the vertices.

#include "common/box.glsl"

void main() { fragColor = vColor * BoxCoverage(); }
