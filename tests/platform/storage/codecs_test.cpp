/*
 * Checks the picture codecs, the compression and the archive reader with fixture files, files made
 * on the spot and damaged copies. Bitmaps have their bottom row first while PNG and JPEG files
 * start at the top, so comparisons with raw file data have to turn the rows round. Files are
 * written and read back, read by libspng as a second opinion, or changed by single bits, and what
 * cannot be read has to end in a FormatError. Lossless results are compared exactly, JPEG corners
 * with a small tolerance.
 */
#include <memory>
#include <random>

#include <gmock/gmock.h>
#include <spng.h>

#include "platform/storage/compression.h"
#include "platform/storage/image_codec.h"
#include "platform/storage/zip_archive.h"
#include "support/damage.h"
#include "support/jpeg_layout.h"
#include "support/png_maker.h"
#include "support/temporary_folder.h"

namespace tinsel {
namespace {

Bitmap Decoded(const std::string& name) { return DecodeImage(FileBytes("fixtures/images/" + name)); }
// Gives the damage tests a function that takes nothing but bytes; the limit that DecodeImage can
// also be given has no place in such a call.
void Decode(ByteView bytes) { DecodeImage(bytes); }

/// The fixtures show red and green above blue and white.
void ExpectQuarters(const Bitmap& picture) {
  const int right = picture.width - 1, top = picture.height - 1;
  const std::pair<Color32, Color32> corners[]{
      {picture.At(0, top), {255, 0, 0}}, {picture.At(right, top), {0, 255, 0}}, {picture.At(0, 0), {0, 0, 255}}};
  for (const auto& [got, wanted] : corners) {
    // Allows a difference of 6 over the three channels together, for what JPEG loses.
    EXPECT_LE(std::abs(got.r - wanted.r) + std::abs(got.g - wanted.g) + std::abs(got.b - wanted.b), 6);
  }
}

TEST(ImageCodecTest, DecodesBottomRowFirstWithAlphaOnlyWhereTheFileHasIt) {
  for (const std::string name : {"interlaced.png", "palette.png", "quarters.jpg"}) {
    SCOPED_TRACE(name);
    ExpectQuarters(Decoded(name));
    EXPECT_EQ(Decoded(name).format, name == "palette.png" ? TextureFormat::RGBA32 : TextureFormat::RGB24);
  }
  EXPECT_EQ(Decoded("palette.png").At(1, 0).a, 0);
  EXPECT_EQ(Decoded("grey.png").At(0, 0), (Color32{128, 128, 128, 255}));
}

TEST(ImageCodecTest, UndoesEveryRowFilterInColourAndInGreyWithAlpha) {
  // Each row of filters.png has a filter of its own, in their order from the top, and some noise in its middle. In the
  // last, the guesses above and above left are equally near at one point, and the one above must be taken.
  const Bitmap filters = Decoded("filters.png");
  ExpectQuarters(filters);
  // The rows are restored from one another, so a mistake in one filter carries on into the rows
  // that build on it; the exact values below would show it.
  EXPECT_EQ(filters.format, TextureFormat::RGB24);
  EXPECT_EQ(filters.At(2, 2), (Color32{189, 3, 129, 255}));
  EXPECT_EQ(filters.At(3, 2), (Color32{111, 255, 113, 255}));
  EXPECT_EQ(filters.At(2, 0), (Color32{5, 0, 255, 255}));

  const Bitmap greyAlpha = Decoded("grey_alpha.png");
  EXPECT_EQ(greyAlpha.format, TextureFormat::RGBA32);
  EXPECT_EQ(greyAlpha.At(0, 1), (Color32{200, 200, 200, 255}));
  EXPECT_EQ(greyAlpha.At(1, 0), (Color32{250, 250, 250, 64}));
}

TEST(ImageCodecTest, EncodesEveryPlainFormat) {
  for (const auto format :
       {TextureFormat::Alpha8, TextureFormat::RGB24, TextureFormat::RGBA32, TextureFormat::ARGB32}) {
    Bitmap picture = Bitmap::Filled(3, 5, format, {10, 20, 30, 40});
    picture.Set(2, 0, {200, 100, 50, 255});
    // The decoder picks its own format, so its picture is converted back before the comparison.
    EXPECT_EQ(DecodeImage(EncodePng(picture)).Converted(format), picture);
  }
  ExpectQuarters(DecodeImage(EncodeJpeg(Decoded("quarters.jpg").Converted(TextureFormat::ARGB32), 100)));
  // A picture of 3 by 5 in RGB24 needs 45 bytes, one more than it has here.
  EXPECT_THROW(EncodePng({3, 5, TextureFormat::RGB24, Bytes(44)}), FormatError);
}

/// What libspng makes of a whole file at once, bottom row first.
Bitmap WholeDecode(ByteView file, TextureFormat format) {
  const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> png(spng_ctx_new(0), spng_ctx_free);
  // The context reads from this memory without copying it, so the file must outlive the decoding.
  spng_set_png_buffer(png.get(), file.data(), file.size());
  spng_ihdr header{};
  EXPECT_EQ(spng_get_ihdr(png.get(), &header), SPNG_OK);
  const int fmt = format == TextureFormat::RGBA32 ? SPNG_FMT_RGBA8 : SPNG_FMT_RGB8;
  std::size_t size = 0;
  EXPECT_EQ(spng_decoded_image_size(png.get(), fmt, &size), SPNG_OK);
  Bytes topDown(size);
  EXPECT_EQ(spng_decode_image(png.get(), topDown.data(), size, fmt, 0), SPNG_OK);
  Bitmap picture{int(header.width), int(header.height), format, Bytes(size)};
  const std::size_t row = size / header.height;
  for (std::size_t y = 0; y < header.height; ++y) {
    // Row y from the top becomes row height - 1 - y from the bottom.
    std::copy_n(topDown.begin() + y * row, row, picture.pixels.begin() + (header.height - 1 - y) * row);
  }
  return picture;
}

TEST(ImageCodecTest, AnInterlacedPictureOfAnyShapeReadsAsLibspngReadsItWhole) {
  // Small sides leave some of the seven passes empty, and the last rows of a picture may lie in any of them.
  const Vec2i shapes[]{{1, 1}, {1, 2}, {1, 5}, {1, 9}, {2, 1}, {5, 1}, {9, 1},  {2, 2},
                       {3, 2}, {2, 3}, {4, 4}, {5, 5}, {8, 8}, {9, 9}, {17, 3}, {3, 17}};
  // The fixed seed gives the same pixels on every run, so a shape that fails can be tried again.
  std::mt19937 random(7);
  for (const int colourType : {2, 6}) {
    for (const Vec2i& shape : shapes) {
      SCOPED_TRACE(testing::Message() << shape.x << " x " << shape.y << ", colour type " << colourType);
      const int channels = png::Channels(colourType);
      Bytes pixels(std::size_t(shape.x) * shape.y * channels);
      for (std::uint8_t& byte : pixels) byte = std::uint8_t(random());
      const Bytes file = png::FileOf({{"IHDR", png::Header(shape.x, shape.y, colourType, 8, 1)},
                                      {"IDAT", Compress(png::Interlaced(pixels, shape.x, shape.y, channels), 6)},
                                      {"IEND", {}}});
      const Bitmap whole = WholeDecode(file, colourType == 6 ? TextureFormat::RGBA32 : TextureFormat::RGB24);
      // Makes sure first that libspng read what was meant to be written: its last row, the
      // picture's top, must equal the first row of the pixels that went in.
      EXPECT_EQ(AsText(whole.pixels).substr((shape.y - 1) * shape.x * channels, shape.x * channels),
                AsText(pixels).substr(0, shape.x * channels));
      for (const auto decode : {DecodePngRowByRow, DecodeImage}) {
        // An error is noted instead of passed on, so that the remaining shapes are still tried.
        try {
          EXPECT_TRUE(decode(file, kMostPixels) == whole);
        } catch (const FormatError& error) {
          ADD_FAILURE() << error.what();
        }
      }
    }
  }
}

TEST(ImageCodecTest, HugeOrDamagedPicturesAreErrors) {
  EXPECT_THROW(Decoded("too_wide.png"), FormatError);
  EXPECT_THROW(Decoded("too_wide.jpg"), FormatError);
  EXPECT_EQ(ReadDamagedCopies(FileBytes("fixtures/images/quarters.jpg"), Decode), 0);
  // Only the closing chunk, which holds nothing, may be missing.
  for (const char* name : {"palette.png", "filters.png"}) {
    SCOPED_TRACE(name);
    EXPECT_LE(ReadDamagedCopies(FileBytes(std::string("fixtures/images/") + name), Decode), 16);
  }
}

// The limit itself is allowed: 15 pixels are enough for a picture of 3 by 5, and 14 are not. It
// must hold for PNG files, with and without a palette, and for JPEG.
TEST(ImageCodecTest, APictureOfMorePixelsThanTheCallerAllowsIsRefusedOnEveryRoad) {
  const Bitmap picture = Bitmap::Filled(3, 5, TextureFormat::RGB24, {10, 20, 30, 255});
  for (const Bytes& file : {EncodePng(picture), FileBytes("fixtures/images/palette.png"), EncodeJpeg(picture, 90)}) {
    const Bitmap decoded = DecodeImage(file);
    const int pixels = decoded.width * decoded.height;
    EXPECT_TRUE(DecodeImage(file, pixels) == decoded);
    EXPECT_THROW(DecodeImage(file, pixels - 1), FormatError);
  }
}

TEST(ImageCodecTest, AJpegThatWeWroteWithAnyBitChangedIsAnErrorOrDecodesAsWritten) {
  // Squares of colour, as in a coloured page: a changed bit in their data can darken all the blocks after it.
  Bitmap picture = Bitmap::Filled(96, 96, TextureFormat::RGB24, {255, 255, 255});
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Squares 12 pixels wide do not line up with the 8 by 8 blocks of JPEG, so many blocks
      // contain an edge.
      if ((x / 12 + y / 12) % 3 == 0) picture.Set(x, y, {30, 60, 200, 255});
    }
  }
  const Bytes jpeg = EncodeJpeg(picture, 100);
  const Bitmap written = DecodeImage(jpeg);
  int unlike = 0;
  // Changes every third bit, each in a fresh copy. As 3 and 8 have no common factor, each place
  // within a byte gets its turn: bits 0, 3 and 6 of the first byte, then 1, 4 and 7 of the second.
  for (std::size_t bit = 0; bit < 8 * jpeg.size(); bit += 3) {
    Bytes damaged = jpeg;
    damaged[bit / 8] ^= 1 << bit % 8;
    try {
      const Bitmap decoded = DecodeImage(damaged);
      // A picture that decodes must equal the undamaged one in full; a FormatError is the other
      // outcome allowed.
      unlike += decoded != written;
    } catch (const FormatError&) {
    }
  }
  EXPECT_EQ(unlike, 0);
}

