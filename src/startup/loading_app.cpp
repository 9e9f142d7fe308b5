/*
 * Runs two coroutines side by side from Start: one swaps the loading scene for the main one, the
 * other raises the waiting texts at intervals.
 */
#include "startup/loading_app.h"

#include "foundation/list_extensions.h"
#include "platform/core/clock.h"
#include "platform/scene/scenes.h"

namespace tinsel {
namespace {

constexpr int kFirstFrameWithoutLoadingScene = 20;

}  // namespace

void LoadingApp::Start() {
  StartRoutine(LoadMainScene());
  StartRoutine(ShowWaitingTexts());
}

Routine LoadingApp::LoadMainScene() {
  Scenes::LoadAsync(kMainScene);
  while (!Scenes::IsLoaded(kMainScene) || Time::FrameCount() < kFirstFrameWithoutLoadingScene) co_await Frames{1};
  // Even if the main scene loads sooner, the loading scene stays until frame 20.
  Scenes::Unload(kLoadingScene);
}

Routine LoadingApp::ShowWaitingTexts() {
  // Shuffling a copy leaves the configured order intact.
  auto texts = waitingProgressTextMsgs;
  IListExtensions::Shuffle(texts);
  for (const std::string& text : texts) {
    OnWaitingText(text);
    co_await RealSeconds{waitForSecondsNextText};
  }
}

}  // namespace tinsel
