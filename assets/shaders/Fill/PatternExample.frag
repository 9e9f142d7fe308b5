// A pattern worked into the vertices' colour, cut out by the alpha of the main texture.

#include "common/shade.glsl"

uniform sampler2D _PatternTexture;
uniform vec4 _PatternTexture_ST;
uniform float _BlendIntensity;

void main() {
  float relief = _BlendIntensity * Relief(_PatternTexture, Tiled(vUv, _PatternTexture_ST));
  fragColor = vec4(Patterned(Straight(vColor).rgb, relief), 1.0) * (vColor.a * texture(_MainTex, vUv).a);
}
