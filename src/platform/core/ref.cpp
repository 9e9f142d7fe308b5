/*
 * Raises the `std::logic_error` for an empty reference, with the pointer type's readable name.
 */
#include "platform/core/ref.h"

#include <stdexcept>

#include "platform/core/type_name.h"

namespace tinsel {

void ThrowEmptyRef(const std::type_info& pointerType) {
  throw std::logic_error("An empty reference was used: " + TypeName(pointerType));
}

}  // namespace tinsel
