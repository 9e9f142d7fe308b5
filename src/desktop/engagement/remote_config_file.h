#pragma once

#include <optional>

#include "platform/core/bitmap.h"
#include "platform/services/remote_config_service.h"

namespace tinsel {

/// The values of a remote_config.json; nothing unless it is one JSON object. A member that is no text, flag or number
/// is left out. Never raises.
std::optional<RemoteValues> ParseRemoteConfig(ByteView file);

}  // namespace tinsel
