/*
 * Creates objects that carry a visibility rule and checks whether they stay active. The fixture
 * runs as a beta on a simulated device, so that rules about beta, platform, SDK level and package
 * name can be set against each other.
 */
#include "screens/disable_scene_object_when.h"

#include "platform/scene/scene_object.h"
#include "platform/storage/preferences.h"
#include "startup/app_settings.h"
#include "startup/settings_theme.h"
#include "support/device_test.h"

namespace tinsel {
namespace {

using Rule = DisableSceneObjectWhen;

class VisibilityRulesInBeta : public DeviceTest {
 protected:
  VisibilityRulesInBeta() : DeviceTest({.version = "1.0.1"}) { SceneObject::Create("Settings").Add<AppSettings>(); }

  // The flags are set inside the callback, so they are in place when the rule first decides; the
  // result can be read at once.
  static SceneObject& ObjectWith(void (*configure)(Rule&)) {
    return Instantiate([=](SceneObject& object) { configure(object.Add<Rule>()); });
  }
};

TEST_F(VisibilityRulesInBeta, TheFirstRuleThatFitsDecides) {
  StartDevice({.sdk = 26});
  // Order matters where two rules fit: Android beats the beta exemption, which beats the beta ban.
  // With SDK 26 a limit of 26 is met and keeps the object in spite of the ban, while 27 is not.
  const std::pair<void (*)(Rule&), bool> cases[] = {
      {[](Rule& r) { r.disableWhenRunningIos = r.disableWhenNotRunningAsBeta = true; }, true},
      {[](Rule& r) { r.disableWhenRunningAndroid = r.alwaysEnableWhenRunningAsBeta = true; }, false},
      {[](Rule& r) { r.alwaysEnableWhenRunningAsBeta = r.disableWhenRunningAsBeta = true; }, true},
      {[](Rule& r) { r.disableWhenRunningAsBeta = true; }, false},
      {[](Rule& r) { r.disableBelowSDKVersion = 26, r.disableWhenRunningAsBeta = true; }, true},
      {[](Rule& r) { r.disableBelowSDKVersion = 27; }, false},
      {[](Rule& r) { r.disableForPackageNames.assign(1, SettingsTheme::PackageName()); }, false},
  };
  int row = 0;
  for (const auto& [configure, stays] : cases) EXPECT_EQ(ObjectWith(configure).ActiveSelf(), stays) << "row " << row++;
}

TEST_F(VisibilityRulesInBeta, EveryActivationDecidesAnew) {
  const Ref<SceneObject> object =
      ObjectWith([](Rule& r) { r.disableWhenReviewDone = r.destroyThisSceneObject = true; });
  // Too late for the decision already made: the object survives the step and goes only once it is
  // activated again.
  Preferences::SetInt("ReviewGooglePlayStoreOpened", 1);
  Step();
  ASSERT_TRUE(object);

  object->SetActive(false);
  object->SetActive(true);
  Step();
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace tinsel
