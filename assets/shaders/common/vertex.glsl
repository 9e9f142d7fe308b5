// The one vertex shader.

uniform vec4 _View;  // Scale and offset from world units to the target.

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 params;
layout(location = 4) in vec4 extra;

out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
out vec4 vExtra;

void main() {
  vUv = uv;
  vColor = vec4(color.rgb * color.a, color.a);
  vParams = params;
  vExtra = extra;
  gl_Position = vec4(position * _View.xy + _View.zw, 0.0, 1.0);
}
