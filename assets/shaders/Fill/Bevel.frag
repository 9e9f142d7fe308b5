// A fill whose edge slopes, lit from the top left. A negative intensity sinks the area instead of raising it.

#include "common/fill.glsl"

uniform float _BevelIntensity;
uniform float _BevelWidth;

const float kTexelsPerWidth = 10.0;
const vec2 kToLight = vec2(-0.6, 0.8);

void main() {
  vec4 mask = texture(_MainTex, vUv);
  float width = max(_BevelWidth * kTexelsPerWidth, 1.0);
  float reach = 0.2 * width;
  vec2 offset = kToLight * reach * _MainTex_TexelSize.xy;
  float rise = Depth(texture(_MainTex, vUv - offset)) - Depth(texture(_MainTex, vUv + offset));
  float onSlope = 1.0 - smoothstep(0.5 * width, width, Depth(mask));
  fragColor = CutOut(Shaded(Surface(1.0), _BevelIntensity * onSlope * rise / (2.0 * reach)), mask);
}
