/*
 * Resizes a texture by redrawing it through a material made from the given or the fallback shader.
 */
#include "foundation/texture_extensions.h"

#include "platform/core/log.h"
#include "platform/gfx/material.h"
#include "platform/gfx/shader.h"
#include "platform/gfx/texture.h"

namespace tinsel {

void TextureExtensions::VantorShade(Texture& sourceTexture, int width, int height, ShaderPtr shader, bool hasMipMap) {
  if (!shader) shader = Shader::Find("Sprites/VantorShade/NeutralBlit");
  if (!shader) return Log::Error("NeutralBlit shader not found in the project.. ");

  const Vec2i size = glm::max(Vec2i{width, height}, Vec2i{1});
  // Compared before Resize, since afterwards the sizes would match. The mipmap setting changes
  // only along with the size.
  const bool resized = size != sourceTexture.Size();
  sourceTexture.Resize(size.x, size.y, Material::Create(std::move(shader)));
  if (resized) sourceTexture.SetMipmaps(hasMipMap ? Mipmaps::WhenShrunk : Mipmaps::Never);
}

}  // namespace tinsel
