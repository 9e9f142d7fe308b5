#pragma once

#include <string>
#include <vector>

#include "platform/gfx/shader.h"

namespace tinsel {

/// A compiled shader and where its uniforms are. A location is -1 when the shader makes no use of it.
class Program {
 public:
  struct Locations {
    int value = -1;
    int texelSize = -1;  ///< Of a texture.
  };

  /// Compiling is slow, so programs are kept for as long as the context, across runs. Throws on a fault in the source.
  static std::shared_ptr<const Program> Get(const Shader& shader, const std::string& vertexSource,
                                            const std::string& fragmentSource);

  unsigned id = 0;
  int view = -1;
  int pixelScale = -1;
  Locations mainTexture;
  std::vector<Locations> properties;  ///< In the order of the shader's.
};

}  // namespace tinsel
