#pragma once

#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

enum class BlendMode {
  Normal,   ///< Over what is there.
  Replace,  ///< In place of what is there; much faster for large opaque things.
};

/// A shader with values for its properties. Setting a property that the shader lacks does nothing, and it reads as 0.
class Material {
 public:
  /// Floats that every material has, whatever its shader.
  struct State {
    int stencilComp = 8;         ///< "_StencilComp": 1 never, 2 <, 3 =, 4 <=, 5 >, 6 not =, 7 >=, 8 always.
    int stencil = 0;             ///< "_Stencil": the reference value.
    int stencilOp = 0;           ///< "_StencilOp": 0 keep, 1 zero, 2 replace, 3 add one, 4 take one away, 5 invert.
    int stencilWriteMask = 255;  ///< "_StencilWriteMask"
    int stencilReadMask = 255;   ///< "_StencilReadMask"
    int colorMask = 15;          ///< "_ColorMask": red 8, green 4, blue 2, alpha 1.
    int alphaClip = 0;           ///< "_UseUIAlphaClip": transparent pixels do not touch the stencil.

    bool UsesStencil() const { return (stencilComp != 8 && stencilComp != 0) || stencilOp != 0; }
  };

  /// Throws when there is no such shader.
  static MaterialPtr Create(std::string_view shaderName = "Sprites/Default");
  static MaterialPtr Create(ShaderPtr shader) { return std::make_shared<Material>(std::move(shader)); }
  explicit Material(ShaderPtr shader);

  MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

  const ShaderPtr& GetShader() const { return shader; }
  bool HasProperty(std::string_view name) const;

  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  Vec4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vec4 value);
  void SetVector(std::string_view name, Vec2 value) { SetVector(name, Vec4(value, 0, 0)); }
  Color GetColor(std::string_view name = "_Color") const;
  void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
  void SetColor(Color value) { SetColor("_Color", value); }

  TexturePtr GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, TexturePtr texture);
  Vec2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vec2 scale);
  Vec2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vec2 offset);

  BlendMode Blend() const { return blend; }
  void SetBlend(BlendMode mode);
  const State& GetState() const { return state; }

  /// For platform/gfx: the values in the order of the shader's properties.
  struct Value {
    Vec4 numbers{};
    TexturePtr texture;
  };
  const std::vector<Value>& Values() const { return values; }

 private:
  ShaderPtr shader;
  std::vector<Value> values;
  State state;
  BlendMode blend = BlendMode::Normal;
};

}  // namespace tinsel
