// A brush along a line. vParams.xy is how far inside the outline the pixel lies, in pixels from either side, and
// vParams.z the same from the end.

void main() {
  float coverage = clamp(min(min(vParams.x, vParams.y), vParams.z) + 0.5, 0.0, 1.0);
  fragColor = texture(_MainTex, vUv) * vColor * coverage;
}
