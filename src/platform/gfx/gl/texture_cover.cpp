#include "platform/gfx/gl/texture_cover.h"

#include <stdexcept>

#include <GLES3/gl3.h>

namespace tinsel {
namespace {

/// The corners of the viewport, from the vertex's number alone.
constexpr char kVertexSource[] = R"(#version 300 es
void main() {
  gl_Position = vec4(float(gl_VertexID & 1) * 2.0 - 1.0, float(gl_VertexID & 2) - 1.0, 0.0, 1.0);
}
)";

constexpr char kFragmentSource[] = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform vec4 place;  // The corner, and one over the extent.
out vec4 fragColor;
void main() { fragColor = texture(picture, (gl_FragCoord.xy - place.xy) * place.zw); }
)";

struct CoverProgram {
  GLuint id = 0;
  GLint place = -1;
  GLint attributes = 0;
};

GLuint Stage(GLenum kind, const char* source) {
  const GLuint stage = glCreateShader(kind);
  glShaderSource(stage, 1, &source, nullptr);
  glCompileShader(stage);
  return stage;
}

/// Made once for the context. This mirrors the context, which outlasts a run, and so is no `PerRun`.
const CoverProgram& Program() {
  static CoverProgram program;
  if (program.id && glIsProgram(program.id)) return program;
  program.id = glCreateProgram();
  for (const GLuint stage : {Stage(GL_VERTEX_SHADER, kVertexSource), Stage(GL_FRAGMENT_SHADER, kFragmentSource)}) {
    glAttachShader(program.id, stage);
    glDeleteShader(stage);
  }
  glLinkProgram(program.id);
  GLint linked = GL_FALSE;
  glGetProgramiv(program.id, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("The program that copies textures does not compile");
  glUseProgram(program.id);
  glUniform1i(glGetUniformLocation(program.id, "picture"), 0);
  program.place = glGetUniformLocation(program.id, "place");
  glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &program.attributes);
  return program;
}

}  // namespace

void CoverWithTexture(unsigned texture, Vec2i corner, Vec2i extent) {
  const CoverProgram& program = Program();
  glUseProgram(program.id);
  glUniform4f(program.place, corner.x, corner.y, 1.f / extent.x, 1.f / extent.y);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);

  glViewport(corner.x, corner.y, extent.x, extent.y);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);
  glColorMask(true, true, true, true);
  // The corners need no arrays, and those of the last draw may be gone.
  for (GLint attribute = 0; attribute < program.attributes; ++attribute) glDisableVertexAttribArray(attribute);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace tinsel
