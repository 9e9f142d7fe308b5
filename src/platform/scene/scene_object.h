#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/transform.h"

namespace tinsel {

/// A node of the scene: a transform with components. The scene owns it; others hold a `Ref`.
class SceneObject final : public Referable {
 public:
  /// A new active object: the last child of `parent`, on its layer, or a root.
  static SceneObject& Create(std::string name, Transform* parent = nullptr);

  SceneObject(const SceneObject&) = delete;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// The names from the root down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }

  int Layer() const { return layer; }
  bool IsOnLayer(std::string_view layerName) const { return layer == Layers::NumberOf(layerName); }
  void SetLayer(std::string_view layerName);
  /// For everything below as well.
  void SetLayerOfTree(std::string_view layerName);

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool on);

  /// True from `Destroy` on this or an object above it until the end of the frame.
  bool IsBeingDestroyed() const;

  Transform& GetTransform() { return transform; }
  const Transform& GetTransform() const { return transform; }

  /// Adds a component. It wakes at once, or, while a scene or template is being built, when that is complete.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Adopt(std::unique_ptr<Component>(component));
    return *component;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// The first component that is a `T`, which may be an interface; null when there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// On this object or the nearest above it.
  template <class T>
  T* GetInParent() const {
    if (T* own = Get<T>()) return own;
    return transform.Parent() ? transform.Parent()->Object().GetInParent<T>() : nullptr;
  }

  /// On this object and all below it, in drawing order.
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) {
    std::vector<T*> found;
    Visit(includeInactive, [&](SceneObject& object) { object.Collect(found); });
    return found;
  }

  template <class T>
  T* GetInChildren(bool includeInactive = false) {
    const auto found = GetAllInChildren<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
  }

  /// Appends this object's components that are a `T`.
  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }

  /// Calls `visit` for this object and all below it, in drawing order; it must not change the tree.
  void Visit(bool includeInactive, const std::function<void(SceneObject&)>& visit);

 private:
  friend class Transform;
  friend class World;

  explicit SceneObject(std::string name) : name(std::move(name)) {}
  void Adopt(std::unique_ptr<Component> component);
  /// Passes a change of the active state down the tree, and then tells the components.
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);

  std::string name;
  std::string tag;
  Transform transform{*this};
  std::vector<std::unique_ptr<Component>> components;
  int layer = 0;
  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool doomed = false;
};

/// Destroys the object and all below it at the end of the frame.
void Destroy(SceneObject& object);

/// Fills in a new object with its components and children.
using Template = std::function<void(SceneObject& root)>;

/// Makes an object from a template. Its components wake, in the order of their making, when all of it stands.
SceneObject& Instantiate(const Template& build, Transform* parent = nullptr);

/// The objects without a parent, in drawing order.
const std::vector<Transform*>& RootTransforms();

/// Calls `visit` for every object of every scene, in drawing order; it must not change the tree.
void VisitObjects(bool includeInactive, const std::function<void(SceneObject&)>& visit);

/// Searches among the active objects.
SceneObject* FindObject(std::string_view name);
std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindComponents(bool includeInactive = false) {
  std::vector<T*> found;
  VisitObjects(includeInactive, [&](SceneObject& object) { object.Collect(found); });
  return found;
}

}  // namespace tinsel
