#pragma once

#include <optional>
#include <string>

#include "platform/storage/record.h"

namespace tinsel {

/// The saved form of one placed stamp.
struct StampSaveObject {
  float posX = 0;  ///< Stored, but always 0.
  float posY = 0;
  float relPosX = 0;  ///< From the picture's bottom left, as a part of its size.
  float relPosY = 0;
  float width = 0;  ///< As a part of the picture's; 1 or more is the older form, in world units.
  float height = 0;
  std::optional<float> rotZ;   ///< Degrees; absent in the oldest files.
  std::optional<float> flipX;  ///< 1, or -1 when mirrored.
  std::optional<float> flipY;
  std::string spriteName;
  int sortingOrder = 0;  ///< The place among the texts and stamps together, from 0.

  bool operator==(const StampSaveObject&) const = default;

  static constexpr std::string_view kRecordName = "StampSaveObject";
  static constexpr auto Members() {
    using R = StampSaveObject;
    return std::tuple{
        Member{"posX", &R::posX},
        Member{"posY", &R::posY},
        Member{"relPosX", &R::relPosX},
        Member{"relPosY", &R::relPosY},
        Member{"width", &R::width},
        Member{"height", &R::height},
        Member{"rotZ", &R::rotZ},
        Member{"flipX", &R::flipX},
        Member{"flipY", &R::flipY},
        Member{"spriteName", &R::spriteName},
        Member{"sortingOrder", &R::sortingOrder},
    };
  }
};

}  // namespace tinsel
