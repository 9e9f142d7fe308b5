// How much of this pixel a rounded box covers. Lengths are in units of the width over which its edge fades.
// vParams: the place from the box's centre, and half its size without the corners.
// vExtra: the corners' radius, the ring's width, and 1 for the soft falling-off of a shadow.
float BoxCoverage() {
  vec2 beyond = abs(vParams.xy) - vParams.zw;
  float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - vExtra.x;
  float coverage = clamp(0.5 - outside, 0.0, 1.0) - clamp(0.5 - outside - vExtra.y, 0.0, 1.0);
  return mix(coverage, coverage * coverage * (3.0 - 2.0 * coverage), vExtra.z);
}
