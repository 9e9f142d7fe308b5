/*
 * Builds and changes the tree of scene objects, which the World owns and the transforms link. An
 * object's effective active state is cached, so it is passed down whenever its own flag or its
 * parent changes. Searches are depth-first walks through Visit, a parent before its children.
 */
#include "platform/scene/scene_object.h"

#include <stdexcept>

#include "platform/core/redraw.h"
#include "platform/scene/world.h"

namespace tinsel {

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
  // The constructor is private, so make_unique could not call it.
  SceneObject& object = World::Get().Own(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
  object.transform.parent = parent;
  object.transform.Siblings().push_back(&object.transform);
  if (parent) {
    object.layer = parent->Object().layer;
    object.activeInHierarchy = parent->Object().activeInHierarchy;
  }
  Transform::StructureChanged();
  return object;
}

std::string SceneObject::Path() const {
  return transform.Parent() ? transform.Parent()->Object().Path() + "/" + name : name;
}

void SceneObject::SetLayer(std::string_view layerName) { Redraw::Set(layer, Layers::NumberOf(layerName)); }

void SceneObject::SetLayerOfTree(std::string_view layerName) {
  Visit(true, [&](SceneObject& object) { object.SetLayer(layerName); });
}

void SceneObject::SetActive(bool on) {
  // The flag may change below an inactive parent without any effect on the cached state;
  // SpreadActive then stops at once.
  if (std::exchange(activeSelf, on) == on) return;
  Transform::StructureChanged();
  RefreshActive();
}

bool SceneObject::IsBeingDestroyed() const {
  // The mark is looked for up the chain, so objects below a doomed one need none of their own.
  return doomed || (transform.Parent() && transform.Parent()->Object().IsBeingDestroyed());
}

void SceneObject::Visit(bool includeInactive, const std::function<void(SceneObject&)>& visit) {
  if (!includeInactive && !activeInHierarchy) return;
  visit(*this);
  for (Transform* child : transform.Children()) child->Object().Visit(includeInactive, visit);
}

void SceneObject::Adopt(std::unique_ptr<Component> component) {
  component->object = this;
  if (activeInHierarchy) Redraw::Request();
  // The component has its object and its place in the list before it can wake, so its waking code
  // can already use both.
  World::Get().WakeWhenBuilt(*components.emplace_back(std::move(component)));
}

void SceneObject::RefreshActive() {
  std::vector<Component*> affected;
  SpreadActive(affected);
  // Components are told only after the whole subtree has its new state, so none of them sees it
  // half updated, and the walk is over before their code runs.
  for (Component* component : affected) component->Refresh();
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
  const bool active = activeSelf && (!transform.Parent() || transform.Parent()->Object().activeInHierarchy);
  // Where the state stays the same, everything below is right already. A child that is switched
  // off itself, for example, stays inactive when its parent comes on.
  if (!Redraw::Set(activeInHierarchy, active)) return;
  for (const auto& component : components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (Transform* child : transform.Children()) child->Object().SpreadActive(affected);
}

void Destroy(SceneObject& object) { World::Get().Doom(object); }

SceneObject& Instantiate(const Template& build, Transform* parent) {
  // Checked before Create, since calling an empty function would throw only after a stray root had
  // been made.
  if (!build) throw std::invalid_argument("The template is empty");
  SceneObject& root = SceneObject::Create("Instance", parent);
  World::Get().Build([&] { build(root); });
  return root;
}

const std::vector<Transform*>& RootTransforms() { return World::Get().Roots(); }

void VisitObjects(bool includeInactive, const std::function<void(SceneObject&)>& visit) {
  for (Transform* root : World::Get().Roots()) root->Object().Visit(includeInactive, visit);
}

SceneObject* FindObject(std::string_view name) {
  SceneObject* found = nullptr;
  VisitObjects(false, [&](SceneObject& object) {
    // The walk cannot be cut short, so the null check is what keeps the first match instead of the
    // last.
    if (!found && object.Name() == name) found = &object;
  });
  return found;
}

std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) {
  std::vector<SceneObject*> found;
  VisitObjects(false, [&](SceneObject& object) {
    if (object.Tag() == tag) found.push_back(&object);
  });
  return found;
}

}  // namespace tinsel
