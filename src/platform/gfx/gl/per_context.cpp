/*
 * Numbers the OpenGL contexts as they begin; zero means none has.
 */
#include "platform/gfx/gl/per_context.h"

namespace tinsel {
namespace {

unsigned current = 0;

}  // namespace

void GlContexts::Began() { ++current; }

unsigned GlContexts::Current() { return current; }

}  // namespace tinsel
