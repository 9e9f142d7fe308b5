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

  /// By how much, of 255, the mean colours of the least alike of 24 x 24 blocks differ.
  static float Difference(const Bitmap& a, const Rect& inA, const Bitmap& b, const Rect& inB) {
    constexpr int kBlocks = 24;
    const auto mean = [](const Bitmap& picture, const Rect& whole, Vec2 block) {
      const Vec2 size = whole.Size() / float(kBlocks), from = whole.Min() + block * size;
      const Rect part = Rect::Between(from, from + size);
      Vec3 sum{0};
      for (int y = part.y; y < std::min<float>(part.Max().y, picture.height); ++y) {
        for (int x = part.x; x < std::min<float>(part.Max().x, picture.width); ++x) {
          const Rect covered = part.Intersection({float(x), float(y), 1, 1});
          const Color32 color = picture.At(x, y);
          sum += Vec3(color.r, color.g, color.b) * covered.width * covered.height;
        }
      }
      return sum / (size.x * size.y);
    };
    float most = 0;
    for (int i = 0; i < kBlocks * kBlocks; ++i) {
      const Vec2 block(i % kBlocks, i / kBlocks);
      const Vec3 apart = glm::abs(mean(a, inA, block) - mean(b, inB, block));
      most = std::max({most, apart.r, apart.g, apart.b});
    }
    return most;
  }
  static Rect Whole(const Bitmap& picture) { return Rect::Between({0, 0}, {picture.width, picture.height}); }
  static float Difference(const Bitmap& a, const Bitmap& b) { return Difference(a, Whole(a), b, Whole(b)); }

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
