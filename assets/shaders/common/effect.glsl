// The background effect: lighter where its texture is above mid-grey, and darker where it is below.

uniform sampler2D _BlendTexture;
uniform vec4 _BlendTexture_ST;
uniform float _BlendIntensity;

vec3 WithEffect(vec3 color) {
  vec3 effect = texture(_BlendTexture, Tiled(vUv, _BlendTexture_ST)).rgb;
  return clamp(color + (2.0 * effect - 1.0) * _BlendIntensity, 0.0, 1.0);
}
