#pragma once

#include <string>
#include <typeinfo>

namespace tinsel {

/// A type's name as the source spells it, without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace tinsel
