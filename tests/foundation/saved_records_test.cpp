/*
 * Reads stored drawings, area counts, pictures and XML lists, and compares them with values
 * written out here. A shared helper reads a fixture, writes it again and reads the result once
 * more, compares the two streams by the classes and member types they declare, and tries damaged
 * copies. Other tests feed streams with wrong sizes, missing members or huge claims and expect
 * FormatError. The last ones check that a deep copy keeps the sharing and cycles of its source
 * without pointing back into it.
 */
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "canvas/area_counts.h"
#include "canvas/current_drawin_save_data_class.h"
#include "foundation/extensions.h"
#include "foundation/raw_texture.h"
#include "platform/storage/compression.h"
#include "platform/storage/nrbf/serializer.h"
#include "platform/storage/xml_list.h"
#include "support/damage.h"
#include "support/temporary_folder.h"

// The files in fixtures/records were written by an independent serialiser.

namespace tinsel {
namespace {

using Drawing = CurrentDrawinSaveDataClass;
using testing::ElementsAre;

Bytes Fixture(const std::string& name) { return FileBytes("fixtures/records/" + name); }

const std::vector<StampSaveObject> kStamps{{0, 0, 0.25, 0.75, 0.25, 0.125, 90, -1, 1, "common_sheet_3", 0},
                                           {0, 0, 0.5, 0.5, 120, 120, {}, {}, {}, "common_sheet_3", 2}};
// Both the binary drawing and the XML list must yield these, so the text holds accents, Cyrillic,
// a line break and the characters & and <, which XML has to escape.
const std::vector<TextSaveObject> kTexts{
    {0, 0, 0.5, 0.25, 0.5, 0.125, 12.5, "1/0.5/0/1", "Lobster", "3", "Joyeux Noël\n& <more>", false, 1},
    {0, 0, 0.5, 0.5, 0.5, 0.125, 0, "0,25/0/0/1", {}, "Normal", "С Новым годом", true, 3}};

void ExpectFullDrawing(const Drawing& drawing) {
  using C = SerializableColor;
  EXPECT_THAT(drawing.EyeDropperColorsOnID.value(), ElementsAre(C{1, 1, 1, 1}, C{1, 0.5, 0, 1}, C{0, 0, 0.25, 1}));
  ByteGrid grid(2, 3);
  grid.At(0, 1) = grid.At(1, 2) = 1;
  grid.At(0, 2) = grid.At(1, 0) = 2;
  EXPECT_EQ(drawing.EyeDropperColorIdsPerPixel, grid);
  EXPECT_EQ(drawing.Stamps, kStamps);
  EXPECT_EQ(drawing.Texts, kTexts);
  EXPECT_EQ(std::pair(drawing.FillAreasColored, drawing.FillAreas), std::pair(5, 40));
  EXPECT_THAT(drawing.AreasMarkedAsColoredPixelIDs.value(), ElementsAre(11, 23, 58, 91, 140));

  ASSERT_TRUE(drawing.CurrentPostProcessData);
  const PostProcessData& effects = *drawing.CurrentPostProcessData;
  EXPECT_EQ(*effects.CurrentEffectData, (EffectData{false, true, 3, "", "paper", "", 0.5, ""}));
  EXPECT_EQ(effects.CurrentOutlineData->Effect, 2);
  EXPECT_EQ(effects.CurrentColorFilterData->LUTId, "warm");
  EXPECT_EQ(effects.CurrentVignetteData->Strength, -2.5);
  // Compares the pointers, not the colours: one colour object referred to twice must come back as
  // one.
  EXPECT_EQ(effects.CurrentOutlineData->SerializableColor, effects.CurrentVignetteData->SerializableColor) << "shared";
  EXPECT_EQ(effects.FrameIndex, 7);
}

/// Every class of a stream with its members and their declared types, leaving out what names a library.
std::set<std::string> Shape(ByteView stream) {
  const auto describe = [](const NrbfType& type) {
    static const std::regex kLibraryNames(R"(Earlier\.|Tinsel\.)");
    return fmt::format("{}/{}/{}", int(type.kind), int(type.primitive),
                       std::regex_replace(type.name, kLibraryNames, ""));
  };
  // A set drops repeats and order, and the ids stay out of the lines apart from their sign, so two
  // streams match even if they number or order their objects differently.
  std::set<std::string> shape;
  for (const auto& [id, object] : ParseNrbf(stream).objects) {
    if (const auto* array = std::get_if<NrbfArray>(&object)) {
      shape.insert(fmt::format("rank {} of {}", array->lengths.size(), describe(array->itemType)));
    } else if (const auto* instance = std::get_if<NrbfInstance>(&object)) {
      std::string line = (id < 0 ? "value " : "class ") + describe(instance->layout->type);
      for (const auto& field : instance->layout->fields) line += ", " + field.name + ' ' + describe(field.type);
      shape.insert(line);
    }
  }
  return shape;
}

/// Reads a fixture as a `T`, and checks that it is written in the same shape and that damage is caught.
template <class T>
T RoundTrip(const std::string& name) {
  SCOPED_TRACE(name);
  const Bytes written = Serialize(Deserialize<T>(Fixture(name)));
  EXPECT_EQ(Shape(written), Shape(Fixture(name)));
  EXPECT_EQ(ReadDamagedCopies(Fixture(name), Deserialize<T>), 0);
  // Returning the second reading lets the callers' value checks cover the writer as well as the
  // reader; a value lost on writing would show there even if the shapes agreed.
  return Deserialize<T>(written);
}

TEST(SavedRecordsTest, DrawingsRoundTrip) {
  ExpectFullDrawing(RoundTrip<Drawing>("drawing_full.bytes"));
  const auto fresh = RoundTrip<Drawing>("drawing_fresh.bytes");
  // Tests for absence, since an optional holding an empty list would count as true; the clone
  // below must in turn keep an empty list present.
  EXPECT_FALSE(fresh.EyeDropperColorsOnID || fresh.EyeDropperColorIdsPerPixel || fresh.CurrentPostProcessData ||
               fresh.Stamps || fresh.Texts || fresh.AreasMarkedAsColoredPixelIDs);

  Drawing emptied;
  emptied.Stamps.emplace();
  emptied.AreasMarkedAsColoredPixelIDs.emplace();
  EXPECT_THAT(Extensions::DeepClone(emptied).Stamps, testing::Optional(ElementsAre()));
}

TEST(SavedRecordsTest, AreaCountsRoundTrip) {
  EXPECT_EQ(RoundTrip<AreaCounts>("area_counts.bytes"),
            (AreaCounts{{"mandala_12", 97}, {"mandala_345", 0}, {"sorrel1", 310}}));
  EXPECT_EQ(RoundTrip<AreaCounts>("area_counts_empty.bytes"), AreaCounts{});
  EXPECT_EQ(Serialize(AreaCounts{}), Fixture("area_counts_empty.bytes"));
  EXPECT_THROW(Deserialize<AreaCounts>(Fixture("drawing_full.bytes")), FormatError);
  EXPECT_THROW(Deserialize<Drawing>(Fixture("picture.raw")), FormatError);
}

TEST(SavedRecordsTest, PicturesOfBothClassNamesRoundTrip) {
  RawTexture picture{{}, 2, 3, TextureFormat::RGB24, false};
  for (int i = 0; i < 18; ++i) picture.TextureRaw.push_back(i * 14);
  EXPECT_EQ(RoundTrip<RawTexture>("picture.raw"), picture);
  EXPECT_EQ(DecodeRawTexture(Fixture("picture_older.raw")), picture);

  picture.compressed = true;
  // A damaged copy that still decodes must at least give a whole bitmap, so the expectation sits
  // inside the reader passed to the damage helper.
  const auto readWhole = [](ByteView file) { EXPECT_TRUE(DecodeRawTexture(file).ToBitmap().IsWhole()); };
  EXPECT_EQ(ReadDamagedCopies(EncodeRawTexture(picture, 6), readWhole), 0);
  EXPECT_EQ(ReadDamagedCopies(Fixture("picture_older.raw"), readWhole), 0);
}

TEST(SavedRecordsTest, APictureIsWrittenByteForByteAsTheFixtureButForOurNames) {
  const std::string version = ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  const std::pair<std::string, std::string> names[]{{"Earlier.App" + version, "Tinsel.App" + version},
                                                    {"Earlier.Graphics" + version, "Tinsel.Platform" + version},
                                                    {"Earlier.TextureFormat", "Tinsel.TextureFormat"}};
  std::string wanted(AsText(Fixture("picture.raw")));
  for (const auto& [theirs, ours] : names) {
    // The stream stores a name behind one byte with its length, so the replacement starts one byte
    // early and writes the new length too: "Earlier.App" with its version part goes from 66 to 65.
    // One byte is enough only for names under 128 characters. The loop ends because no new name
    // contains the old one.
    for (std::size_t at; (at = wanted.find(theirs)) != wanted.npos;) {
      wanted.replace(at - 1, theirs.size() + 1, static_cast<char>(ours.size()) + ours);
    }
  }
  EXPECT_EQ(AsText(EncodeRawTexture(DecodeRawTexture(Fixture("picture_older.raw")), 1)), wanted);
}

TEST(SavedRecordsTest, PixelsThatDoNotFitTheRecordAreDamage) {
  // Two by three RGB24 pixels need 18 bytes. The records are in turn one byte short, marked
  // compressed without being so, one byte short once unpacked, a mebibyte once unpacked, negative
  // on both sides so that the product is still 6, and of a format value of 259.
  const RawTexture damaged[]{{Bytes(17), 2, 3, TextureFormat::RGB24, false},
                             {Bytes(18), 2, 3, TextureFormat::RGB24, true},
                             {Compress(Bytes(17), 1), 2, 3, TextureFormat::RGB24, true},
                             {Compress(Bytes(1 << 20), 1), 2, 3, TextureFormat::RGB24, true},
                             {Bytes(18), -2, -3, TextureFormat::RGB24, false},
                             {Bytes(18), 2, 3, TextureFormat{259}, false}};
  for (const RawTexture& record : damaged) EXPECT_THROW(DecodeRawTexture(Serialize(record)), FormatError);
}

TEST(SavedRecordsTest, OnlyTheOptionalMemberMayBeMissingAndPartsAreNeverNull) {
  const auto without = [](std::string_view member) {
    std::string stream(AsText(Fixture("drawing_full.bytes")));
    // Overwriting one letter renames the member and leaves the stream's length as it was, so the
    // length prefixes stay valid. If the name is not found, at() throws out_of_range instead of
    // changing nothing.
    stream.at(stream.find(member)) = '?';
    return ToBytes(stream);
  };
  EXPECT_EQ(Deserialize<Drawing>(without("FrameIndex")).CurrentPostProcessData->FrameIndex, 0);
  EXPECT_THROW(Deserialize<Drawing>(without("Strength")), FormatError);
  EXPECT_TRUE(Extensions::DeepClone(PostProcessData{.CurrentEffectData = nullptr}).CurrentEffectData);
}

TEST(SavedRecordsTest, SmallStreamsCannotAskForMuchMemoryOrStack) {
  const auto stream = [](const Bytes& record, int times) {
    Bytes bytes = Fixture("picture.raw");
    bytes.resize(17);  // The header.
    for (int i = 0; i < times; ++i) bytes.insert(bytes.end(), record.begin(), record.end());
    bytes.push_back(11);
    return bytes;
  };
  // An array of 2,147,483,647 items, then one record standing for as many nulls: 14 bytes, which a
  // reader that allocates by the stated length would turn into gigabytes.
  const Bytes twoBillionNulls{16, 1, 0, 0, 0, 255, 255, 255, 127, 14, 255, 255, 255, 127};
  // An array of one item, which is whatever record follows; 200,000 in a row nest that deep and
  // could exhaust the stack of a recursive reader.
  const Bytes arrayHoldingTheNext{16, 1, 0, 0, 0, 1, 0, 0, 0};
  EXPECT_THROW(ParseNrbf(stream(twoBillionNulls, 1)), FormatError);
  EXPECT_THROW(ParseNrbf(stream(arrayHoldingTheNext, 200'000)), FormatError);

  NrbfBuilder out;
  using Codec = NrbfCodec<TextSaveObject>;
  // The mebibyte of text is written once and referred to 100,000 times, so a reader that copied it
  // for each item would need about 105 GB.
  const NrbfValue longText = Codec::Write(out, {.text = std::string(1 << 20, 'x')});
  const NrbfValue list = ObjectListCodec::Write(out, Codec::Type(), std::vector(100'000, longText));
  const Bytes repeats = FormatNrbf(std::move(out).Finish(std::get<NrbfReference>(list)));
  EXPECT_THROW(Deserialize<std::vector<TextSaveObject>>(repeats), FormatError);
}

TEST(SavedRecordsTest, XmlListsHoldTheSameRecords) {
  EXPECT_EQ(ReadXmlList<StampSaveObject>(Fixture("stamps.xml")), kStamps);
  EXPECT_EQ(ReadXmlList<TextSaveObject>(Fixture("texts.xml")), kTexts);
  EXPECT_EQ(ReadDamagedCopies(Fixture("stamps.xml"), ReadXmlList<StampSaveObject>), 0);
  EXPECT_EQ(ReadDamagedCopies(Fixture("texts.xml"), ReadXmlList<TextSaveObject>), 0);
  EXPECT_THROW(ReadXmlList<StampSaveObject>(Fixture("texts.xml")), FormatError);

  const auto read = [](const std::string& fields) {
    return ReadXmlList<TextSaveObject>(
        AsBytes("<ArrayOfTextSaveObject><TextSaveObject>" + fields + "</TextSaveObject></ArrayOfTextSaveObject>"));
  };
  // Spaces around a number and unknown elements are accepted, while a text made of one space is
  // kept as it is.
  EXPECT_THAT(read("<width> 2.5E-1 </width><unknown>?</unknown><text> </text>"),
              ElementsAre(TextSaveObject{.width = 0.25, .text = " "}));
  EXPECT_THROW(read("<width>0,25</width>"), FormatError);
}

TEST(SavedRecordsTest, ADeepCopySharesWithinItselfButNotWithItsSource) {
  const auto source = Deserialize<Drawing>(Fixture("drawing_full.bytes"));
  const Drawing copy = Extensions::Copy(source);
  ExpectFullDrawing(copy);
  EXPECT_NE(copy.CurrentPostProcessData->CurrentOutlineData->SerializableColor,
            source.CurrentPostProcessData->CurrentOutlineData->SerializableColor);
}

struct Link {
  std::shared_ptr<Link> next;
  std::function<void()> callback;

  static constexpr std::string_view kRecordName = "Link";
  static constexpr auto Members() { return std::tuple{Member{"next", &Link::next}, Member{"call", &Link::callback}}; }
};

TEST(SavedRecordsTest, ADeepCopyClosesCyclesAndDropsCallbacks) {
  const auto source = std::make_shared<Link>(nullptr, [] {});
  source->next = source;
  const auto copy = Extensions::Copy(source);
  EXPECT_NE(copy, source);
  EXPECT_EQ(copy->next, copy);
  EXPECT_FALSE(copy->callback);
  // Each object holds a shared pointer to itself, so neither would ever be freed if the cycles
  // stayed closed.
  source->next = copy->next = nullptr;
}

}  // namespace
}  // namespace tinsel
