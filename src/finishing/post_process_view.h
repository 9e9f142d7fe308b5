#pragma once

#include <memory>

#include "finishing/post_process_type.h"
#include "finishing/sharing/share_buttons.h"
#include "foundation/singleton.h"
#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/gfx/fwd.h"
#include "screens/screen_type.h"

namespace tinsel {

class OutlineButton;
struct PostProcessData;

/// The effects screen: it keeps the preview up with the settings, and leads on to its share panel, back and home.
class PostProcessView : public Singleton<PostProcessView> {
 public:
  using PostProcessType = tinsel::PostProcessType;

  static constexpr PostProcessType defaultTab = PostProcessType::EFFECT;
  static constexpr Color DefaultOutlineColor = kBlack;

  Event<PostProcessType> OnPostProcessTypeButtonPressed;
  /// (settings, whether this is a visit's first preview, whether the chosen buttons are to be scrolled into view)
  Event<const PostProcessData&, bool, bool> OnCreatingPostProcessPreviewImage;

  /// Draws the outline in its colour, with the background effect on it.
  MaterialPtr PostprocessLiveMaterial;
  /// The outline's tab and panel, which a blank sheet does without.
  Ref<SceneObject> buttonOutline, guiOutline;
  Ref<SceneObject> ContinueButton;
  Ref<SceneObject> PostProcessPanel, SocialPanel;
  ShareButtons shareButtons;
  Ref<OutlineButton> ClearButton, ColorButton;

  /// Whether the screen has been set up for this visit.
  bool HasBeenInitialized() const { return hasBeenInitialized; }
  void SetContinueButtonIsAllowedForUse(bool allowed) { continueButtonIsAllowedForUse = allowed; }

  /// Shows that tab.
  void PostProcessingTypeChanged(PostProcessType type) { OnPostProcessTypeButtonPressed(type); }
  void BtnHandlePostProcessTypeTab(PostProcessType type) { PostProcessingTypeChanged(type); }
  /// On to the share panel, where the final picture is saved. Nothing happens before the first preview stands.
  void BtnNext();
  void BtnBack() { GoBackToPreviousScreen(); }
  void BtnBottomDone();
  void BtnStartToPuzzle() { Share(SharingMethod::Puzzle); }
  /// From the share panel to the effects, and from those to the canvas.
  void GoBackToPreviousScreen();

  /// Does within the call what the first preview spreads over frames.
  void ShowWholePreviewNow();

 protected:
  void OnEnable() override { Initialize(); }
  void OnDisable() override;
  void Start() override;

 private:
  void Initialize();
  void ToggleSharePanel(bool share);
  void ClosePostProcessing(ScreenName from, ScreenName to);

  void HandlePostProcessSettingsChanged(std::shared_ptr<PostProcessData> data, bool isFirst, PostProcessType change);
  Routine ShowPreviewImage(std::shared_ptr<PostProcessData> data, bool isFirst, PostProcessType change);
  void UpdatePreview(const PostProcessData& data, PostProcessType change);
  void UpdateOutline(const PostProcessData& data);

  Routine GoToSharePanelAfterAdvert();
  Routine ShowSharePanel();
  void SetupShareButtons();
  static void Share(SharingMethod method);

  bool continueButtonIsAllowedForUse = false;
  bool doUpdatePostEffectScrollRects = true;
  bool hasBeenInitialized = false;
};

}  // namespace tinsel
