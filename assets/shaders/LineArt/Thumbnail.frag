// Line art on white paper.

void main() {
  vec4 ink = texture(_MainTex, vUv);
  fragColor = vec4(ink.rgb + (1.0 - ink.a), 1.0);
}
