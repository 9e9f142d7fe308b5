#pragma once

namespace tinsel {

/// Sets the C library's heap up for an app whose blocks are whole pictures. Call it before the first of them is made.
void PrepareHeap();

}  // namespace tinsel
