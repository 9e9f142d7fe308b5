#include "platform/gfx/renderer.h"

#include "platform/core/redraw.h"
#include "platform/gfx/sorting_layers.h"
#include "platform/scene/scene_object.h"

namespace tinsel {

const std::string& Renderer::SortingLayer() const { return SortingLayers::NameOf(sortingLayer); }

void Renderer::SetSortingLayer(std::string_view name) { Redraw::Set(sortingLayer, SortingLayers::IdOf(name)); }

void Renderer::SetSortingOrder(int order) { Redraw::Set(sortingOrder, order); }

std::vector<Renderer*> Renderer::InDrawingOrder(LayerMask cullingMask) {
  std::vector<Renderer*> seen;
  for (Renderer* renderer : Roster<Renderer>::All()) {
    if (renderer->IsActiveAndEnabled() && renderer->IsSeenBy(cullingMask)) seen.push_back(renderer);
  }
  std::ranges::stable_sort(seen, {}, [](const Renderer* renderer) {
    return std::pair(SortingLayers::RankOf(renderer->sortingLayer), renderer->sortingOrder);
  });
  return seen;
}

bool Renderer::IsSeenBy(LayerMask cullingMask) const { return cullingMask >> Object().Layer() & 1; }

void Renderer::OnEnable() { Redraw::Request(); }

void Renderer::OnDisable() { Redraw::Request(); }

}  // namespace tinsel
