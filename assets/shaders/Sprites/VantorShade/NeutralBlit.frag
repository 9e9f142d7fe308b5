// The texture as it is.

void main() { fragColor = texture(_MainTex, vUv); }
