/*
 * Covers the whole target with a single quad, whose drawing the local `Batch` sends off when it
 * goes out of scope.
 */
#include "platform/gfx/blit.h"

#include <stdexcept>

#include "platform/gfx/batch.h"
#include "platform/gfx/material.h"
#include "platform/gfx/texture.h"

namespace tinsel {
namespace {

bool Reads(const MaterialPtr& material, const TexturePtr& texture) {
  return material && std::ranges::count(material->Values(), texture, &Material::Value::texture) > 0;
}

}  // namespace

void Blit(const TexturePtr& source, const TexturePtr& target, const MaterialPtr& material, const Affine& toSource) {
  if (!target) throw std::invalid_argument("A blit needs a target");
  // Drawing into a texture that is being sampled is undefined in OpenGL, so the picture is made in
  // a new texture, where this condition no longer holds, and swapped in.
  if (source == target || Reads(material, target)) {
    const TexturePtr result = Texture::Create(target->Width(), target->Height(), target->Format());
    Blit(source, result, material, toSource);
    target->SwapPicture(*result);
    return;
  }

  const Rect whole{0, 0, 1, 1};
  Quad quad;
  std::ranges::transform(whole.GetCorners(), quad.begin(), [&](Vec2 at) { return Vertex{at, toSource * at}; });

  Batch batch(target, whole);
  batch.Clear(kClear);
  batch.DisableBlending();
  batch.DrawQuad({source, material}, quad);
}

}  // namespace tinsel
