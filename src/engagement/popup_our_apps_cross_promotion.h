#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"
#include "startup/edition.h"

namespace tinsel {

class Image;
class Label;

/// Fills the other-apps popup with one of the maker's apps or with the icons of several, and opens their store pages.
class PopupOurAppsCrossPromotion : public Component {
 public:
  /// The edition's other apps, without this one.
  static std::vector<Edition::OtherApp> AppsToPromote();

  std::size_t MaxMultipleAppsShown = 9;
  Ref<SceneObject> PanelSingleAppPromotion, PanelMultipleAppsPromotion;
  Ref<Image> ActivePromotionAppIcon;
  Ref<Label> ActiveLocalizedAppPromotionText;
  /// A `Button` with an `Image` for the app's icon and a `Label` for its name.
  Template AppPromotionTemplate;
  Ref<Transform> PromotionPanelMultipleAppsRoot;

  /// For the button of the single-app panel.
  void OpenActiveApp() { OpenGooglePlayStoreUrl(activeApp); }

 private:
  void Awake() override;
  void SetupSingleAppPromotionPopup();
  void SetupMultipleAppsPromotionPopup();
  void SetActivePanel(bool singleApp);
  void OpenGooglePlayStoreUrl(const std::string& id);

  std::string activeApp;
};

}  // namespace tinsel
