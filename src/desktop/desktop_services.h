#pragma once

namespace tinsel {

struct AppOptions;

/// Reads the configuration, then opens the data folder and provides the desktop's side of every service for this run.
/// A malformed configuration file throws before the data folder is touched.
void StartServices(const AppOptions& options);

/// Lets the services do their timed work; called every frame, and now and then while the app is paused.
void PollServices();

}  // namespace tinsel
