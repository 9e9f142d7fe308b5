#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

class Program;

/// A fragment shader of assets/shaders; common/prelude.glsl there says how to write one.
/// It is compiled when it is first drawn with, and a fault in it is reported then, once: from then on nothing is
/// drawn with it.
class Shader {
 public:
  struct Property {
    enum class Type { Float, Vec2, Vec4, Texture };
    std::string name;
    Type type = Type::Float;
    Vec4 initial{};
  };

  /// The shader in the resource shaders/`name`.frag; none if there is no such file.
  static ShaderPtr Find(std::string_view name);

  /// From the text of a fragment shader, without the prelude.
  Shader(std::string name, std::string_view text);

  const std::string& Name() const { return name; }
  const std::vector<Property>& Properties() const { return properties; }
  std::optional<std::size_t> IndexOf(std::string_view property) const;

  /// For platform/gfx. With `alphaClip` the program leaves transparent pixels alone, in the stencil too. Raises the
  /// fault of a shader that does not compile, and answers nothing for it afterwards.
  const Program* GetProgram(bool alphaClip) const;

 private:
  void AddSource(std::string_view text, int depth);

  std::string name;
  std::string source;
  std::vector<Property> properties;
  mutable std::shared_ptr<const Program> programs[2];
  mutable bool isTried[2] = {false, false};
};

}  // namespace tinsel
