#pragma once

/// What is drawn over what.
namespace tinsel::order {

/// The cameras' depths: the drawing, the effects preview over it, the interface over both, and the loading scene.
enum CameraDepth { kDrawingCamera, kLutCamera, kInterfaceCamera, kLoadingCamera };

/// From the back to the front. Fills and lines lie on "Background", under the line art on "ColoringPage".
inline constexpr const char* kSortingLayers[] = {"Default", "Background", "ColoringPage", "Stamps", "Text",
                                                 "Frame",   "UI"};

/// Sorting orders within "Frame".
enum FrameOrder { kVignette, kFinalImage, kWall, kPictureFrame };

// Sorting orders within "UI". The numbers up to the next one are free for a part's own canvases.
inline constexpr int kColouring = 100;
inline constexpr int kEffects = 200;
inline constexpr int kLibrary = 300;
inline constexpr int kIndex = 400;
inline constexpr int kBannerStrip = 500;
inline constexpr int kQuestions = 600;
inline constexpr int kPopups = 700;
inline constexpr int kWaitPanel = 800;
inline constexpr int kInputBlocker = 900;
inline constexpr int kSplash = 1000;
/// Shown in beta builds.
inline constexpr int kFrameRates = 1100;

// What the host itself shows lies over all of the app's own screens.
inline constexpr int kHostBanner = 10000;
inline constexpr int kHostKeyboard = 10010;
inline constexpr int kHostSheet = 10020;
inline constexpr int kHostNotice = 10030;

}  // namespace tinsel::order
