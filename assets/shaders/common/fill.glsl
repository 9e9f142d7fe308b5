// What the three fill shaders share. The main texture is the area's mask: coverage in alpha, depth in the grey.

#include "common/shade.glsl"

uniform vec4 _Color = vec4(1.0);
uniform sampler2D _GradientTex;
uniform vec4 _GradientTex_ST;
uniform float _GradientIntensity;
uniform sampler2D _PatternTex;
uniform vec4 _PatternTex_ST;
uniform float _PatternIntensity;

const float kDepthPerTexel = 6.0;

// Texels to the edge of the area.
float Depth(vec4 mask) { return mask.r * (255.0 / kDepthPerTexel); }

// The colour under its gradient, which a `direction` of -1 inverts, and its pattern.
vec3 Surface(float direction) {
  float light = direction * _GradientIntensity * Relief(_GradientTex, Tiled(vUv, _GradientTex_ST));
  vec3 color = Shaded(_Color.rgb, 0.9 * light);
  return Patterned(color, _PatternIntensity * Relief(_PatternTex, Tiled(vUv, _PatternTex_ST)));
}

// The colour's opacity is baked in with the coverage; the edge shaders part them again (see fill_edge.glsl).
vec4 CutOut(vec3 color, vec4 mask) { return vec4(color, 1.0) * (mask.a * _Color.a) * vColor; }
