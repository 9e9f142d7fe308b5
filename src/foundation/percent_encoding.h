#pragma once

#include <string>
#include <string_view>

namespace tinsel {

/// `text` as a part of a link, to which it cannot add parameters: every byte is escaped but ASCII letters, digits,
/// "-._~" and those in `alsoKept`.
std::string PercentEncoded(std::string_view text, std::string_view alsoKept = {});

}  // namespace tinsel
