/*
 * Builds the GL program for a shader and keeps it in a map that belongs to the current context.
 * `Program::Get` looks there first; on a miss, `Link` compiles and attaches both stages, `Locate`
 * asks where the uniforms are, and the result is stored. A failed link throws before anything is
 * stored, so the next call with that source tries again.
 */
#include "platform/gfx/gl/program.h"

#include <stdexcept>
#include <unordered_map>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "platform/gfx/gl/per_context.h"

namespace tinsel {
namespace {

constexpr int kLogSize = 2048;

using Programs = std::unordered_map<std::string, std::shared_ptr<const Program>>;

/// By source. This mirrors the context, which outlasts a run, and so is no `PerRun`.
Programs& Compiled() {
  static PerContext<Programs> programs([] { return Programs(); });
  return programs.Get();
}

/// Answers the compiler's complaints.
std::string Attach(GLuint program, GLenum kind, const std::string& source) {
  const GLuint stage = glCreateShader(kind);
  // GLSL ES accepts `#version` only ahead of everything else, so it goes in as a string of its own
  // and `source` must not bring another.
  const char* texts[] = {"#version 300 es\n", source.c_str()};
  glShaderSource(stage, 2, texts, nullptr);
  glCompileShader(stage);
  char log[kLogSize] = "";
  glGetShaderInfoLog(stage, kLogSize, nullptr, log);
  glAttachShader(program, stage);
  // This only marks the stage: GL keeps it while it is attached, and frees it along with the
  // program.
  glDeleteShader(stage);
  return log;
}

GLuint Link(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource) {
  const GLuint program = glCreateProgram();
  // A stage that fails to compile makes the link fail too, so the compile status is not asked for
  // and the complaints matter only then.
  std::string complaints = Attach(program, GL_VERTEX_SHADER, vertexSource);
  complaints += Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;

  char log[kLogSize] = "";
  glGetProgramInfoLog(program, kLogSize, nullptr, log);
  glDeleteProgram(program);
  throw std::runtime_error(fmt::format("The shader {} does not compile: {}{}", name, complaints, log));
}

Program::Locations Locate(GLuint program, const std::string& name) {
  return {glGetUniformLocation(program, name.c_str()), glGetUniformLocation(program, (name + "_TexelSize").c_str())};
}

}  // namespace

std::shared_ptr<const Program> Program::Get(const Shader& shader, const std::string& vertexSource,
                                            const std::string& fragmentSource) {
  // The fragment source alone is the key; the other arguments count only on a miss.
  if (const auto found = Compiled().find(fragmentSource); found != Compiled().end()) return found->second;

  auto program = std::make_shared<Program>();
  program->id = Link(shader.Name(), vertexSource, fragmentSource);
  program->view = Locate(program->id, "_View").value;
  program->pixelScale = Locate(program->id, "_PixelScale").value;
  program->mainTexture = Locate(program->id, "_MainTex");
  for (const auto& property : shader.Properties()) program->properties.push_back(Locate(program->id, property.name));
  return Compiled()[fragmentSource] = program;
}

}  // namespace tinsel
