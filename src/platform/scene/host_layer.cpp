/*
 * Keeps the host's callback for the run and asks it anew on every query, taking an empty one as
 * nothing up.
 */
#include "platform/scene/host_layer.h"

#include "platform/core/per_run.h"

namespace tinsel {
namespace {

PerRun<std::function<bool()>> probe;

}  // namespace

void HostLayer::SetProbe(std::function<bool()> isUp) { *probe = std::move(isUp); }

bool HostLayer::IsUp() { return *probe && (*probe)(); }

}  // namespace tinsel
