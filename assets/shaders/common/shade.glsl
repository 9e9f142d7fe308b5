// Lights a colour (up to 1) or shades it (down to -1). The shade is a deeper tone of it rather than a greyer one.
vec3 Shaded(vec3 color, float amount) {
  vec3 tone = color / max(max(color.r, color.g), max(color.b, 0.01));
  return mix(color, amount > 0.0 ? vec3(1.0) : 0.45 * color * tone * tone, min(abs(amount), 1.0));
}

// A grey picture as an amount of light: its middle grey changes nothing.
float Relief(sampler2D picture, vec2 uv) { return 2.0 * texture(picture, uv).r - 1.0; }

// Shade changes a colour less than light does, so a pattern gets more of it.
vec3 Patterned(vec3 color, float relief) { return Shaded(color, relief * (relief < 0.0 ? 2.2 : 1.2)); }
