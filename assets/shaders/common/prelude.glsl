// Put before every fragment shader. The shader "Folder/Name" is the file Folder/Name.frag: its own uniforms, and a
// main() that writes fragColor.
//
// - Texels, vColor and fragColor are premultiplied by alpha. Colours that a material sets arrive as they were given.
// - Declare one uniform a line: float, vec2, vec4 or sampler2D. Each is a property of the material and may be given a
//   default, as in `uniform float _Width = 2.0;` or `uniform vec4 _Color = vec4(1.0);`. An unset texture is white.
// - For a texture _Name, `uniform vec4 _Name_ST;` receives its scale and offset (see Tiled), and
//   `uniform vec4 _Name_TexelSize;` receives (1 / width, 1 / height, width, height).
// - `#include "common/name.glsl"` inserts a file, by its path from the shaders folder.
// - A software renderer pays for both sides of every branch and dearly for every texture read. Keep both few.

precision highp float;
precision highp sampler2D;

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _PixelScale;  // Pixels of the target per world unit.

in vec2 vUv;
in vec4 vColor;
in vec4 vParams;  // The spare values of the vertices.
in vec4 vExtra;

out vec4 fragColor;

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
vec4 Straight(vec4 color) { return vec4(color.rgb / max(color.a, 1e-5), color.a); }
vec2 Tiled(vec2 uv, vec4 scaleAndOffset) { return uv * scaleAndOffset.xy + scaleAndOffset.zw; }
float Grey(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
