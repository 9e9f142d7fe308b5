#pragma once

#include <functional>

#include "platform/core/ref.h"
#include "platform/scene/routine.h"

namespace tinsel {

class SceneObject;
class Transform;

/// A piece of behaviour on a scene object. Make one with `SceneObject::Add`; its constructor cannot see the object yet.
class Component : public Referable {
 public:
  Component() = default;
  Component(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& Object() const { return *object; }
  Transform& GetTransform() const;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool on);
  /// True between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return live; }

  /// Runs `routine` at once up to its first wait. It is stopped when the object is deactivated or destroyed, and
  /// starting one on an inactive object is an error.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Calls `action` after so many seconds, also when the object is inactive by then, unless this is destroyed first.
  RoutineHandle Invoke(float seconds, std::function<void()> action);
  void CancelInvokes();

 protected:
  /// Once, when the object is first active and the scene or template that it belongs to has been built.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first `Update`.
  virtual void Start() {}
  /// Every frame while active and enabled. An override must not call these two, which end the calls.
  virtual void Update() { updates = false; }
  virtual void LateUpdate() { lateUpdates = false; }
  virtual void OnDisable() {}
  /// On every change (not at start), while the object is active.
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  /// Only after an `Awake`.
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class World;

  /// Makes the calls that a change of the object's or its own state is due.
  void Refresh();

  SceneObject* object = nullptr;
  bool enabled = true;
  bool built = false;
  bool awake = false;
  bool live = false;
  bool started = false;
  bool updates = true;
  bool lateUpdates = true;
  bool hasRoutines = false;
  bool destroyed = false;
};

}  // namespace tinsel
