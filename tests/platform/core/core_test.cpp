/*
 * Tests the basic value types and the event of the platform core, each on its own and without an
 * engine fixture.
 */
#include <gmock/gmock.h>

#include "platform/core/bitmap.h"
#include "platform/core/date_time.h"
#include "platform/core/errors.h"
#include "platform/core/event.h"
#include "platform/core/geometry.h"

namespace tinsel {
namespace {

struct Listener : Referable {
  std::vector<int> heard;
  void Hear(int value) { heard.push_back(value); }
};

TEST(Event, ToleratesChangesAndFailuresWhileItIsRaised) {
  Event<int> event;
  Listener late, removed, twice;
  auto destroyed = std::make_unique<Listener>();
  // Runs first, as it was added first, and changes the list of handlers in the middle of the call
  // before it fails.
  event.Add([&] {
    event.Add(&late, &Listener::Hear);
    event.Remove(&removed, &Listener::Hear);
    destroyed.reset();
    throw std::runtime_error("expected by the test");
  });
  event.Add(&removed, &Listener::Hear);
  event.Add(destroyed.get(), [] { ADD_FAILURE() << "called after its owner was destroyed"; });
  event.Add(&twice, &Listener::Hear);
  // Adding the same method of the same listener twice counts once, so 7 is heard a single time.
  event.Add(&twice, &Listener::Hear);

  event(7);

  // A handler added during a call is not part of that call.
  EXPECT_THAT(late.heard, testing::IsEmpty());
  EXPECT_THAT(removed.heard, testing::IsEmpty());
  EXPECT_THAT(twice.heard, testing::ElementsAre(7));
  // The exception ends up in the error count; it neither leaves the event nor keeps the later
  // handlers from running.
  EXPECT_EQ(Errors::Count(), 1);
  ResetPerRunState();
}

TEST(DateTime, ReadsWhatItWritesAndNothingElse) {
  const DateTime eve = MakeDateTime(2026, 12, 24, 18, 5, 9);
  EXPECT_EQ(FormatDateTime(eve, "yy_MM_dd_HH_mm_ss"), "26_12_24_18_05_09");
  EXPECT_EQ(ParseDateTime("26_12_24_18_05_09", "yy_MM_dd_HH_mm_ss"), eve);
  // Impossible dates, a missing digit, wrong separators, a letter, the year zero and no text at
  // all.
  for (const char* text : {"2026-02-30", "2026-13-01", "2026-1-01", "2026/12/01", "20a6-12-01", "0000-01-01", ""}) {
    EXPECT_FALSE(ParseDateTime(text, "yyyy-MM-dd")) << text;
  }
}

TEST(Color, SurvivesTheWayThroughHsv) {
  // Compared as 32-bit colours, so float rounding on the way does not matter. White and black have
  // no hue to go by.
  for (const Color color : {Color::Hex(0xd8434e), Color::Hex(0x3f9b6b), Color::Hex(0x23323a), kWhite, kBlack}) {
    EXPECT_EQ(Color::From(color.ToHsv()).ToColor32(), color.ToColor32());
  }
}

TEST(Geometry, RoundsHalvesToEven) {
  EXPECT_EQ(RoundToInt(14.5f), 14);
  EXPECT_EQ(RoundToInt(15.5f), 16);
  EXPECT_EQ(RoundToInt(NAN), 0);
}

TEST(Bitmap, ConvertsBetweenByteOrders) {
  const Bitmap picture = Bitmap::Filled(1, 1, TextureFormat::RGBA32, {1, 2, 3, 4});
  EXPECT_EQ(picture.Converted(TextureFormat::ARGB32).pixels, (Bytes{4, 1, 2, 3}));
  EXPECT_EQ(picture.Converted(TextureFormat::ARGB32).Converted(TextureFormat::RGB24).pixels, (Bytes{1, 2, 3}));
  EXPECT_EQ(picture.Converted(TextureFormat::Alpha8).pixels, Bytes{4});
}

}  // namespace
}  // namespace tinsel
