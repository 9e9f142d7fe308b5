// Lights a colour (up to 1) or shades it (down to -1). The shade is a deeper tone of the colour rather than a greyer one.
vec3 Shaded(vec3 color, float amount) {
  vec3 deep = color * (0.1 + 0.4 * color);
  return mix(color, amount > 0.0 ? vec3(1.0) : deep, min(abs(amount), 1.0));
}

// A grey picture as an amount of light: its middle grey changes nothing.
float Relief(sampler2D picture, vec2 uv) { return 2.0 * texture(picture, uv).r - 1.0; }

// Light shows most on a dark colour and shade on a light one, so each gets more of what it can show.
vec3 Patterned(vec3 color, float relief) { return Shaded(color, relief * mix(1.0, 1.5, relief < 0.0 ? Grey(color) : 0.0)); }
