#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/fwd.h"
#include "platform/gfx/roster.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace tinsel {

/// Something that cameras draw while it is active and enabled: by sorting layer, then by order, then the oldest first.
class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  const std::string& SortingLayer() const;
  void SetSortingLayer(std::string_view name);
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order);

  /// Those that a camera with this mask draws, in the order in which it does.
  static std::vector<Renderer*> InDrawingOrder(LayerMask cullingMask);
  /// How often that order has been worked out in this run: only after a renderer came or went or moved in it.
  static std::uint64_t OrderingsOfRun();
  bool SortsWith(const Renderer& other) const {
    return sortingLayer == other.sortingLayer && sortingOrder == other.sortingOrder;
  }

  /// Must leave the scene as it is.
  virtual void Draw(Batch& batch) = 0;

  /// Whether a camera with this mask has anything to draw here; by default, whether it shows the object's layer.
  virtual bool IsSeenBy(LayerMask cullingMask) const;

  /// How many times `Draw` draws what it draws, in different places.
  virtual std::size_t DrawCount() const { return 1; }

  /// A number that changes with everything that `Draw` depends on but the place of the parent, or 0 for none. It lets a
  /// camera keep the picture of a crowd of such renderers from frame to frame.
  virtual std::uint64_t Fingerprint() const { return 0; }

 protected:
  /// An override calls these.
  void OnEnable() override;
  void OnDisable() override;

 private:
  Roster<Renderer> roster{this};
  int sortingLayer = 0;
  int sortingOrder = 0;
};

}  // namespace tinsel
