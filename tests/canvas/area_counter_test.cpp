/*
 * Checks how many areas a page is reported to have, for library pages from a built-in table and
 * for created mandalas from a table file in the data folder. The tests plant files there, start or
 * restart the app and read the counts back. A damaged or incomplete table must heal by counting
 * the mandala's picture again.
 */
#include "canvas/area_counter.h"

#include "foundation/kellix_io.h"
#include "platform/storage/image_codec.h"
#include "startup/page_ids.h"
#include "support/app_test.h"

namespace tinsel {
namespace {

using AreaCounterTest = AppTest;

TEST_F(AreaCounterTest, TheBuiltInTableHasEveryLibraryPage) {
  Start();
  const auto& pages = LibraryPageIds();
  for (const auto& page : pages) EXPECT_GT(AreaCounter::GetAreaCount(page.id), 1) << page.id;
  const std::string first = pages.front().id;
  // Counts one page afresh to show that the stored number agrees with the counting code.
  EXPECT_EQ(AreaCounter::GetAreaCount(first), AreaCounter::CountAreasForPage(first, false));
  EXPECT_EQ(AreaCounter::GetAreaCount("unknown"), 0);
}

/// A line from edge to edge, which a library page's margin would let the flood get round.
Bitmap Halves() {
  Bitmap halves = Bitmap::Filled(40, 40, TextureFormat::RGBA32);
  // Column 20 leaves columns 0 to 19 on one side and 21 to 39 on the other, hence the count of 2
  // below.
  for (int y = 0; y < 40; ++y) halves.Set(20, y, {0, 0, 0, 255});
  return halves;
}

TEST_F(AreaCounterTest, CreatedMandalasAreCountedAndKeptEvenAfterADamagedTable) {
  const Bitmap halves = Halves();
  data.Put("AreacountCreatedPages.bytes", "not a table");
  Start();
  EXPECT_TRUE(AreaCounter::AreaCountCreatedPages().empty());

  AreaCounter::AddCreatedMandala("mandala_1");
  // Added before its picture exists, the mandala still gets an entry, with 0 areas. Adding it
  // again below, once the file is there, replaces the 0.
  EXPECT_EQ(AreaCounter::AreaCountCreatedPages(), (AreaCounts{{"mandala_1", 0}}));
  data.Put("createdMandala/mandala_1.png", AsText(EncodePng(halves)));
  AreaCounter::AddCreatedMandala("mandala_1");

  Restart();
  EXPECT_EQ(AreaCounter::GetAreaCount("mandala_1"), 2);
}

TEST_F(AreaCounterTest, ATableThatLacksADesignOnDiskCountsItAndIsWrittenBack) {
  const auto asFile = [](const AreaCounts& table) { return std::string(AsText(KellixIO::ObjectToByteArray(table))); };
  struct Case {
    const char* name;
    std::optional<std::string> file;
    AreaCounts others;
  };
  const Case cases[] = {{"missing", std::nullopt, {}},
                        {"damaged", "not a table", {}},
                        {"without it", asFile({{"mandala_2", 7}}), {{"mandala_2", 7}}},
                        {"with no areas for it", asFile({{"mandala_1", 0}}), {}}};
  data.Put("createdMandala/mandala_1.png", AsText(EncodePng(Halves())));
  const std::string file = "AreacountCreatedPages.bytes";
  Start();
  for (const Case& table : cases) {
    SCOPED_TRACE(table.name);
    Restart([&] {
      // The case before has left a repaired table behind, which would hide the "missing" case.
      std::filesystem::remove(data.Path() / file);
      if (table.file) data.Put(file, *table.file);
    });
    EXPECT_EQ(AreaCounter::GetAreaCount("mandala_1"), 2);
    // The entry of mandala_2 must survive the repair although no picture for it was put on disk.
    AreaCounts expected = table.others;
    expected["mandala_1"] = 2;
    // Reads the file itself, since a right answer from memory would not show that the table was
    // written back.
    EXPECT_EQ(KellixIO::ByteArrayToObject<AreaCounts>(FileBytes(data.Path() / file)), expected);
  }
}

}  // namespace
}  // namespace tinsel
