#include "platform/gfx/renderer.h"

#include <optional>

#include "platform/core/per_run.h"
#include "platform/core/redraw.h"
#include "platform/gfx/sorting_layers.h"
#include "platform/scene/scene_object.h"

namespace tinsel {

namespace {

/// Grows whenever a renderer comes or goes or moves in the order; it may outlast a run, since only changes matter.
std::uint64_t orderRevision = 0;

/// Every renderer, in the order in which cameras draw them.
struct DrawingOrder {
  std::vector<Renderer*> all;
  std::optional<std::pair<std::uint64_t, std::uint64_t>> madeAt;  // The revisions of renderers and of ranks.
  std::uint64_t orderings = 0;
};
PerRun<DrawingOrder> drawingOrder;

}  // namespace

Renderer::Renderer() { ++orderRevision; }

Renderer::~Renderer() { ++orderRevision; }

const std::string& Renderer::SortingLayer() const { return SortingLayers::NameOf(sortingLayer); }

void Renderer::SetSortingLayer(std::string_view name) {
  if (Redraw::Set(sortingLayer, SortingLayers::IdOf(name))) ++orderRevision;
}

void Renderer::SetSortingOrder(int order) {
  if (Redraw::Set(sortingOrder, order)) ++orderRevision;
}

std::vector<Renderer*> Renderer::InDrawingOrder(LayerMask cullingMask) {
  DrawingOrder& order = *drawingOrder;
  const auto now = std::pair(orderRevision, SortingLayers::Revision());
  if (order.madeAt != now) {
    const auto& all = Roster<Renderer>::All();
    order.all.assign(all.begin(), all.end());
    std::ranges::stable_sort(order.all, {}, [](const Renderer* renderer) {
      return std::pair(SortingLayers::RankOf(renderer->sortingLayer), renderer->sortingOrder);
    });
    order.madeAt = now;
    ++order.orderings;
  }
  std::vector<Renderer*> seen;
  for (Renderer* renderer : order.all) {
    if (renderer->IsActiveAndEnabled() && renderer->IsSeenBy(cullingMask)) seen.push_back(renderer);
  }
  return seen;
}

std::uint64_t Renderer::OrderingsOfRun() { return drawingOrder->orderings; }

bool Renderer::IsSeenBy(LayerMask cullingMask) const { return cullingMask >> Object().Layer() & 1; }

void Renderer::OnEnable() { Redraw::Request(); }

void Renderer::OnDisable() { Redraw::Request(); }

}  // namespace tinsel
