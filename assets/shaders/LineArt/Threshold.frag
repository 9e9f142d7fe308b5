// Line art that stays crisp when magnified: the soft edge of a line is narrowed about its half-covered contour.

uniform float _Treshold = 0.305;  // 0.18, and 0.125 for each time the zoomed-out scale.

void main() {
  vec4 texel = texture(_MainTex, vUv);
  // Never narrower than a pixel, since captures and previews draw the page at scales of their own.
  float texelsPerPixel = abs(dFdx(vUv.x)) * _MainTex_TexelSize.z;
  float edge = min(max(0.125 / (_Treshold - 0.18), texelsPerPixel), 1.0);
  float cover = clamp((texel.a - 0.5) / edge + 0.5, 0.0, 1.0);
  fragColor = vec4(Straight(texel).rgb, 1.0) * cover * vColor;
}
