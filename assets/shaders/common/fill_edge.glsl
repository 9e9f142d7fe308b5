// A baked fill with its edge cut sharp where the alpha passes a half, so that it stays under the line at any zoom.
// vParams.x is the pixels that one texel covers.
vec4 SharpFill() {
  vec4 texel = texture(_MainTex, vUv);
  float alpha = clamp((texel.a - 0.5) * max(2.0 * vParams.x, 1.0) + 0.5, 0.0, 1.0);
  return texel * (alpha / max(texel.a, 0.01));
}
