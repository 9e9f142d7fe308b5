// Line art that stays crisp when magnified.

#include "common/line_art.glsl"

uniform float _Treshold = 0.305;  // 0.18, and 0.125 for each time the zoomed-out scale.

void main() {
  // An edge is never narrower than a pixel, since captures and previews draw the page at scales of their own.
  float texelsPerPixel = abs(dFdx(vUv.x)) * _MainTex_TexelSize.z;
  float texels = max(0.125 / (_Treshold - 0.18), texelsPerPixel);
  fragColor = WithEdge(SoftenedLineArt(), min(0.8 * texels, 1.0)) * vColor;
}
