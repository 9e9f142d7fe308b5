// The line art with the steps of its texels blurred away. Its edges come out about a third wider.
vec4 SoftenedLineArt() {
  vec2 reach = 0.5 * _MainTex_TexelSize.xy;
  return (texture(_MainTex, vUv + reach * vec2(0.966, 0.259)) + texture(_MainTex, vUv + reach * vec2(-0.707, 0.707)) +
          texture(_MainTex, vUv + reach * vec2(-0.259, -0.966))) / 3.0;
}

// Ink whose soft edge has been narrowed to `width` of what it was, about the contour that is half covered.
vec4 WithEdge(vec4 texel, float width) {
  return vec4(Straight(texel).rgb, 1.0) * clamp((texel.a - 0.5) / width + 0.5, 0.0, 1.0);
}
