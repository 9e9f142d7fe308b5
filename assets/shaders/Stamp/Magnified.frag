// Flat-coloured artwork, shown several times its size, with edges that are neither stepped nor blurred.

// A cubic B-spline in four reads: it rounds the steps off, and widens each edge to about two texels.
vec4 Softened() {
  vec2 texel = vUv * _MainTex_TexelSize.zw - 0.5;
  vec2 f = fract(texel), g = 1.0 - f;
  vec2 w1 = 2.0 / 3.0 - f * f * (1.0 - 0.5 * f), w3 = f * f * f / 6.0;
  vec2 lowShare = g * g * g / 6.0 + w1;
  vec2 low = (floor(texel) - 0.5 + w1 / lowShare) * _MainTex_TexelSize.xy;
  vec2 high = (floor(texel) + 1.5 + w3 / (1.0 - lowShare)) * _MainTex_TexelSize.xy;
  return mix(mix(texture(_MainTex, high), texture(_MainTex, vec2(low.x, high.y)), lowShare.x),
             mix(texture(_MainTex, vec2(high.x, low.y)), texture(_MainTex, low), lowShare.x), lowShare.y);
}

void main() {
  vec4 color = Softened();

  // The colours on either side of the edge, if there is one here.
  vec2 reach = 1.75 * _MainTex_TexelSize.xy, across = vec2(reach.x, -reach.y);
  vec4 a = texture(_MainTex, vUv + reach), b = texture(_MainTex, vUv - reach);
  vec4 c = texture(_MainTex, vUv + across), d = texture(_MainTex, vUv - across);
  vec4 least = min(color, min(min(a, b), min(c, d))), most = max(color, max(max(a, b), max(c, d)));

  float pixelsPerTexel = 1.0 / length(dFdx(vUv) * _MainTex_TexelSize.zw);
  vec4 middle = 0.5 * (least + most);
  color = clamp(middle + (color - middle) * clamp(0.6 * pixelsPerTexel, 1.0, 4.0), least, most);
  fragColor = min(color, color.aaaa) * vColor;
}
