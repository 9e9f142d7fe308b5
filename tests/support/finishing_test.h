#pragma once

#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "finishing/picture_frame_view.h"
#include "finishing/post_process_data.h"
#include "finishing/post_process_manager.h"
#include "platform/storage/image_codec.h"
#include "support/graphics_test.h"
#include "support/library_test.h"

namespace tinsel {

/// For journeys from the canvas to a shared picture.
class FinishingTest : public LibraryTest {
 protected:
  /// The desktop says over the picture where it put the last one.
  static constexpr double kSecondsOfANotice = 6;

  FinishingTest() { Remote(""); }

  /// Further members of the remote configuration, which has no adverts and no review.
  void Remote(const std::string& members) const {
    ConfigureRemote(R"({"inapp_review_enablefromsession": -1, "interstitial_mode_new": "none")" +
                    (members.empty() ? "" : ", " + members) + "}");
  }

  static PostProcessData& Settings() { return *PostProcessManager::Instance()->CurrentPostProcessData(); }

  /// Without the shading that a fill has by default.
  void FillFlat(Vec2i pixel, Color color) {
    TapAll({"FillStyle", "Effect0"});
    if (driver->CanTouch("Effect0")) TapAll({"FillStyle"});
    Fill(pixel, color);
  }

  void Finish() {
    Tap("OK");
    driver->WaitFor("Next");
    driver->Wait(0.6);
  }

  /// On to the share panel, whose general button is answered with the picture that it leaves.
  Bitmap ShareFromEffects() {
    Tap("Next");
    return ShareBy("ShareGeneral");
  }

  Bitmap ShareBy(std::string_view button) {
    Tap(button);
    driver->Step(2);
    const std::vector<std::string> command = LastLaunch();
    EXPECT_EQ(command.front(), "xdg-open");
    // A picture that was shared before is the copy made then; any other is a new one.
    const Bytes picture = FileBytes(command.back());
    const auto copy = sharedPictures.try_emplace(picture, sharedPictures.size() + 1).first;
    EXPECT_THAT(command.back(), testing::EndsWith(fmt::format("Pictures/Tinsel-{}.jpg", copy->second)));
    return DecodeImage(picture);
  }

  std::vector<std::string> LastLaunch() const {
    std::istringstream log(data.Content("launched.log"));
    std::string last;
    for (std::string line; std::getline(log, line);) last = line;
    return nlohmann::json::parse(last);
  }

  /// What a framed picture shows at a canvas pixel.
  static Color32 InFrame(const Bitmap& picture, Vec2i canvasPixel) {
    const float margin = PictureFrameView::PercentOutsideCanvas() / 100;
    const Vec2i at = (Vec2(canvasPixel) + 0.5f + margin * Vec2(picture.width, picture.height)) / (1 + 2 * margin);
    return picture.At(at.x, at.y);
  }

  /// The picture on the screen as it is now, out to the edge of its frame.
  static Rect FramedPreviewRect() {
    const Rect picture = State().canvasRect;
    const Vec2 margin = picture.Size() * PictureFrameView::PercentOutsideCanvas() / 100.f;
    return Rect::Between(picture.Min() - margin, picture.Max() + margin);
  }

  static float Difference(const Bitmap& a, const Rect& inA, const Bitmap& b, const Rect& inB) {
    return BlockDifference(a, inA, b, inB);
  }
  static Rect Whole(const Bitmap& picture) { return WholeOf(picture); }
  static float Difference(const Bitmap& a, const Bitmap& b) { return BlockDifference(a, b); }

  /// Shares from the effects screen, and expects the picture to be what was on the screen, frame and all.
  Bitmap ShareAndCompareWithPreview() {
    driver->Wait(kSecondsOfANotice);
    const Bitmap preview = Shot();
    const Rect framed = FramedPreviewRect();
    Bitmap shared = ShareFromEffects();
    EXPECT_EQ(Vec2i(shared.width, shared.height), State().canvas);
    EXPECT_LT(Difference(preview, framed, shared, Whole(shared)), 10);
    return shared;
  }

  /// The number of each copy in the pictures folder, by its bytes.
  std::map<Bytes, std::size_t> sharedPictures;
};

}  // namespace tinsel
