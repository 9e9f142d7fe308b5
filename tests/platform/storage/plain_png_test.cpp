/*
 * Builds PNG files in memory, from seeded noise up to whole chunks, and compares the fast reader
 * DecodePlainPng with the general DecodePngRowByRow. The first test goes through the kinds that
 * the fast reader takes, and demands the same picture. The second alters one thing at a time and
 * states for each file whether the fast reader takes it and whether the general one opens it.
 * DecodeImage must agree with the general reader in each of those cases.
 */
#include "platform/storage/plain_png.h"

#include <random>

#include <gmock/gmock.h>

#include "platform/storage/image_codec.h"
#include "support/png_maker.h"
#include "support/temporary_folder.h"

namespace tinsel {
namespace {

// Five rows, as many as PNG has filter types, so that a picture can use all of them.
constexpr int kHeight = 5;

/// The picture that a reader makes of a file, or nothing when it refuses it.
std::optional<Bitmap> Outcome(auto read) {
  // Only a FormatError counts as a refusal; any other exception goes on and fails the test.
  try {
    return read();
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

// The standard fixes the sequence of mt19937 for a seed, so a failing case gives the same bytes in
// each run. The cast keeps the low eight bits.
Bytes Noise(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (std::uint8_t& byte : bytes) byte = std::uint8_t(random());
  return bytes;
}

/// The filtered rows of a picture of noise.
Bytes Rows(int colourType, int width, const std::vector<int>& filters) {
  // One byte for each channel: colour type 2 at width 6 has 3 channels, so 18 bytes a row and 90
  // bytes of noise, before each row gets its filter byte.
  const int channels = png::Channels(colourType);
  const std::size_t rowBytes = std::size_t(width) * channels;
  return png::Filtered(Noise(rowBytes * kHeight, width * 31 + colourType), rowBytes, channels, filters);
}

// Chunks in `before` go between the header and the image data, which is where tRNS and gAMA have
// to stand.
Bytes FileOf(int colourType, int width, const Bytes& stream, int parts = 1, std::vector<png::Chunk> before = {}) {
  std::vector<png::Chunk> chunks{{"IHDR", png::Header(width, kHeight, colourType)}};
  chunks.insert(chunks.end(), before.begin(), before.end());
  for (png::Chunk& part : png::ImageData(stream, parts)) chunks.push_back(std::move(part));
  chunks.push_back({"IEND", {}});
  return png::FileOf(chunks);
}

TEST(PlainPngTest, EveryKindThatItReadsComesOutAsTheGeneralReaderHasIt) {
  const std::vector<std::vector<int>> filterings{{0}, {1}, {2}, {3}, {4}, {0, 1, 2, 3, 4}};
  // Type 3, the palette, is absent because the fast reader leaves it to the general one.
  for (const int colourType : {0, 2, 4, 6}) {
    for (const auto& filters : filterings) {
      // At width 1 no pixel has a left neighbour inside the picture, so the filters that look left
      // work from zeros alone.
      for (const int width : {1, 6, 67}) {
        for (const int parts : {1, 3}) {
          SCOPED_TRACE(testing::Message() << "colour type " << colourType << ", filter " << filters.front() << " of "
                                          << filters.size() << ", " << width << " wide, in " << parts);
          const Bytes file = FileOf(colourType, width, Compress(Rows(colourType, width, filters), 6), parts);
          const auto plain = DecodePlainPng(file, kMostPixels);
          ASSERT_TRUE(plain);
          EXPECT_TRUE(*plain == DecodePngRowByRow(file));
        }
      }
    }
  }
}

// Being left to the general reader is no verdict on the file: many of these still open there, and
// some are refused by both.
TEST(PlainPngTest, ItLeavesEveryOtherFileToTheGeneralReader) {
  const Bytes rows = Rows(2, 6, {1, 4});
  const Bytes stream = Compress(rows, 6);
  Bytes longer = rows, shorter = rows, unknownFilter = rows;
  longer.insert(longer.end(), {1, 2, 3});
  shorter.pop_back();
  // PNG defines the filters 0 to 4.
  unknownFilter[0] = 5;
  Bytes wrongSum = stream, smallWindow = stream, trailing = stream;
  // The last byte belongs to the Adler-32 sum that ends a zlib stream.
  wrongSum.back() ^= 1;
  smallWindow[0] = 0x18;  // A window of 512 bytes.
  // The two header bytes, read as one number, must be a multiple of 31. 0x1800 is 6144, which
  // leaves 6, so this byte becomes 25 and 6169 is 31 times 199. The 95 bytes of rows fit in the
  // window, so the stream stays valid.
  smallWindow[1] = std::uint8_t(31 - (0x18 << 8) % 31);
  trailing.push_back(0);
  // Adds only the header. The caller gives the rest, IEND included, and can so put chunks in a
  // wrong order.
  const auto withIdat = [&](std::vector<png::Chunk> chunks) {
    chunks.insert(chunks.begin(), {"IHDR", png::Header(6, kHeight, 2)});
    return png::FileOf(chunks);
  };
  const std::vector<png::Chunk> parts = png::ImageData(stream, 2);
  Bytes damagedFirst = withIdat({parts[0], parts[1], {"IEND", {}}}), damagedLast = damagedFirst;
  // 33 is the signature of 8 bytes and the header chunk of 25; 8 more are the length and type of
  // the first IDAT.
  damagedFirst[33 + 8 + parts[0].data.size()] ^= 1;  // A checksum, after the signature and the header.
  // IEND takes the last 12 bytes, so the 13th from the end is the last byte of the second IDAT's
  // checksum.
  damagedLast[damagedLast.size() - 13] ^= 1;
  Bytes afterEnd = FileOf(2, 6, stream);
  afterEnd.push_back(0);
  // Cuts the added byte and the 12 bytes of IEND.
  const Bytes noEnd(afterEnd.begin(), afterEnd.end() - 13);

  struct Case {
    const char* name;
    Bytes file;
    // `taken` is whether the fast reader gives a picture, `opens` whether the general one does.
    bool taken, opens;
  };
  const Case cases[] = {
      {"plain", FileOf(2, 6, stream), true, true},
      {"a wrong sum of the image data", FileOf(2, 6, wrongSum), true, true},
      {"grey with a transparent grey", FileOf(0, 6, Compress(Rows(0, 6, {1}), 6), 1, {{"tRNS", {0, 7}}}), false, true},
      {"colour with a transparent colour", FileOf(2, 6, stream, 1, {{"tRNS", {0, 7, 0, 8, 0, 9}}}), false, true},
      {"a palette",
       png::FileOf({{"IHDR", png::Header(6, kHeight, 3)},
                    {"PLTE", {1, 2, 3, 4, 5, 6}},
                    {"IDAT", Compress(Bytes(kHeight * 7), 6)},
                    {"IEND", {}}}),
       false, true},
      {"sixteen bits",
       png::FileOf(
           {{"IHDR", png::Header(6, kHeight, 0, 16)}, {"IDAT", Compress(Bytes(kHeight * 13), 6)}, {"IEND", {}}}),
       false, true},
      {"interlaced", FileBytes("fixtures/images/interlaced.png"), false, true},
      {"an ancillary chunk", FileOf(2, 6, stream, 1, {{"gAMA", {0, 0, 0xB1, 0x8F}}}), false, true},
      {"image data that inflates long", FileOf(2, 6, Compress(longer, 6)), false, true},
      {"image data that inflates short", FileOf(2, 6, Compress(shorter, 6)), false, false},
      {"an unknown filter", FileOf(2, 6, Compress(unknownFilter, 6)), false, false},
      {"a small window", FileOf(2, 6, smallWindow), false, true},
      {"a byte after the stream", FileOf(2, 6, trailing), false, true},
      {"an unknown critical chunk", FileOf(2, 6, stream, 1, {{"CRIT", {1}}}), false, false},
      {"the end before the image data", withIdat({{"IEND", {}}, {"IDAT", stream}, {"IEND", {}}}), false, false},
      {"an empty IDAT first", withIdat({{"IDAT", {}}, {"IDAT", stream}, {"IEND", {}}}), false, true},
      {"an empty IDAT amid the image data", withIdat({parts[0], {"IDAT", {}}, parts[1], {"IEND", {}}}), false, true},
      {"an empty IDAT between other chunks",
       withIdat({{"IDAT", {}}, {"tEXt", ToBytes("a\0b")}, {"IDAT", stream}, {"IEND", {}}}), false, false},
      {"a damaged first IDAT", damagedFirst, false, false},
      {"a damaged last IDAT", damagedLast, false, true},
      {"a byte after the end", afterEnd, false, true},
      {"no end", noEnd, false, true},
  };
  for (const auto& [name, file, taken, opens] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(DecodePlainPng(file, kMostPixels).has_value(), taken);
    const auto general = Outcome([&] { return DecodePngRowByRow(file); });
    EXPECT_EQ(general.has_value(), opens);
    // Two refusals compare equal, so this also holds DecodeImage to refusing what the general
    // reader refuses.
    EXPECT_TRUE(Outcome([&] { return DecodeImage(file); }) == general);
  }
}

}  // namespace
}  // namespace tinsel
