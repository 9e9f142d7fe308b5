/*
 * Turns a `DrawCall` into OpenGL state and one indexed draw. `Submit` first brings the reduced
 * copies of its textures up to date, then fills the program's uniforms, binds the target, sets
 * scissor, blending, stencil and colour mask, and passes vertices and indices from main memory.
 * Program locations, shader properties and material values are matched by index, so the three
 * lists must keep the same order.
 */
#include "platform/gfx/gl/draw_call.h"

#include <GLES3/gl3.h>

#include "platform/gfx/gl/gpu_texture.h"
#include "platform/gfx/gl/program.h"
#include "platform/gfx/material.h"
#include "platform/gfx/texture.h"

namespace tinsel {
namespace {

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// Makes the reduced copies that a draw reads.
void Ready(Texture& texture, int level) { texture.ForReading(level).MakeLevels(texture.GetSampling(), level); }

void SetTexture(const Program::Locations& at, int unit, Texture& texture, int level) {
  const Vec2 size = texture.Size();
  glUniform4f(at.texelSize, 1 / size.x, 1 / size.y, size.x, size.y);
  // A shader may use the texel size without sampling the texture; then there is nothing to bind.
  if (at.value < 0) return;
  texture.ForReading().BindForSampling(unit, texture.GetSampling(), level);
  glUniform1i(at.value, unit);
}

Texture& TextureOf(const Material::Value& value) { return value.texture ? *value.texture : *Texture::White(); }

void SetProperties(const Program& program, const Material& material) {
  using Type = Shader::Property::Type;
  // Unit 0 holds the main texture.
  int nextUnit = 1;
  for (std::size_t i = 0; i < program.properties.size(); ++i) {
    const Program::Locations& at = program.properties[i];
    const Material::Value& value = material.Values()[i];
    switch (material.GetShader()->Properties()[i].type) {
      case Type::Float:
        glUniform1fv(at.value, 1, &value.numbers.x);
        break;
      case Type::Vec2:
        glUniform2fv(at.value, 1, &value.numbers.x);
        break;
      case Type::Vec4:
        glUniform4fv(at.value, 1, &value.numbers.x);
        break;
      case Type::Texture:
        SetTexture(at, nextUnit++, TextureOf(value), 0);
        break;
    }
  }
}

void SetStencil(const Material::State& state) {
  static constexpr GLenum kComparisons[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                            GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
  static constexpr GLenum kOperations[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};
  // The remainder keeps odd numbers inside the tables: comparison 9 wraps to 0, `GL_ALWAYS`, and
  // operation 6 to 0, `GL_KEEP`.
  glStencilFunc(kComparisons[unsigned(state.stencilComp) % std::size(kComparisons)], state.stencil,
                state.stencilReadMask);
  glStencilOp(GL_KEEP, GL_KEEP, kOperations[unsigned(state.stencilOp) % std::size(kOperations)]);
  glStencilMask(state.stencilWriteMask);
}

/// The vertices change every frame, so they are read straight from main memory.
void SetVertices(const Vertex& first) {
  // The position in this list is the attribute's location in the shader. The pointers are
  // addresses, not offsets, which holds only while no buffer is bound to `GL_ARRAY_BUFFER`.
  const std::pair<int, const float*> attributes[] = {
      {2, &first.position.x}, {2, &first.uv.x}, {4, &first.color.r}, {4, &first.params.x}, {4, &first.extra.x}};
  for (GLuint index = 0; const auto& [floats, start] : attributes) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), start);
  }
}

}  // namespace

void DrawCall::Submit() const {
  const Material::State& state = material.GetState();
  const Program* const compiled = material.GetShader()->GetProgram(state.alphaClip);
  if (!compiled) return;  // Its fault has been reported.
  const Program& program = *compiled;
  // Getting a texture ready may draw, with a program and framebuffer of its own, which it puts back.
  Ready(texture, level);
  for (std::size_t i = 0; i < program.properties.size(); ++i) {
    if (material.GetShader()->Properties()[i].type == Shader::Property::Type::Texture) {
      Ready(TextureOf(material.Values()[i]), 0);
    }
  }

  glUseProgram(program.id);
  SetTexture(program.mainTexture, 0, texture, level);
  SetProperties(program, material);
  // Maps the view to -1 to 1 on both axes. For x from 2 to 6 the scale is 0.5 and the offset -2,
  // so 2 gives -1 and 6 gives 1.
  const Vec2 scale = 2.f / view.Size(), offset = -view.Center() * scale;
  glUniform4f(program.view, scale.x, scale.y, offset.x, offset.y);
  glUniform1f(program.pixelScale, pixelScale);

  target.BindAsTarget();
  glEnable(GL_SCISSOR_TEST);
  glScissor(int(scissor.x), int(scissor.y), int(scissor.width), int(scissor.height));
  Switch(GL_BLEND, blend);
  // Colours are premultiplied, so the source is added whole; a source factor of alpha would darken
  // see-through edges.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_STENCIL_TEST, stencil);
  if (stencil) SetStencil(state);
  // From the highest bit down: red, green, blue, alpha; 15 writes them all.
  glColorMask(state.colorMask & 8, state.colorMask & 4, state.colorMask & 2, state.colorMask & 1);

  SetVertices(vertices.front());
  // The range promises the driver that no index reaches `vertices.size()`. Both lists must hold
  // something, since `front()` has no meaning on an empty span.
  glDrawRangeElements(GL_TRIANGLES, 0, vertices.size() - 1, indices.size(), GL_UNSIGNED_INT, indices.data());
}

}  // namespace tinsel
