/*
 * Matches a panel's buttons to the sharing methods on offer: each button is shown or hidden and
 * its tap bound anew.
 */
#include "finishing/sharing/share_buttons.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "startup/remote_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

void SetupPopupSharingButton(SceneObject& button, bool visible, std::function<void()> share) {
  button.SetActive(visible);
  Event<>& click = button.Get<Button>()->OnClick;
  // Old handlers go first, or a second ShowOnly would make one tap share twice. A hidden button is
  // left with none.
  click.Clear();
  if (visible) click.Add(std::move(share));
}

}  // namespace

Ref<SceneObject> ShareButtons::GetShareButtonSceneObject(SharingMethod sharingMethod) const {
  const auto found = byMethod.find(FullVersionOf(sharingMethod));
  return found == byMethod.end() ? nullptr : found->second;
}

void ShareButtons::ShowOnly(const std::vector<SharingMethod>& methods,
                            const std::function<void(SharingMethod)>& share) const {
  for (const auto& [method, button] : byMethod) {
    SetupPopupSharingButton(*button, std::ranges::count(methods, method) > 0, std::bind_front(share, method));
  }
}

void ShareButtons::SetGeneralShareButton() const {
  // In the simple theme, or with either look missing, both buttons keep their present state.
  if (SettingsTheme::IsSimpleTheme || !generalShareButton1 || !generalShareButton2) return;
  const bool isNew = RemoteSettings::Settings().enable_newgeneralshare;
  generalShareButton1->SetActive(!isNew);
  generalShareButton2->SetActive(isNew);
}

}  // namespace tinsel
