/*
 * Compares the flood fill with recorded pictures, with a plain implementation on random masks and
 * with known area counts of whole pages. A FloodCase carries both the input and the expected
 * results, whether it was read from the fixture or worked out by PlainFlood, and ExpectFloodGives
 * runs the real flood on it. The last test goes through FillCanvas and covers the choice of the
 * pixel where a flood starts.
 */
#include "canvas/fill/flood.h"

#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "canvas/fill/area_count.h"
#include "canvas/fill/fill_canvas.h"
#include "platform/storage/disk.h"
#include "platform/storage/image_codec.h"
#include "support/plain_flood.h"

namespace tinsel {
namespace {

struct FloodCase {
  Vec2i size, start;
  int marks[2]{};
  PixelBox box;
  int marker = 0, areas = 0;
  Bytes lines, filled;
};

/// A line of numbers, then the rows from the top: "." and "o" are free, "#" and "X" lines; "o" and "X" get filled.
std::istream& operator>>(std::istream& in, FloodCase& c) {
  // The labels between the numbers are swallowed by `word`. A failed read leaves the stream false,
  // which ends the caller's loop.
  std::string word;
  in >> word >> c.size.x >> c.size.y >> word >> c.start.x >> c.start.y >> word >> c.marks[0] >> c.marks[1];
  in >> word >> c.box.min.x >> c.box.max.x >> c.box.min.y >> c.box.max.y >> word >> c.marker >> word >> c.areas;
  std::string picture;
  // Rows come from the top but go in front of those before, so the bottom row ends up first and
  // pixel x, y is at x + y * width.
  for (int y = 0; y < c.size.y && in >> word; ++y) picture.insert(0, word);
  c.lines.clear();
  c.filled.clear();
  for (const char pixel : picture) {
    c.lines.push_back(pixel == '#' || pixel == 'X');
    c.filled.push_back(pixel == 'o' || pixel == 'X');
  }
  return in;
}

void ExpectFloodGives(const FloodCase& c) {
  FloodPlanes planes({c.size, c.lines});
  for (const int mark : c.marks) planes.PixelForMarkingAreaAsColored.Set(planes.PixelAt(mark));
  PixelBox box = PixelBox::At(c.start);
  EXPECT_EQ(calculateFillArea(planes, c.start, box), c.marker);
  EXPECT_EQ(box, c.box);
  EXPECT_EQ(planes.fillCanvasColors, BitPlane(c.size, c.filled));
  EXPECT_EQ(planes.boolProcessColor, BitPlane(c.size, c.filled) | BitPlane(c.size, c.lines));
  EXPECT_EQ(CountAreasBasedOnColoringPage({c.size, c.lines}), c.areas);
}

TEST(Flood, GivesTheRecordedResults) {
  std::ifstream file("fixtures/flood/cases.txt");
  int read = 0;
  for (FloodCase c; file >> c; ++read) {
    SCOPED_TRACE(read);
    ExpectFloodGives(c);
  }
  // A malformed case would also end the loop, but before the end of the file.
  EXPECT_TRUE(file.eof());
  EXPECT_GT(read, 20);
}

TEST(Flood, AgreesWithThePlainOneOnRandomMasks) {
  std::mt19937 random(1);
  const auto below = [&](int limit) { return int(random() % limit); };
  // Odd rounds take widths of 3 to 202, even ones 63 to 65 or 127 to 129.
  for (int round = 0; round < 1500 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    // Many widths lie just around the end of a word.
    FloodCase c{.size = {round % 2 ? 3 + below(200) : 63 + below(3) + 64 * below(2), 1 + below(20)}};
    const int count = c.size.x * c.size.y, percentOfLines = below(65);
    for (int i = 0; i < count; ++i) c.lines.push_back(below(100) < percentOfLines);
    c.start = {below(c.size.x), below(c.size.y)};

    PlainFlood plain(c.size, c.lines);
    // Counted on a copy, so that counting leaves nothing behind in the flood that Fill uses next.
    c.areas = PlainFlood(plain).CountAreas();
    for (int& mark : c.marks) plain.marked[mark = below(count)] = true;
    c.box = PixelBox::At(c.start);
    c.marker = plain.Fill(c.start.x + c.start.y * c.size.x, c.box);
    c.filled = plain.filled;
    ExpectFloodGives(c);
  }
}

TEST(Flood, CountsTheAreasOfWholePages) {
  for (const auto& [name, areas] : {std::pair{"snowman", 378}, {"santa", 238}, {"baubles", 330}}) {
    const Bitmap page = DecodeImage(Disk().Read(std::string("fixtures/flood/") + name + ".png"));
    EXPECT_EQ(CountAreasOfPicture(page, false), areas) << name;
  }
}

TEST(FillCanvas, MovesATapOffALineByUpToFourPixels) {
  const Vec2i size{40, 20};
  Bytes lines(size.x * size.y);
  for (int y = 0; y < size.y; ++y) std::fill_n(&lines[10 + y * size.x], 9, 1);  // Columns 10 to 18.
  FillCanvas canvas;
  canvas.Reset(size);
  canvas.SetLines(lines);

  // From column 12 the free column 9 is three steps off, and from 15 column 19 is four; from 14
  // both sides are five away.
  EXPECT_EQ(canvas.SeekStartPixel({12, 10}), Vec2i(9, 10));
  EXPECT_EQ(canvas.SeekStartPixel({15, 10}), Vec2i(19, 10));
  EXPECT_EQ(canvas.SeekStartPixel({14, 10}), Vec2i(14, 10)) << "too far from either side";
  EXPECT_EQ(canvas.SeekStartPixel({12, 4}), Vec2i(12, 4)) << "too near the bottom";

  // After the flood alone the left side is filled but has no object, so it is no target.
  // Registering one makes it a target again.
  const FloodedArea left = canvas.Flood({5, 5});
  EXPECT_EQ(canvas.SeekStartPixel({12, 10}), Vec2i(12, 10)) << "filled, but nobody's";
  canvas.registerFillObjectForPixels(left.pixels, {0, 0}, 7);
  EXPECT_EQ(canvas.SeekStartPixel({12, 10}), Vec2i(9, 10));
}

}  // namespace
}  // namespace tinsel
