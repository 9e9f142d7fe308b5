#pragma once

#include <cstdlib>

#include "../support/png_maker.h"
#include "canvas/area_counts.h"
#include "canvas/current_drawin_save_data_class.h"
#include "desktop/engagement/remote_config_file.h"
#include "foundation/raw_texture.h"
#include "platform/storage/image_codec.h"
#include "platform/storage/nrbf/serializer.h"
#include "platform/storage/plain_png.h"
#include "platform/storage/preference_file.h"
#include "platform/storage/xml_list.h"

// Each reader of outside bytes must give a value or a `FormatError`, and what it accepts must survive being saved.

namespace tinsel::fuzz {

inline void Require(bool condition) {
  if (!condition) std::abort();
}

/// Calls `use` with what `read` gives, if it gives anything.
void IfReadable(auto read, auto use) {
  std::optional<decltype(read())> value;
  try {
    value = read();
  } catch (const FormatError&) {
    return;
  }
  use(*value);
}

template <class T>
void RequireStorable(const T& value) {
  const Bytes stream = Serialize(value);
  Require(Serialize(Deserialize<T>(stream)) == stream);
}

inline void records(ByteView input) {
  IfReadable([&] { return Deserialize<CurrentDrawinSaveDataClass>(input); },
             RequireStorable<CurrentDrawinSaveDataClass>);
  IfReadable([&] { return Deserialize<AreaCounts>(input); }, RequireStorable<AreaCounts>);
}

inline void raw_picture(ByteView input) {
  IfReadable([&] { return DecodeRawTexture(input).ToBitmap(); },
             [](const Bitmap& picture) { Require(picture.IsWhole()); });
}

/// What a picture file gives comes back the same from the PNG that we write of it.
inline void pictures(ByteView input) {
  IfReadable([&] { return DecodeImage(input); },
             [](const Bitmap& picture) {
               Require(picture.IsWhole());
               Require(DecodeImage(EncodePng(picture)) == picture);
             });
}

/// The quick reader of PNGs gives what the general one gives, pixel for pixel, and leaves it the rest. The chunks get
/// their right checksums first, so that a change reaches what they cover.
inline void png_readers(ByteView input) {
  Bytes file(input.begin(), input.end());
  png::RepairChecksums(file);
  const auto plain = DecodePlainPng(file, kMostPixels);
  if (plain) Require(plain->IsWhole() && DecodePngRowByRow(file) == *plain);
}

inline void xml_lists(ByteView input) {
  IfReadable([&] { return ReadXmlList<StampSaveObject>(input); }, RequireStorable<std::vector<StampSaveObject>>);
  IfReadable([&] { return ReadXmlList<TextSaveObject>(input); }, RequireStorable<std::vector<TextSaveObject>>);
}

inline void preferences(ByteView input) {
  IfReadable([&] { return ParsePreferences(input); },
             [](const PreferenceValues& values) { Require(ParsePreferences(FormatPreferences(values)) == values); });
}

inline void remote_config(ByteView input) { ParseRemoteConfig(input); }

}  // namespace tinsel::fuzz
