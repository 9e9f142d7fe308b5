#pragma once

#include "platform/core/color.h"
#include "platform/storage/record.h"

namespace tinsel {

/// A colour as saved work stores it. Unlike `Color`, two are equal only when all four channels are exactly so.
struct SerializableColor {
  float r = 0, g = 0, b = 0, a = 0;

  static SerializableColor GetSerializableColorFromColor(Color col) { return {col.r, col.g, col.b, col.a}; }
  static Color GetColorFromSerializableColor(SerializableColor scol) { return {scol.r, scol.g, scol.b, scol.a}; }

  bool operator==(const SerializableColor&) const = default;

  static constexpr std::string_view kRecordName = "SerializableColor";
  static constexpr auto Members() {
    using R = SerializableColor;
    return std::tuple{Member{"r", &R::r}, Member{"g", &R::g}, Member{"b", &R::b}, Member{"a", &R::a}};
  }
};

}  // namespace tinsel
