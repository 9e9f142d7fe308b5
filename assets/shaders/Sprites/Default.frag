// The texture, tinted by the vertices and by the material.

uniform vec4 _Color = vec4(1.0);

void main() { fragColor = texture(_MainTex, vUv) * vColor * Premultiplied(_Color); }
