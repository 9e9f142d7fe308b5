// The texture with rounded corners, its black printed in the ink of `_Ink`.

#include "common/box.glsl"

uniform vec4 _Ink = vec4(0.0, 0.0, 0.0, 1.0);

void main() {
  vec4 texel = texture(_MainTex, vUv);
  fragColor = vec4(texel.rgb + _Ink.rgb * (texel.a - texel.rgb), texel.a) * vColor * BoxCoverage();
}
