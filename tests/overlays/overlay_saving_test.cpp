/*
 * Saves works with stamps and texts on them, opens them again and checks that nothing about the
 * objects has changed. The tests place objects by touch through the driver, and GoHome returns the
 * path that OpenWork takes to bring the work back. Arrangement compares names and frames exactly,
 * while DifferingBytes compares the rendered pictures with a small tolerance. Two tests start from
 * other input instead: XML files put in place of the saved data, and records full of unusable
 * numbers.
 */
#include "platform/scene/keyboard.h"
#include "platform/ui/label.h"
#include "support/overlay_test.h"

namespace tinsel {
namespace {

using testing::SizeIs;

class OverlaySaving : public OverlayTest {
 protected:
  /// Each object's name or words, and its frame.
  static std::vector<std::pair<std::string, Frame>> Arrangement() {
    std::vector<std::pair<std::string, Frame>> all;
    for (const PlacedObject* object : Placed()) {
      // The pointer cast gives null for anything but a stamp; the reference cast below then throws
      // std::bad_cast if the object is not a text either.
      const auto* stamp = dynamic_cast<const StampObject*>(object);
      // The flip is part of the name, so a mirroring lost in saving shows up as a difference.
      all.emplace_back(stamp ? fmt::format("{} {}", stamp->SpriteName(), stamp->Flip().x)
                             : dynamic_cast<const TextObject&>(*object).ParsedText(),
                       FrameOf(*object));
    }
    return all;
  }

