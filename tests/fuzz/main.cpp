/*
 * Passes each libFuzzer input to the target that TINSEL_FUZZ_TARGET names.
 */
#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tinsel::fuzz::TINSEL_FUZZ_TARGET({data, size});
  return 0;
}
