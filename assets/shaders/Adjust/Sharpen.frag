// Moves every texel away from the average of its neighbourhood.

uniform float _Amount;

vec4 Near(float x, float y) { return texture(_MainTex, vUv + vec2(x, y) * _MainTex_TexelSize.xy); }

void main() {
  vec4 source = texture(_MainTex, vUv);
  vec4 average = 0.25 * (Near(-0.5, -0.5) + Near(0.5, -0.5) + Near(-0.5, 0.5) + Near(0.5, 0.5));
  vec4 sharp = clamp(source + (source - average) * _Amount, 0.0, 1.0);
  fragColor = vec4(min(sharp.rgb, sharp.a), sharp.a);
}
