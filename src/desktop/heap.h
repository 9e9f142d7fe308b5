#pragma once

namespace tinsel {

/// Sets the C library's heap up for an app whose blocks are whole pictures. Call it before the first of them is made.
void PrepareHeap();

/// Gives back to the system what the heap keeps free beyond what the next picture needs. For when the app rests.
void ReleaseSpareHeap();

}  // namespace tinsel
