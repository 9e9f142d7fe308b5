#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/component.h"
#include "scenes/node.h"

namespace tinsel {

/// Something that the host lays over the whole app. Until it closes, it takes every touch and the back key.
class HostSheet : public Component {
 public:
  /// An empty sheet, whose object covers the screen. `closed` is called once.
  static HostSheet& Open(std::string_view name, Color backdrop, std::function<void()> closed = {});
  static bool IsAnyOpen();

  void Close();

 private:
  std::function<void()> closed;
};

}  // namespace tinsel
