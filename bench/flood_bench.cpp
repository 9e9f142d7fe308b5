/*
 * Races the app's flood fill and area count against a plain version on the same pages, and reports
 * how many times faster they are. Each race also compares the two results, so a speedup is
 * reported only when both agree.
 */
#include "canvas/fill/area_count.h"
#include "canvas/fill/flood.h"
#include "desktop/gl_context.h"
#include "measurement.h"
#include "platform/storage/disk.h"
#include "platform/storage/image_codec.h"
#include "support/plain_flood.h"

namespace tinsel {
namespace {

constexpr int kRepeats = 15;
constexpr Vec2i kCanvas{1128, 1566};

/// The seconds that the two versions took over all pages.
struct Race {
  double plain = 0, ours = 0;
};

void RaceOnOuterArea(const Bitmap& page, Race& race) {
  const LineMask lines = MakeLineMask(page, kCanvas);
  const Vec2i start{10, 10};
  PixelBox box = PixelBox::At(start);

  std::optional<PlainFlood> plain;
  // Each repeat needs an unfilled flood, so it is built in the untimed prepare step. The plain
  // flood takes a flat index: (10, 10) on a canvas 1128 wide is 10 + 10 * 1128 = 11290.
  race.plain += MedianSeconds(
      kRepeats, [&] { plain->Fill(start.x + start.y * kCanvas.x, box); }, [&] { plain.emplace(kCanvas, lines); });
  FloodPlanes planes;
  race.ours += MedianSeconds(
      kRepeats, [&] { calculateFillArea(planes, start, box); },
      [&] {
        planes = FloodPlanes({kCanvas, lines});
      });
  if (planes.fillCanvasColors != BitPlane(kCanvas, plain->filled)) throw std::logic_error("the floods differ");
}

/// Both start from the picture's pixels.
void RaceAtCounting(const Bitmap& page, Race& race) {
  const Vec2i size = Vec2i{page.width, page.height} + 6;
  int plain = 0, ours = 0;
  // The line mask is made inside the timed work here, unlike in the outer-area race.
  race.plain += MedianSeconds(kRepeats, [&] { plain = PlainFlood(size, MakeLineMask(page, size)).CountAreas(); });
  race.ours += MedianSeconds(kRepeats, [&] { ours = CountAreasOfPicture(page, false); });
  if (plain != ours) throw std::logic_error("the counts differ");
}

const Measurement kFlood("flood", [](Figures& figures) {
  GlContext::EnsureHeadless();  // Every time is taken with a wait for the GPU.
  Race flood, count;
  for (const std::string name : {"snowman", "santa", "baubles"}) {
    const Bitmap page = DecodeImage(Disk().Read(TINSEL_TESTS_FOLDER "/fixtures/flood/" + name + ".png"));
    RaceOnOuterArea(page, flood);
    RaceAtCounting(page, count);
  }
  // Seconds are summed over the pages before dividing, so slower pages weigh more: 3 s against 1.5
  // s gives 2.
  figures["flood_speedup"] = flood.plain / flood.ours;
  figures["count_speedup"] = count.plain / count.ours;
});

}  // namespace
}  // namespace tinsel
