#pragma once

#include <string>
#include <string_view>

namespace tinsel {

/// The shipped edition.json with the members of a JSON object merged in.
std::string EditionWith(std::string_view json);

}  // namespace tinsel
