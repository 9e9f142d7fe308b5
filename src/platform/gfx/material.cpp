/*
 * Stores the values that a shader is drawn with. They lie in a list parallel to the shader's
 * properties, while stencil, colour mask and alpha clip are integers in `State`. Float access
 * tries the state names first; colours and tilings pass through `GetVector` and `SetVector`, which
 * know only the shader's own properties. Each setter writes through `Redraw::Set`.
 */
#include "platform/gfx/material.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/redraw.h"
#include "platform/gfx/shader.h"

namespace tinsel {
namespace {

using StateField = int Material::State::*;

// Answers a null member pointer, which tests as false, for a name that is no state.
StateField FindStateField(std::string_view name) {
  static constexpr std::pair<std::string_view, StateField> kFields[] = {
      {"_StencilComp", &Material::State::stencilComp},
      {"_Stencil", &Material::State::stencil},
      {"_StencilOp", &Material::State::stencilOp},
      {"_StencilWriteMask", &Material::State::stencilWriteMask},
      {"_StencilReadMask", &Material::State::stencilReadMask},
      {"_ColorMask", &Material::State::colorMask},
      {"_UseUIAlphaClip", &Material::State::alphaClip},
  };
  for (const auto& [fieldName, field] : kFields) {
    if (fieldName == name) return field;
  }
  return nullptr;
}

// "_MainTex" becomes "_MainTex_ST", a vector with the scale in x and y and the offset in z and w.
std::string TilingOf(std::string_view texture) { return std::string(texture) + "_ST"; }

}  // namespace

MaterialPtr Material::Create(std::string_view shaderName) {
  ShaderPtr shader = Shader::Find(shaderName);
  if (!shader) throw std::invalid_argument(fmt::format("There is no shader {}", shaderName));
  return Create(std::move(shader));
}

Material::Material(ShaderPtr shader) : shader(std::move(shader)) {
  // `this->` is needed: the plain name is the parameter, which has just been moved from.
  if (!this->shader) throw std::invalid_argument("A material needs a shader");
  // Keeps the order of the properties, so that an index from `IndexOf` fits `values` too. Textures
  // start as null.
  for (const auto& property : this->shader->Properties()) values.push_back({property.initial});
}

// `IndexOf` answers an optional, so a property at index 0 counts as present.
bool Material::HasProperty(std::string_view name) const { return FindStateField(name) || shader->IndexOf(name); }

float Material::GetFloat(std::string_view name) const {
  const StateField field = FindStateField(name);
  return field ? float(state.*field) : GetVector(name).x;
}

void Material::SetFloat(std::string_view name, float value) {
  if (const StateField field = FindStateField(name)) {
    Redraw::Set(state.*field, RoundToInt(value));
  } else {
    // Fills all four components, so a vec4 property set to 0.5 becomes 0.5 throughout.
    SetVector(name, Vec4(value));
  }
}

// State names are not looked up here: "_Stencil" reads as 0 unless the shader declares it, and
// must be read with `GetFloat`.
Vec4 Material::GetVector(std::string_view name) const {
  const auto index = shader->IndexOf(name);
  return index ? values[*index].numbers : Vec4(0);
}

void Material::SetVector(std::string_view name, Vec4 value) {
  if (const auto index = shader->IndexOf(name)) Redraw::Set(values[*index].numbers, value);
}

Color Material::GetColor(std::string_view name) const {
  const Vec4 value = GetVector(name);
  return {value.x, value.y, value.z, value.w};
}

TexturePtr Material::GetTexture(std::string_view name) const {
  const auto index = shader->IndexOf(name);
  return index ? values[*index].texture : nullptr;
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
  if (const auto index = shader->IndexOf(name)) Redraw::Set(values[*index].texture, std::move(texture));
}

Vec2 Material::GetTextureScale(std::string_view name) const { return Vec2(GetVector(TilingOf(name))); }

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
  // Scale and offset share one vector, so the present offset is written back with the new scale.
  SetVector(TilingOf(name), Vec4(scale, GetTextureOffset(name)));
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
  const Vec4 tiling = GetVector(TilingOf(name));
  return {tiling.z, tiling.w};
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
  SetVector(TilingOf(name), Vec4(GetTextureScale(name), offset));
}

void Material::SetBlend(BlendMode mode) { Redraw::Set(blend, mode); }

}  // namespace tinsel
