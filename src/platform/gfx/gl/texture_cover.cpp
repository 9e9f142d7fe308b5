#include "platform/gfx/gl/texture_cover.h"

#include <stdexcept>

#include <GLES3/gl3.h>

#include "platform/gfx/gl/per_context.h"

namespace tinsel {
namespace {

/// The corners of the viewport, from the vertex's number alone.
constexpr char kVertexSource[] = R"(#version 300 es
void main() {
  gl_Position = vec4(float(gl_VertexID & 1) * 2.0 - 1.0, float(gl_VertexID & 2) - 1.0, 0.0, 1.0);
}
)";

constexpr char kCoverSource[] = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform vec4 place;  // The corner, and one over the extent.
out vec4 fragColor;
void main() { fragColor = texture(picture, (gl_FragCoord.xy - place.xy) * place.zw); }
)";

// Along a side of 2n texels each texel of the reduced side covers two; along one of 2n + 1, it covers 2 + 1 / n, in
// shares of n - i, n and i + 1 over 2n + 1 from texel 2i on.
constexpr char kReduceSource[] = R"(#version 300 es
precision highp float;
precision highp int;
uniform highp sampler2D picture;
out vec4 fragColor;

vec3 Shares(int i, int size) {
  if (size == 1) return vec3(1.0, 0.0, 0.0);
  if (size % 2 == 0) return vec3(0.5, 0.5, 0.0);
  float n = float(size / 2);
  return vec3(n - float(i), n, float(i) + 1.0) / float(size);
}

void main() {
  ivec2 size = textureSize(picture, 0), at = ivec2(gl_FragCoord.xy);
  ivec2 first = min(2 * at, size - 1);
  vec3 across = Shares(at.x, size.x), up = Shares(at.y, size.y);
  vec4 sum = vec4(0.0);
  for (int y = 0; y < 3; ++y) {
    if (up[y] == 0.0) break;
    for (int x = 0; x < 3; ++x) {
      if (across[x] == 0.0) break;
      sum += across[x] * up[y] * texelFetch(picture, first + ivec2(x, y), 0);
    }
  }
  fragColor = sum;
}
)";

/// Textures are read through a unit that no shader of a material reads, as they are changed through it.
constexpr int kUnit = 15;

struct CoverProgram {
  GLuint id = 0;
  GLint place = -1;
};

GLuint Stage(GLenum kind, const char* source) {
  const GLuint stage = glCreateShader(kind);
  glShaderSource(stage, 1, &source, nullptr);
  glCompileShader(stage);
  return stage;
}

GLuint Link(const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  for (const GLuint stage : {Stage(GL_VERTEX_SHADER, kVertexSource), Stage(GL_FRAGMENT_SHADER, fragmentSource)}) {
    glAttachShader(program, stage);
    glDeleteShader(stage);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    glDeleteProgram(program);
    throw std::runtime_error("The program that copies textures does not compile");
  }
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "picture"), kUnit);
  return program;
}

PerContext<CoverProgram> cover([] {
  const GLuint id = Link(kCoverSource);
  return CoverProgram{id, glGetUniformLocation(id, "place")};
});
PerContext<GLuint> reduce([] { return Link(kReduceSource); });

/// Holds no arrays: the corners need none, and the arrays of the last draw, in main memory, may be gone.
PerContext<GLuint> noArrays([] {
  GLuint vertexArray = 0;
  glGenVertexArrays(1, &vertexArray);
  return vertexArray;
});

/// Reads each texel as it is, whatever the texture's own filters and wrapping, so that the renderer needs only one
/// kind of the program that reduces.
PerContext<GLuint> asItIs([] {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return sampler;
});

/// Draws over the viewport with the program in use.
void Cover(unsigned texture, Vec2i corner, Vec2i extent) {
  glActiveTexture(GL_TEXTURE0 + kUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glViewport(corner.x, corner.y, extent.x, extent.y);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);
  glColorMask(true, true, true, true);
  glBindVertexArray(noArrays.Get());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  // Every draw of ours reads its vertices from main memory, which only the default array object can.
  glBindVertexArray(0);
}

}  // namespace

void CoverWithTexture(unsigned texture, Vec2i corner, Vec2i extent) {
  const CoverProgram& program = cover.Get();
  glUseProgram(program.id);
  glUniform4f(program.place, corner.x, corner.y, 1.f / extent.x, 1.f / extent.y);
  Cover(texture, corner, extent);
}

void ReduceTexture(unsigned texture, Vec2i extent) {
  glUseProgram(reduce.Get());
  glBindSampler(kUnit, asItIs.Get());
  Cover(texture, {0, 0}, extent);
  glBindSampler(kUnit, 0);
}

KeptDrawState::KeptDrawState() {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
  glGetIntegerv(GL_VIEWPORT, viewport);
  scissor = glIsEnabled(GL_SCISSOR_TEST);
  blend = glIsEnabled(GL_BLEND);
  stencil = glIsEnabled(GL_STENCIL_TEST);
  glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
}

KeptDrawState::~KeptDrawState() {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glUseProgram(program);
  glActiveTexture(unit);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  for (const auto& [capability, on] :
       {std::pair{GL_SCISSOR_TEST, scissor}, {GL_BLEND, blend}, {GL_STENCIL_TEST, stencil}})
    on ? glEnable(capability) : glDisable(capability);
  glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
}

}  // namespace tinsel
