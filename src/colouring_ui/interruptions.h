#pragma once

#include <functional>

namespace tinsel {

class Component;

/// For panels that give way: calls `close` whenever the user touches the canvas, undoes, takes the eraser or opens a
/// popup, for as long as `owner` lives.
void OnInterruption(const Component& owner, const std::function<void()>& close);

}  // namespace tinsel
