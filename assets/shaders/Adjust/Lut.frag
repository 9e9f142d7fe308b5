// Grades through a strip of square tiles: one tile for each step of blue, red along x and green along y within it.

uniform sampler2D _Table;
uniform vec4 _Table_TexelSize;

void main() {
  vec4 source = Straight(texture(_MainTex, vUv));
  float steps = _Table_TexelSize.w;
  vec3 cell = min(source.rgb, 1.0) * (steps - 1.0);
  float tile = floor(cell.b);
  vec2 uv = (vec2(tile * steps, 0.0) + cell.rg + 0.5) * _Table_TexelSize.xy;
  vec3 below = texture(_Table, uv).rgb;
  vec3 above = texture(_Table, uv + vec2(steps * _Table_TexelSize.x, 0.0)).rgb;
  fragColor = vec4(mix(below, above, cell.b - tile), 1.0) * source.a;
}
