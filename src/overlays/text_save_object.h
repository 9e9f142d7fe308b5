#pragma once

#include <optional>
#include <string>

#include "platform/storage/record.h"

namespace tinsel {

/// The saved form of one placed text.
struct TextSaveObject {
  float posX = 0;  ///< Stored, but always 0.
  float posY = 0;
  float relPosX = 0;  ///< From the picture's bottom left, as a part of its size.
  float relPosY = 0;
  float width = 0;  ///< As a part of the picture's; 1 or more is the older form, in world units.
  float height = 0;
  float rotZ = 0;     ///< Degrees.
  std::string color;  ///< "r/g/b/a", each from 0 to 1.
  std::optional<std::string> font;
  std::string fontStyle;  ///< "Normal", "Bold", "Italic", "Underline", or the number of a combination.
  std::string text;       ///< As typed: the tags that it may hold are drawn.
  bool isNonLatin = false;
  int sortingOrder = 0;  ///< The place among the texts and stamps together, from 0.

  bool operator==(const TextSaveObject&) const = default;

  static constexpr std::string_view kRecordName = "TextSaveObject";
  static constexpr auto Members() {
    using R = TextSaveObject;
    return std::tuple{
        Member{"posX", &R::posX},
        Member{"posY", &R::posY},
        Member{"relPosX", &R::relPosX},
        Member{"relPosY", &R::relPosY},
        Member{"width", &R::width},
        Member{"height", &R::height},
        Member{"rotZ", &R::rotZ},
        Member{"color", &R::color},
        Member{"font", &R::font},
        Member{"fontStyle", &R::fontStyle},
        Member{"text", &R::text},
        Member{"isNonLatin", &R::isNonLatin},
        Member{"sortingOrder", &R::sortingOrder},
    };
  }
};

}  // namespace tinsel
