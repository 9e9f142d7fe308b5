// Replaces the colours within _Reach of _Selected, fading out over the outer half of that distance.

uniform vec4 _Selected;
uniform vec4 _Replacement;
uniform float _Reach;

void main() {
  vec4 source = Straight(texture(_MainTex, vUv));
  float kept = smoothstep(0.5 * _Reach, _Reach + 1e-4, distance(source.rgb, _Selected.rgb));
  fragColor = vec4(mix(_Replacement.rgb, source.rgb, kept), 1.0) * source.a;
}
