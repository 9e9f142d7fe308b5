/*
 * Owns the scene objects and takes their components through waking, starting, updating and
 * destruction. Build wakes what was added, RunStarts empties the start queue, and RunEach serves
 * both update lists. Doom only queues an object; DestroyDoomed takes it apart later. The lists
 * hold Refs, which are tested before use because a component may be gone by its turn.
 */
#include "platform/scene/world.h"

#include "platform/core/errors.h"
#include "platform/core/per_run.h"
#include "platform/core/redraw.h"

namespace tinsel {
namespace {

PerRun<World> world;

}  // namespace

World& World::Get() { return *world; }

SceneObject& World::Own(std::unique_ptr<SceneObject> object) {
  SceneObject* key = object.get();
  objects.emplace(key, std::move(object));
  return *key;
}

void World::Build(const std::function<void()>& build) {
  // Counts nested builds: an inner one brings the count from 2 back to 1 and returns, and the
  // outer one reaches 0 and wakes everything together.
  ++openBuilds;
  Errors::Guard(build);
  if (--openBuilds > 0) return;
  // All count as built before the first wakes, so that one can activate another and use it at once.
  const Components built = std::exchange(unbuilt, {});
  for (const auto& component : built) component->built = true;
  for (const auto& component : built) component->Refresh();
}

// Outside a build this opens and closes one of its own, so the component wakes at once.
void World::WakeWhenBuilt(Component& component) {
  Build([&] { unbuilt.emplace_back(component); });
}

// Joins all lists unasked; RunEach later drops it where it is not wanted. Duplicates are not
// checked, so enlisting twice would mean two updates a pass.
void World::Enlist(Component& component) {
  for (Components* list : {&awake, &updating, &lateUpdating}) list->emplace_back(component);
}

void World::Doom(SceneObject& object) {
  if (!std::exchange(object.doomed, true)) doomed.emplace_back(object);
}

void World::RunStarts() {
  while (!starting.empty()) {
    // The batch is taken out first, since a Start may queue more components; those go into a fresh
    // list for the next round.
    for (const auto& component : std::exchange(starting, {})) {
      // The order matters: a component that is not live is dropped without being marked as
      // started, so it can be queued again.
      if (!component || !component->live || std::exchange(component->started, true)) continue;
      Errors::Guard([&] { component->Start(); });
    }
  }
}

void World::RunUpdates() { RunEach(updating, &Component::updates, &Component::Update); }

void World::RunLateUpdates() { RunEach(lateUpdating, &Component::lateUpdates, &Component::LateUpdate); }

void World::RunEach(Components& list, bool Component::*wanted, void (Component::*call)()) {
  for (std::size_t i = 0; i < list.size(); ++i) {  // The list may grow meanwhile.
    Component* component = list[i].Get();
    if (component && component->live && component->started) Errors::Guard([&] { (component->*call)(); });
  }
  // Removal waits until the loop is over, so that the indices hold. Only Enlist can bring a
  // dropped component back.
  std::erase_if(list, [&](const auto& component) { return !component || !(*component.*wanted); });
}

void World::DestroyDoomed() {
  if (doomed.empty()) return;
  // Last calls may doom further objects, hence the loop. An object that already went with its
  // parent has left an empty Ref.
  while (!doomed.empty()) {
    for (const auto& object : std::exchange(doomed, {})) {
      if (object) DestroyNow(*object);
    }
  }
  std::erase_if(awake, [](const auto& component) { return !component; });
}

void World::DestroyAll() {
  while (!roots.empty()) {
    for (Transform* root : roots) Doom(root->Object());
    DestroyDoomed();
  }
}

void World::DestroyNow(SceneObject& root) {
  // The last calls may add to the tree, so they go on until every component has had its own.
  for (bool told = true; std::exchange(told, false);) {
    for (Component* component : root.GetAllInChildren<Component>(true)) {
      // Marked before its calls, so that a component is told only once however often the tree is
      // walked.
      if (std::exchange(component->destroyed, true)) continue;
      told = true;
      component->Refresh();
      if (component->awake) Errors::Guard([&] { component->OnDestroy(); });
    }
  }

  if (root.activeInHierarchy) Redraw::Request();
  Transform::StructureChanged();
  std::erase(root.transform.Siblings(), &root.transform);
  std::vector<SceneObject*> tree;
  root.Visit(true, [&](SceneObject& object) {
    tree.push_back(&object);
    object.Expire();
    object.transform.Expire();
    for (const auto& component : object.components) component->Expire();
  });
  // Freed only after the walk, which still needs each object to reach its children.
  for (SceneObject* object : tree) objects.erase(object);
}

void World::TellFocus(bool hasFocus) {
  TellActive([&](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void World::TellPause(bool paused) {
  TellActive([&](Component& component) { component.OnApplicationPause(paused); });
}

void World::TellQuit() {
  TellActive([](Component& component) { component.OnApplicationQuit(); });
}

void World::TellActive(const std::function<void(Component&)>& tell) {
  // Goes through a copy, as a call may enlist new components and so move the list.
  for (const auto& component : Components(awake)) {
    if (component && component->Object().ActiveInHierarchy()) Errors::Guard([&] { tell(*component); });
  }
}

}  // namespace tinsel
