#pragma once

#include <string>

#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/core/type_name.h"
#include "platform/scene/scene_object.h"

namespace tinsel {

/// The base of the app's managers: `class DayTool : public Singleton<DayTool>`. Main thread only.
template <class T>
class Singleton : public Component {
 public:
  /// The manager in the scene, active or not, or else a new one that outlasts the scenes. Empty for the rest of the
  /// run once a `T` has been destroyed.
  static Ref<T> Instance() {
    if (state->applicationIsQuitting) {
      Log::Warning("[Singleton] Instance '{}' is al verwijderd. Zal geen nieuwe aanmaken - return null.", Name());
      return nullptr;
    }
    if (!state->instance) state->instance = FindOrCreate();
    return state->instance;
  }
  /// The manager in the scene, if there is one; none is made.
  static Ref<T> Existing() {
    if (!state->instance && !state->applicationIsQuitting) {
      if (const auto found = FindComponents<T>(true); !found.empty()) state->instance = *found.front();
    }
    return state->instance;
  }

 protected:
  void OnDestroy() final { state->applicationIsQuitting = true; }

 private:
  struct State {
    Ref<T> instance;
    bool applicationIsQuitting = false;
  };

  static std::string Name() { return TypeName(typeid(T)); }

  static T& FindOrCreate() {
    const auto found = FindComponents<T>(true);
    if (found.empty()) return SceneObject::Create("Manager " + Name()).template Add<T>();
    if (std::ranges::count_if(found, [](T* manager) { return manager->Object().ActiveInHierarchy(); }) > 1) {
      Log::Error(
          "[Singleton] Instance '{}' staat meerdere keren in de scene, probeer de scene te heropenen of verwijder een "
          "instance.",
          Name());
    }
    return *found.front();
  }

  static inline PerRun<State> state;
};

}  // namespace tinsel
