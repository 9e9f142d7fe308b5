/*
 * Demangles a type's name through the C++ ABI and cuts its leading scopes.
 */
#include "platform/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace tinsel {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Looking only before the first `<` spares template arguments: `a::B<c::D>` becomes `B<c::D>`.
  const auto lastScope = name.rfind("::", name.find('<'));
  return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace tinsel
