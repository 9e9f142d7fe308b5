// A baked fill with its edge cut sharp where the area's coverage passes a half, so that it stays under the line at any
// zoom. vParams.x is the pixels that one texel covers, vParams.y the opacity of the colour that was baked: a texel's
// alpha is that opacity times the coverage, and only the coverage is cut, so that the colour shows at its own opacity.
vec4 SharpFill() {
  vec4 texel = texture(_MainTex, vUv);
  float coverage = min(texel.a / max(vParams.y, 1.0 / 255.0), 1.0);
  float alpha = clamp((coverage - 0.5) * max(2.0 * vParams.x, 1.0) + 0.5, 0.0, 1.0);
  return texel * (alpha / max(coverage, 0.01));
}
