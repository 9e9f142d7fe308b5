#pragma once

#include <gmock/gmock.h>

#include "engagement/analytics_handler.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "support/device_test.h"
#include "support/fake_services.h"

namespace tinsel {

/// For managers outside the app's scene: the headless device, a configuration folder and a noting analytics service.
class ManagerTest : public DeviceTest {
 protected:
  explicit ManagerTest(EngineOptions options = {}) : DeviceTest(std::move(options)) {
    Resources::SetFolders(Resources::DefaultFolder(), config.Path());
  }

  template <class T>
  static T& Add() {
    return SceneObject::Create("Manager").Add<T>();
  }

  /// Brings analytics up, and forgets the events of its start.
  void StartAnalytics() {
    Add<AnalyticsHandler>();
    Step();
    analytics.Take();
  }

  void PauseFor(double seconds) {
    engine.SetPaused(true);
    clock.Advance(seconds);
    engine.SetPaused(false);
  }

  TemporaryFolder config;
  FakeAnalytics& analytics = ProvideFake<AnalyticsService, FakeAnalytics>();
};

}  // namespace tinsel
