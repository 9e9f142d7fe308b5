// Line art for plain drawing at any zoom: a slight blur takes the steps out of its edges, and is firmed up again.

void main() {
  vec2 reach = 0.25 * _MainTex_TexelSize.xy;
  vec4 texel = 0.25 * (texture(_MainTex, vUv + reach) + texture(_MainTex, vUv - reach) +
                       texture(_MainTex, vUv + vec2(reach.x, -reach.y)) + texture(_MainTex, vUv - vec2(reach.x, -reach.y)));
  fragColor = vec4(Straight(texel).rgb, 1.0) * smoothstep(0.0, 0.9, texel.a);
}
