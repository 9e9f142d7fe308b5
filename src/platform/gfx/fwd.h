#pragma once

#include <memory>

// For headers that only hold these. Each is freed by its last owner, on the main thread.

namespace tinsel {

class Batch;
class Camera;
class Material;
class Shader;
class Texture;
struct Sprite;

using MaterialPtr = std::shared_ptr<Material>;
using ShaderPtr = std::shared_ptr<const Shader>;
using SpritePtr = std::shared_ptr<const Sprite>;
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace tinsel
