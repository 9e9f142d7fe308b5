// One direction of a Gaussian blur: nine texels in five reads, _Step apart.

uniform vec2 _Step;

vec4 Pair(float steps) { return texture(_MainTex, vUv + _Step * steps) + texture(_MainTex, vUv - _Step * steps); }

void main() { fragColor = texture(_MainTex, vUv) * 0.227027 + Pair(1.384615) * 0.316216 + Pair(3.230769) * 0.070270; }
