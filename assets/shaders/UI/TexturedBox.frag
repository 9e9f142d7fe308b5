// The texture with rounded corners.

#include "common/box.glsl"

void main() { fragColor = texture(_MainTex, vUv) * vColor * BoxCoverage(); }
