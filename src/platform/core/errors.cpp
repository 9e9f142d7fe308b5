/*
 * Counts faults per run and logs them.
 */
#include "platform/core/errors.h"

#include "platform/core/log.h"
#include "platform/core/per_run.h"

namespace tinsel {
namespace {

PerRun<int> count;

}  // namespace

void Errors::Report(std::string_view what) {
  ++*count;
  // Passed as an argument, so braces in `what` are not read as a format.
  Log::Error("{}", what);
}

int Errors::Count() { return *count; }

}  // namespace tinsel
