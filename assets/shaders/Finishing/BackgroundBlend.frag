// The colours of a drawing under the background effect.

#include "common/effect.glsl"

void main() { fragColor = vec4(WithEffect(texture(_MainTex, vUv).rgb), 1.0); }
