#pragma once

#include "foundation/singleton.h"

namespace tinsel {

/// Builds the colouring interface once in a run, in the install's layout: soon after the splash, or at the first
/// change of screens if that comes sooner.
class GUISelector : public Singleton<GUISelector> {
 public:
  Template GUI2021Template, GUI2020Template;
  Ref<Transform> GUIParent;

 private:
  void Awake() override;
  void InstantiateColoringUI();
  void InitializeColoringUI();
  void loadUIIfNotPreviouslyLoaded();

  Ref<SceneObject> gui;
};

}  // namespace tinsel
