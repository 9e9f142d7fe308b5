#include "foundation/permission_manager.h"

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/scene/scene_object.h"
#include "platform/services/device_plugin.h"

namespace tinsel {
namespace {

constexpr std::string_view kPermissionNames[] = {"WRITE_EXTERNAL_STORAGE"};

PerRun<Ref<PermissionManager>> instance;
PerRun<bool> isInitialized;

}  // namespace

void PermissionManager::Initialize() {
  Log::Info("Start Granting permissions");
  if (!*instance) SceneObject::Create(std::string(PERMISSION_MANAGER)).Add<PermissionManager>();
  isInitialized = true;
}

void PermissionManager::GrantPermission(AndroidPermission permission) {
  if (!*isInitialized) Initialize();
  const int number = static_cast<int>(permission);
  Log::Info("Grant permission: {}", kPermissionNames[number]);
  Service<PermissionPlugin>::Get().grantPermission(number, [](std::string_view message) {
    if (*instance) (*instance)->PermissionRequestCallbackInternal(message);
  });
}

void PermissionManager::PermissionRequestCallbackInternal(std::string_view message) {
  Log::Info("Permission Granted: {}", message);
  if (*PermissionRequestCallback) (*PermissionRequestCallback)(message == PermissionPlugin::PERMISSION_GRANTED);
}

void PermissionManager::Awake() {
  instance = this;
  Object().SetName(std::string(PERMISSION_MANAGER));
}

}  // namespace tinsel
