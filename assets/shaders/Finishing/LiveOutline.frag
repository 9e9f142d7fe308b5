// An outline (see common/outline.glsl) in its colour, with the background effect on it. Its shadow stays black.

#include "common/effect.glsl"

uniform vec4 _Color = vec4(0.0, 0.0, 0.0, 1.0);

void main() {
  vec4 outline = texture(_MainTex, vUv);
  fragColor = vec4(WithEffect(_Color.rgb) * (outline.a - outline.r), outline.a) * _Color.a;
}
