/*
 * Turns ids into textures by joining a fixed folder and the id, but only after the id has passed a
 * character check.
 */
#include "finishing/effects/effect_resources.h"

#include <algorithm>
#include <cctype>

#include "platform/gfx/sprite.h"

namespace tinsel {
namespace {

constexpr char OVERLAY_TEXTURES_PATH[] = "Effects/";
constexpr char LUT_TEXTURES_PATH[] = "Effects/LUTs/";

TexturePtr LoadFrom(const std::string& folder, std::string_view id) {
  // The unsigned char parameter matters, because std::isalnum is undefined for most negative
  // values.
  const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
  return !id.empty() && std::ranges::all_of(id, isPlain) ? LoadTexture(folder + std::string(id)) : nullptr;
}

}  // namespace

TexturePtr LoadEffectTexture(std::string_view id) { return LoadFrom(OVERLAY_TEXTURES_PATH, id); }

TexturePtr LoadLookupTable(std::string_view id) { return LoadFrom(LUT_TEXTURES_PATH, id); }

}  // namespace tinsel
