// A shape from a distance field whose edge lies at one half. vParams.x is the pixels that its range of 0 to 1 spans.

void main() { fragColor = vColor * clamp((texture(_MainTex, vUv).a - 0.5) * vParams.x + 0.5, 0.0, 1.0); }
