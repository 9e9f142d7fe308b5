#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "finishing/post_process_data.h"
#include "foundation/serializable_color.h"
#include "overlays/stamp_save_object.h"
#include "overlays/text_save_object.h"
#include "platform/storage/record.h"

namespace tinsel {

/// Everything that is saved of a drawing besides its pictures. A loaded record may hold any numbers: check the size of
/// the grid and every index before using them.
struct CurrentDrawinSaveDataClass {
  std::optional<std::vector<SerializableColor>> EyeDropperColorsOnID;  ///< Entry 0 is white.
  std::optional<ByteGrid> EyeDropperColorIdsPerPixel;                  ///< An entry of those for each 5 x 5 pixels.
  std::shared_ptr<PostProcessData> CurrentPostProcessData;             ///< Null until an effect is chosen.
  std::optional<std::vector<StampSaveObject>> Stamps;
  std::optional<std::vector<TextSaveObject>> Texts;
  int FillAreasColored = 0;
  int FillAreas = 0;
  std::optional<std::vector<int>> AreasMarkedAsColoredPixelIDs;  ///< One pixel of each area that counts.

  static constexpr std::string_view kRecordName = "CurrentDrawinSaveDataClass";
  static constexpr auto Members() {
    using R = CurrentDrawinSaveDataClass;
    return std::tuple{
        Member{"EyeDropperColorsOnID", &R::EyeDropperColorsOnID},
        Member{"EyeDropperColorIdsPerPixel", &R::EyeDropperColorIdsPerPixel},
        Member{"CurrentPostProcessData", &R::CurrentPostProcessData},
        Member{"Stamps", &R::Stamps},
        Member{"Texts", &R::Texts},
        Member{"FillAreasColored", &R::FillAreasColored},
        Member{"FillAreas", &R::FillAreas},
        Member{"AreasMarkedAsColoredPixelIDs", &R::AreasMarkedAsColoredPixelIDs},
    };
  }
};

}  // namespace tinsel
