// An outline style reads black line art and writes the same, but that red marks what is shadow and not line.

// How much line there is, so many texels from here.
float LineAt(vec2 texels) { return texture(_MainTex, vUv + texels * _MainTex_TexelSize.xy).a; }

// The sum of it at `texels` and at the three quarter turns of that.
float LineAround(vec2 texels) {
  vec2 across = vec2(-texels.y, texels.x);
  return LineAt(texels) + LineAt(-texels) + LineAt(across) + LineAt(-across);
}

vec4 Outline(float line, float shadow) {
  float showing = shadow * (1.0 - line);
  return vec4(showing, 0.0, 0.0, line + showing);
}
