// A fill that spreads from the tapped point, in texture coordinates, as the vertices' alpha goes from 0 to 1.

#include "common/fill_edge.glsl"

uniform float _xPosition = 0.5;
uniform float _yPosition = 0.5;

const float kSoftness = 0.2;

void main() {
  vec2 tap = vec2(_xPosition, _yPosition), size = _MainTex_TexelSize.zw;
  float way = length((vUv - tap) * size) / length(max(tap, 1.0 - tap) * size);
  fragColor = SharpFill() * clamp((vColor.a * (1.0 + kSoftness) - way) / kSoftness, 0.0, 1.0);
}
