/*
 * Times two heavy interface scenes, each built by the function that its app is given: a still one,
 * of which just the drawing is timed, and a long scrolling grid, timed by whole frames.
 */
#include "bench_app.h"
#include "measurement.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/sprite.h"
#include "scenes/widgets.h"

namespace tinsel {
namespace {

constexpr int kRepeats = 41;

Node CreamScreen() {
  Camera::CreateForScreen("Camera").SetClearColor(theme::kCream);
  return ScreenCanvas("Screen");
}

// Drawing 500 rounded images, which cover more than half the screen, and 50 labels.
const Measurement kUi("ui", [](Figures& figures) {
  BenchApp app([] {
    const Node screen = CreamScreen();
    const Node images = screen.Child("Images").Grid(20, 0.7f, 6);
    // The hue steps by 1/500, so no two images share a colour.
    for (int i = 0; i < 500; ++i) images.Child("Image").Paint(Color::From(Hsv{i / 500.f, 0.5f, 1}), 7);
    const Node labels = screen.Child("Labels").Grid(3, 3.4f, 3);
    for (int i = 0; i < 50; ++i) PlainText(labels, "Label", "Snowman " + std::to_string(i));
  });
  app.Frame();
  figures["ui_q"] = MedianQ(kRepeats, [&] { app.Draw(); });
});

// A whole frame of scrolling through a grid of 1000 captioned picture tiles.
const Measurement kScroll("ui_scroll", [](Figures& figures) {
  // Declared before the app, because the scene's builder fills it in and the timed work then
  // scrolls with it.
  Ref<ScrollView> view;
  BenchApp app([&] {
    const Scroller grid = ScrollGrid(CreamScreen(), "Grid", 2, 0.87f);
    const SpritePtr picture = Sprite::Create(Texture::Create(512, 512, TextureFormat::RGB24));
    for (int i = 0; i < 1000; ++i) {
      CaptionedTileButton(grid.content, "Tile", "Snowman").Find("Picture").Picture(picture);
    }
    view = grid.view;
  });
  app.Frame();
  float position = 0.5f;
  figures["ui_scroll_q"] = MedianQ(kRepeats, [&] {
    // The position moves in every repeat, from 0.5 to about 0.5041 after 41, so no frame finds the
    // grid where it was.
    view->SetVerticalNormalizedPosition(position += 0.0001f);
    app.Frame();
  });
});

}  // namespace
}  // namespace tinsel
