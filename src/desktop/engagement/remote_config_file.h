#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/services/remote_config_service.h"

namespace tinsel {

/// The values of a remote_config.json; nothing unless it is one JSON object. A member that is no text, flag or number
/// is left out, and added to `leftOut` if that is given, with what it holds, such as "null" or "a list". Never raises.
std::optional<RemoteValues> ParseRemoteConfig(ByteView file,
                                              std::vector<std::pair<std::string, std::string>>* leftOut = nullptr);

}  // namespace tinsel
