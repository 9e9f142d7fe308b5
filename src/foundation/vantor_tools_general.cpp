/*
 * Offers independent helpers for comparing numbers, handling character escapes in text, and
 * changing textures and scene objects. Converting and removing escapes share one scanner,
 * ReplaceEscapes, and differ only in the replacement function they pass to it.
 */
#include "foundation/vantor_tools_general.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "platform/gfx/blit.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "platform/scene/scene_object.h"
#include "platform/text/unicode.h"
#include "platform/ui/canvas.h"

namespace tinsel {
namespace {

// A backslash, the letter and eight digits.
constexpr std::size_t kEscapeLength = 10;

/// The code of the escape with which `text` starts, if it does.
std::optional<char32_t> LeadingEscape(std::string_view text) {
  if (text.size() < kEscapeLength || !(text.starts_with("\\u") || text.starts_with("\\U"))) return std::nullopt;
  std::uint32_t code = 0;
  const char* end = text.data() + kEscapeLength;
  // Parsing must consume all eight digits. If it stops early at another character, the text is no
  // escape and stays as it is. Eight hexadecimal digits always fit in 32 bits.
  if (std::from_chars(text.data() + 2, end, code, 16).ptr != end) return std::nullopt;
  return code;
}

std::string ReplaceEscapes(std::string_view text, std::string (*replacement)(char32_t)) {
  std::string result;
  while (!text.empty()) {
    const auto code = LeadingEscape(text);
    // Text outside escapes is copied byte by byte, which leaves characters of several bytes
    // intact.
    result += code ? replacement(*code) : std::string(1, text.front());
    text.remove_prefix(code ? kEscapeLength : 1);
  }
  return result;
}

}  // namespace

bool VantorToolsGeneral::IsAlmostEqual(int baseInt, int toBeChecked, int difference) {
  // Subtracting in 64 bits keeps far-apart values, such as the smallest and largest int, from
  // overflowing.
  return std::abs(std::int64_t{baseInt} - toBeChecked) <= difference;
}

bool VantorToolsGeneral::IsWithinRange(float baseFloat, float toBeChecked, float difference) {
  return std::abs(baseFloat - toBeChecked) < difference;
}

std::string VantorToolsGeneral::ConvertUTFCodesInString(std::string_view text) {
  return ReplaceEscapes(text, [](char32_t code) {
    // Surrogates and codes above the Unicode range have no UTF-8 form. The code 00000041 passes
    // and becomes "A".
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) throw std::out_of_range("an escape names no character");
    return EncodeUtf8(code);
  });
}

std::string VantorToolsGeneral::RemoveUTFCodesFromString(std::string_view text) {
  // The code itself is not checked here, so escapes that ConvertUTFCodesInString would reject are
  // removed as well.
  return ReplaceEscapes(text, [](char32_t) { return std::string(); });
}

void VantorToolsGeneral::DeleteSpriteFromSceneObject(const SpritePtr& sprite) {
  if (sprite && sprite->texture) sprite->texture->Reset(1, 1, TextureFormat::RGBA32);
}

void VantorToolsGeneral::ApplyMaterialToTexture(const TexturePtr& sourceTexture, const TexturePtr& destText,
                                                const MaterialPtr& mat) {
  Blit(sourceTexture, destText, mat);
}

void VantorToolsGeneral::SetActivationStateOfSceneObjects(const std::vector<Ref<SceneObject>>& objects,
                                                          bool activationState) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(activationState);
  }
}

void VantorToolsGeneral::SetActivationStateOfCanvasses(const std::vector<Ref<Canvas>>& canvases, bool activationState) {
  for (const Ref<Component> canvas : canvases) canvas->SetEnabled(activationState);
}

}  // namespace tinsel