TEST(ImageCodecTest, AJpegThatWeWriteIsKnownAsOneAndItsCheckHoldsInTheLayoutsOfEveryBuild) {
  // This one picture goes through four layouts, which must decode alike and come out the same when
  // laid out for other programs.
  const Bitmap picture = Decoded("quarters.jpg");
  const Bytes written = EncodeJpeg(picture, 90);
  // Other programs know a JPEG by the application segment that follows the start marker.
  EXPECT_EQ(AsText(written).substr(0, 11), std::string_view("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11));
  Bytes unchecked = written;
  // The name follows the marker and the length of its segment, 2 bytes each, so the segment starts
  // 4 before it. The 18 bytes taken out are those 4, the 9 letters and 5 more.
  const auto check = unchecked.begin() + AsText(written).find("TinselCRC") - 4;
  unchecked.erase(check, check + 18);

  struct Case {
    const char* name;
    Bytes file;
    bool checked;
  };
  const Case cases[]{
      {"as written", written, true},
      {"as the last builds wrote it, the check first", WithCheckFirst(written), true},
      {"laid out again for other programs", JpegAsOthersExpect(WithCheckFirst(written)), true},
      {"without the check, as still older builds wrote it", unchecked, false},
  };
  const Bitmap decoded = DecodeImage(written);
  for (const auto& [name, file, checked] : cases) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(DecodeImage(file) == decoded);
    // Laying out again must not depend on how the file was laid out before, and a file already in
    // the right order comes back unchanged.
    EXPECT_TRUE(JpegAsOthersExpect(file) == (checked ? written : unchecked));
    // The units of the density, which the picture does not show, and a bit of the compressed data near the end.
    for (const std::size_t at : {AsText(file).find("JFIF") + 7, file.size() - 10}) {
      Bytes damaged = file;
      damaged[at] ^= 1;
      // With the check, a changed bit is an error even where it does not alter the picture;
      // without it, the same changes pass unnoticed.
      if (checked) {
        EXPECT_THROW(DecodeImage(damaged), FormatError) << at;
      } else {
        EXPECT_NO_THROW(DecodeImage(damaged)) << at;
      }
    }
  }
  // A file that is not a JPEG has to come back as it was.
  const Bytes png = FileBytes("fixtures/images/palette.png");
  EXPECT_TRUE(JpegAsOthersExpect(png) == png);
}

TEST(CompressionTest, ReadsZlibStreamsUpToTheSizeAllowed) {
  const Bytes foreign{0x78, 0x9C, 0x4B, 0x4C, 0x4A, 0x06, 0x00, 0x02, 0x4D, 0x01, 0x27};
  // The size allowed is exactly the length of the text, so the limit counts as permitted.
  EXPECT_EQ(AsText(Decompress(foreign, 3)), "abc");
  EXPECT_EQ(ReadDamagedCopies(foreign, [](ByteView stream) { Decompress(stream, 100); }), 0);

  const Bytes flat(4'000'000, 255);
  // A long run of one value compresses to very little, so the size of the input says nothing about
  // that of the output. The exact size passes, and one byte less is refused.
  EXPECT_TRUE(Decompress(Compress(flat, 9), flat.size()) == flat);
  EXPECT_THROW(Decompress(Compress(flat, 1), flat.size() - 1), FormatError);
}

TEST(ZipArchiveTest, DamageGivesEntriesOrAnError) {
  EXPECT_EQ(ReadDamagedCopies(FileBytes("fixtures/archives/works.zip"), ReadZipArchive), 0);
}

}  // namespace
}  // namespace tinsel
