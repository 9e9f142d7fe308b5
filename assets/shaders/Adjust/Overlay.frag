// Lays a tinted texture over the picture, as far as a mask allows.

uniform sampler2D _Overlay;
uniform vec4 _Overlay_ST;
uniform vec4 _Color = vec4(1.0);
uniform float _Intensity = 1.0;
uniform float _LinearLight;
uniform sampler2D _Mask;
uniform vec4 _MaskChannel = vec4(0.0, 0.0, 0.0, 1.0);

void main() {
  vec4 base = texture(_MainTex, vUv);
  float strength = _Intensity * dot(texture(_Mask, vUv), _MaskChannel);
  vec4 over = texture(_Overlay, Tiled(vUv, _Overlay_ST)) * Premultiplied(_Color);
  vec4 watermark = over + base * (1.0 - over.a);
  vec3 lit = clamp(base.rgb + (2.0 * over.rgb - over.a) * base.a, 0.0, base.a);
  fragColor = mix(base, mix(watermark, vec4(lit, base.a), _LinearLight), strength);
}
