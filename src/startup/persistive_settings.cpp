/*
 * Fixes remote settings for an install: the first time one is asked for, its remote value is
 * stored in Preferences, and from then on the stored value answers. Later remote changes therefore
 * have no effect while the key exists.
 */
#include "startup/persistive_settings.h"

#include "platform/storage/preferences.h"
#include "startup/edition.h"
#include "startup/remote_settings.h"

namespace tinsel {
namespace {

bool Frozen(std::string_view key, bool RemoteDefinitions::*remote) {
  // The member pointer selects which remote flag to copy; it is stored as 1 or 0.
  if (!Preferences::HasKey(key)) Preferences::SetInt(key, RemoteSettings::Settings().*remote);
  return Preferences::GetInt(key) == 1;
}

}  // namespace

bool PersistiveSettings::UseDesignButtonOnIndex() {
  const Edition& edition = Edition::Current();
  // In the mandala edition the answer is yes before Frozen is reached, so nothing is stored.
  return edition.packageName == edition.mandalaPackageName ||
         Frozen("UseDesignButtonOnIndex", &RemoteDefinitions::use_design_button_on_index);
}

bool PersistiveSettings::UseMysteryButtonOnIndex() {
  return Frozen("UseMysteryButtonOnIndex", &RemoteDefinitions::use_mystery_button_on_index);
}

bool PersistiveSettings::UseBlankButtonOnIndex() {
  return Frozen("UseBlankButtonOnIndex", &RemoteDefinitions::use_blank_button_on_index);
}

bool PersistiveSettings::UsePostProcessing() {
  // The migration in AppSettings may have written this key first, and then the remote value is not
  // consulted.
  return Frozen("UsePostProcessing", &RemoteDefinitions::UsePostProcessing);
}

std::string PersistiveSettings::UI_VersionForColoring() {
  constexpr char kKey[] = "ui_version_for_coloring";
  if (!Preferences::HasKey(kKey)) Preferences::SetString(kKey, RemoteSettings::Settings().ui_version_for_coloring);
  return Preferences::GetString(kKey);
}

}  // namespace tinsel
