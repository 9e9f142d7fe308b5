/*
 * Keeps named builders and remembers which root transforms each one made, so that unloading
 * destroys just those. LoadAsync posts the same Load to the main thread.
 */
#include "platform/scene/scenes.h"

#include <map>

#include "platform/core/main_thread.h"
#include "platform/core/per_run.h"
#include "platform/scene/world.h"

namespace tinsel {
namespace {

struct Scene {
  std::function<void()> build;
  std::vector<Ref<Transform>> roots;
  bool loaded = false;
};

PerRun<std::map<std::string, Scene>> scenes;

}  // namespace

void Scenes::Register(const std::string& name, std::function<void()> build) {
  (*scenes)[name].build = std::move(build);
}

void Scenes::Load(const std::string& name) {
  Scene& scene = scenes->at(name);
  // Set before building, so that a builder which loads its own scene returns here instead of
  // recursing.
  if (std::exchange(scene.loaded, true)) return;
  World::Get().Build([&] {
    const auto& roots = World::Get().Roots();
    const auto earlier = std::ssize(roots);
    scene.build();
    // New roots are appended: with 3 before and 5 after, those at 3 and 4 are the scene's.
    scene.roots.assign(roots.begin() + earlier, roots.end());
  });
}

void Scenes::LoadAsync(const std::string& name) {
  MainThread::Post([name] { Load(name); });
}

bool Scenes::IsLoaded(const std::string& name) { return scenes->contains(name) && scenes->at(name).loaded; }

void Scenes::Unload(const std::string& name) {
  Scene& scene = scenes->at(name);
  scene.loaded = false;
  for (const auto& root : std::exchange(scene.roots, {})) {
    // The root may have been destroyed in the meantime.
    if (root) Destroy(root->Object());
  }
}

}  // namespace tinsel
