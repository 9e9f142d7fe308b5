#pragma once

#include <memory>
#include <string>

#include "foundation/serializable_color.h"
#include "platform/storage/record.h"

namespace tinsel {

inline std::shared_ptr<SerializableColor> NewStoredColor(Color color) {
  return std::make_shared<SerializableColor>(SerializableColor::GetSerializableColorFromColor(color));
}

/// The colour of an `OutlineData` or a `VignetteData`.
Color ColorOf(const auto& data) { return SerializableColor::GetColorFromSerializableColor(*data.SerializableColor); }

/// A fainter colour in an outline change stands for the colour in use.
inline bool IsVisibleOutlineColor(Color color) { return color.a > 0.1f; }

/// The texture that is laid over the colours.
struct EffectData {
  bool IsAllowedToRotate = false;
  bool UseEffectOverOutline = false;
  int CropType = -1;  ///< Where the texture is cropped; -1 until that is chosen.
  std::string MaskId;
  std::string OverlayId;  ///< The resource below "Effects/".
  std::string OverlayId2;
  float BlendIntensity = 1;
  std::string LUTId;

  bool operator==(const EffectData&) const = default;

  static constexpr std::string_view kRecordName = "EffectData";
  static constexpr auto Members() {
    using R = EffectData;
    return std::tuple{
        Member{"IsAllowedToRotate", &R::IsAllowedToRotate},
        Member{"UseEffectOverOutline", &R::UseEffectOverOutline},
        Member{"CropType", &R::CropType},
        Member{"MaskId", &R::MaskId},
        Member{"OverlayId", &R::OverlayId},
        Member{"OverlayId2", &R::OverlayId2},
        Member{"BlendIntensity", &R::BlendIntensity},
        Member{"LUTId", &R::LUTId},
    };
  }
};

/// How the line art is drawn.
struct OutlineData {
  std::shared_ptr<tinsel::SerializableColor> SerializableColor = NewStoredColor(kBlack);
  int Effect = 1;  ///< The number of an outline effect; 1 is the plain line.

  static constexpr std::string_view kRecordName = "OutlineData";
  static constexpr auto Members() {
    using R = OutlineData;
    return std::tuple{
        Member{"SerializableColor", &R::SerializableColor},
        Member{"Effect", &R::Effect},
    };
  }
};

/// The colour lookup table.
struct ColorFilterData {
  std::string LUTId;  ///< The resource below "Effects/LUTs/"; empty for no filter.

  bool operator==(const ColorFilterData&) const = default;

  static constexpr std::string_view kRecordName = "ColorFilterData";
  static constexpr auto Members() {
    using R = ColorFilterData;
    return std::tuple{
        Member{"LUTId", &R::LUTId},
    };
  }
};

/// The shading of the corners.
struct VignetteData {
  std::shared_ptr<tinsel::SerializableColor> SerializableColor = NewStoredColor(kBlack);
  float Strength = 1;

  static constexpr std::string_view kRecordName = "VignetteData";
  static constexpr auto Members() {
    using R = VignetteData;
    return std::tuple{
        Member{"SerializableColor", &R::SerializableColor},
        Member{"Strength", &R::Strength},
    };
  }
};

/// The finishing effects of one drawing. Its parts may be shared with the buttons that chose them; a record that was
/// made or loaded has all of them.
struct PostProcessData {
  std::string version = "0";
  std::shared_ptr<EffectData> CurrentEffectData = std::make_shared<EffectData>();
  std::shared_ptr<OutlineData> CurrentOutlineData = std::make_shared<OutlineData>();
  std::shared_ptr<ColorFilterData> CurrentColorFilterData = std::make_shared<ColorFilterData>();
  std::shared_ptr<VignetteData> CurrentVignetteData = std::make_shared<VignetteData>();
  int FrameIndex = 0;

  static constexpr std::string_view kRecordName = "PostProcessData";
  static constexpr auto Members() {
    using R = PostProcessData;
    return std::tuple{
        Member{"version", &R::version},
        Member{"CurrentEffectData", &R::CurrentEffectData},
        Member{"CurrentOutlineData", &R::CurrentOutlineData},
        Member{"CurrentColorFilterData", &R::CurrentColorFilterData},
        Member{"CurrentVignetteData", &R::CurrentVignetteData},
        Member{"FrameIndex", &R::FrameIndex, kOptionalMember},
    };
  }
};

}  // namespace tinsel