  // Counts single channel bytes, not pixels, that are more than 8 apart. A picture b shorter than
  // a makes at() throw, but extra bytes at the end of b go unnoticed.
  static int DifferingBytes(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) count += std::abs(a.pixels[i] - b.pixels.at(i)) > 8;
    return count;
  }
};

TEST_F(OverlaySaving, NothingDriftsOverFiveSavesOrOnAnotherScreen) {
  StartOnGrid();
  Turn(AddStamp(InView(0.4f, 0.6f)), "StampTurn", 33, 1.2f);
  Tap("StampMirror");
  Turn(AddText(InView(0.5f, 0.5f), "Merry Christmas to\nall of you", "Lobster"), "TextTurn", -20, 0.8f);
  Tap("Bold");
  StampObject& atEdge = AddStamp(InView(0.5f, 0.1f), "common_sheet_1");
  driver->Drag({CentreOf(atEdge) + Vec2{40, 0}, InView(0, 0.1f)});
  AddStamp(InView(0.7f, 0.3f));
  Tap("StampDelete");
  AddText(InView(0.5f, 0.8f), "圣诞快乐");
  driver->Pinch(InView(0.7f, 0.3f), 200, 500);
  const auto arrangement = Arrangement();
  // Five objects were added and one of the stamps was deleted again.
  ASSERT_THAT(arrangement, SizeIs(4));
  const Bitmap picture = Pictures().second;

  const std::string path = GoHome();
  for (int round = 0; round < 5; ++round) {
    OpenWork(path);
    // Compared with the state before the first save, not with the round before, so tiny errors
    // that add up are caught too.
    EXPECT_EQ(Arrangement(), arrangement);
    Drawer().MarkDrawnOn();
    GoHome();
  }
  Restart([&] { driver->Options().engine.screen = {720, 1600}; });
  OpenWork(path);
  EXPECT_EQ(Arrangement(), arrangement);
  EXPECT_EQ(DifferingBytes(Pictures().second, picture), 0);
}

TEST_F(OverlaySaving, APictureShowsNeitherHandlesNorTheBounceOfLettingGo) {
  StartOnGrid();
  const Bitmap empty = Pictures().second;
  const StampObject& stamp = AddStamp(InView(0.3f, 0.7f));
  AddText(InView(0.5f, 0.2f), "Ho ho");
  const Bitmap withTextSelected = Pictures().second;
  Select(stamp);
  const Bitmap withStampSelected = Pictures().second;
  Select(stamp);
  LetGo();
  const Bitmap bouncing = Pictures().second;
  driver->Wait(1);

  const Bitmap atRest = Pictures().second;
  // Proves that the objects are in the picture at all; without it, empty pictures would pass the
  // comparisons below.
  EXPECT_GT(DifferingBytes(atRest, empty), 10'000);
  for (const Bitmap* picture : {&withTextSelected, &withStampSelected, &bouncing}) {
    EXPECT_EQ(DifferingBytes(*picture, atRest), 0);
  }
}

TEST_F(OverlaySaving, TagsComeBackAsTheyWereTypedAndAsTheyWereSeen) {
  StartOnGrid();
  const std::string typed = "<color=#00ff00>Ho</color> <b>ho</b>";
  AddText(InView(0.5f, 0.5f), typed);
  LetGo();
  driver->Wait(1);
  const Bitmap picture = Pictures().second;

  OpenWork(GoHome());
  TextObject& text = *Ref(Placed<TextObject>().at(0));
  EXPECT_EQ(DifferingBytes(Pictures().second, picture), 0);
  Tap("ToolText");
  Select(text);
  Tap("TextKeyboard");
  EXPECT_EQ(Keyboard::Text(), typed);
}

TEST_F(OverlaySaving, TheOlderXmlFilesComeBackWhole) {
  StartOnGrid();
  Fill(Cell(1, 1), kRed);
  const std::string path = GoHome();
  Restart([&] {
    std::filesystem::remove(data.Path() / (path + "_data.zip"));
    std::filesystem::copy_file("fixtures/records/stamps.xml", data.Path() / (path + ".xml"));
    std::filesystem::copy_file("fixtures/records/texts.xml", data.Path() / (path + "_text.xml"));
  });
  OpenWork(path);

  const Vec2 canvas = State().canvas;
  const auto all = Arrangement();
  ASSERT_THAT(all, SizeIs(4));
  EXPECT_EQ(all[0].first, "common_sheet_3 -1");
  EXPECT_EQ(all[0].second, (Frame{canvas * Vec2{-0.25f, 0.25f}, canvas * Vec2{0.25f, 0.125f}, 90}));
  EXPECT_EQ(all[1].first, "Joyeux Noël\n& <more>");
  EXPECT_EQ(all[2].second, (Frame{{0, 0}, Vec2{120 * 2 * 1.96f}, 0}));
  EXPECT_EQ(all[3].first, "С Новым годом");

  const auto looks = [](const TextObject* text) {
    const TextSaveObject record = text->ToSaveObject(0);
    return fmt::format("{} {} {} {}", *record.font, record.fontStyle, record.color, record.rotZ);
  };
  EXPECT_EQ(looks(Placed<TextObject>().at(0)), "Lobster 3 1/0.5/0/1 12.5");
  EXPECT_EQ(looks(Placed<TextObject>().at(1)), "Noto Sans Normal 0.25/0/0/1 0");
}

TEST_F(OverlaySaving, ARecordOfNonsenseStillGivesAnObjectOnThePicture) {
  StartOnGrid();
  std::vector<TextSaveObject> texts;
  std::vector<StampSaveObject> stamps{{.spriteName = "gone"}};
  // 3e38 is finite but close to the largest float, so merely doubling it overflows to infinity.
  for (const float bad : {NAN, INFINITY, -INFINITY, 0.f, 3e38f}) {
    texts.push_back({0, 0, bad, bad, bad, bad, bad, "red", "No such font", "Wavy", "Ho"});
    stamps.push_back({0, 0, bad, bad, bad, bad, bad, bad, bad, kStamp});
  }
  Coloring::Instance()->AddStampsAndTextsToTheScene(texts, stamps);

  const Vec2 canvas = State().canvas;
  // Eleven records went in: five texts and six stamps, of which the one named "gone" gives no
  // object.
  EXPECT_THAT(Placed(), SizeIs(10));
  for (const auto& [name, frame] : Arrangement()) {
    EXPECT_TRUE(Rect::Between(-canvas / 2.f, canvas / 2.f).Grown(1).Contains(frame.position)) << frame;
    // The rectangle serves as a range of sizes here, from 50 up to the canvas in each direction.
    EXPECT_TRUE(Rect::Between({50, 50}, canvas).Contains(frame.size) && std::isfinite(frame.rotation)) << frame;
  }
  EXPECT_EQ(Placed<TextObject>().at(0)->textField->GetColor(), kBlack);
}

}  // namespace
}  // namespace tinsel
