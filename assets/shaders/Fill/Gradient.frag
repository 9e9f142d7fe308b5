// A fill with a gradient and a pattern.

#include "common/fill.glsl"

uniform float _InvertGradient;

void main() { fragColor = CutOut(Surface(1.0 - 2.0 * _InvertGradient), texture(_MainTex, vUv)); }
