/*
 * Loads textures and sprites by path and shares each with whoever still holds it. The two per-run
 * maps hold only weak references, so a resource goes away with its last holder and the next
 * request loads it again. A sprite holds its texture strongly, so a living sprite keeps its
 * texture shareable too.
 */
#include "platform/gfx/sprite.h"

#include <map>

#include "platform/core/per_run.h"
#include "platform/gfx/texture.h"
#include "platform/storage/resources.h"

namespace tinsel {
namespace {

PerRun<std::map<std::string, std::weak_ptr<Texture>>> loadedTextures;
PerRun<std::map<std::string, std::weak_ptr<const Sprite>>> loadedSprites;

template <class T>
std::shared_ptr<T> ShareOrLoad(std::map<std::string, std::weak_ptr<T>>& loaded, std::string_view path, auto load) {
  std::weak_ptr<T>& known = loaded[std::string(path)];
  std::shared_ptr<T> resource = known.lock();
  // A failed load leaves the entry expired, so the next request for that path tries again.
  if (!resource) known = resource = load();
  return resource;
}

}  // namespace

SpritePtr Sprite::Create(TexturePtr texture, std::string name) {
  if (!texture) return nullptr;
  return std::make_shared<Sprite>(Sprite{std::move(texture), std::move(name)});
}

Rect Sprite::Texels() const { return part.value_or(Rect::Between({0, 0}, texture->Size())); }

Rect Sprite::Uv() const {
  const Vec2 size = texture->Size();
  return Rect::Between(Texels().Min() / size, Texels().Max() / size);
}

TexturePtr LoadTexture(std::string_view path) {
  return ShareOrLoad(*loadedTextures, path, [&] {
    auto bitmap = Resources::LoadBitmap(path);
    return bitmap ? Texture::Create(std::move(*bitmap)) : nullptr;
  });
}

SpritePtr LoadSprite(std::string_view path) {
  // Without a slash, `rfind` gives `npos`, which wraps to 0 when 1 is added, and the whole path
  // becomes the name.
  return ShareOrLoad(*loadedSprites, path,
                     [&] { return Sprite::Create(LoadTexture(path), std::string(path.substr(path.rfind('/') + 1))); });
}

std::vector<SpritePtr> LoadSpriteSheet(std::string_view path) {
  std::vector<SpritePtr> sheet;
  for (const std::string& picture : Resources::List(path)) {
    if (SpritePtr sprite = LoadSprite(picture)) sheet.push_back(std::move(sprite));
  }
  return sheet;
}

}  // namespace tinsel
