/*
 * Passes the calls on to `vignetteView`, which must be set before them; loading is dropped without
 * a trace when `isFirst` is false.
 */
#include "finishing/vignette_manager.h"

#include "finishing/vignette_view.h"

namespace tinsel {

void VignetteManager::LoadVignetteFromSettings(const VignetteData& data, bool isFirst) {
  if (isFirst) vignetteView->Initialize(data);
}

void VignetteManager::SliderSetVignetteStrength() { vignetteView->SetVignetteStrength(); }

void VignetteManager::SliderSaveVignetteStrength() { vignetteView->SaveVignetteSettings(); }

void VignetteManager::TurnOffVignette() { vignetteView->TurnOffVignette(); }

}  // namespace tinsel
