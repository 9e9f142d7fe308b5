#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/scene/scene_object.h"

namespace tinsel {

/// Owns the run's objects and makes their components' calls. Only the scene layer itself talks to it.
class World {
 public:
  static World& Get();

  std::vector<Transform*>& Roots() { return roots; }
  SceneObject& Own(std::unique_ptr<SceneObject> object);

  /// Runs `build`, and then wakes the components that it added, unless an outer build is still under way.
  void Build(const std::function<void()>& build);
  void WakeWhenBuilt(Component& component);
  void Enlist(Component& component);
  void QueueStart(Component& component) { starting.emplace_back(component); }
  void Doom(SceneObject& object);

  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void DestroyDoomed();
  void DestroyAll();

  void TellFocus(bool hasFocus);
  void TellPause(bool paused);
  void TellQuit();

 private:
  using Components = std::vector<Ref<Component>>;

  void RunEach(Components& list, bool Component::*wanted, void (Component::*call)());
  void TellActive(const std::function<void(Component&)>& tell);
  void DestroyNow(SceneObject& root);

  std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> objects;
  std::vector<Transform*> roots;
  std::vector<Ref<SceneObject>> doomed;
  Components unbuilt, awake, starting, updating, lateUpdating;
  int openBuilds = 0;
};

}  // namespace tinsel
