// A fill with a band along its edge: a light one, or a dark one for a negative intensity.

#include "common/fill.glsl"

uniform float _OutlineIntensity;
uniform float _OutlineWidth;

const float kTexelsPerWidth = 2.0;

void main() {
  vec4 mask = texture(_MainTex, vUv);
  float width = max(_OutlineWidth * kTexelsPerWidth, 1.0);
  float inBand = 1.0 - smoothstep(0.85 * width, 1.15 * width, Depth(mask));
  float strength = _OutlineIntensity * (_OutlineIntensity < 0.0 ? 2.0 : 1.3);
  fragColor = CutOut(Shaded(Surface(1.0), strength * inBand), mask);
}
