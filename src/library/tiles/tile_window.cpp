/*
 * Keeps a list of pages and gives tiles only to the stretch of it near the view. Edits to the list
 * reset `checkedAt`, so that the next `LateUpdate` works the stretch out anew, and `Show` then
 * moves tiles from pages that left it to pages that entered. `listed` must hold the same pages as
 * `pages`.
 */
#include "library/tiles/tile_window.h"

#include <algorithm>
#include <cmath>

#include "library/coloring_page_model.h"
#include "library/thumbnails/thumbnail_loader.h"
#include "library/tiles/coloring_page_thumbnail.h"
#include "platform/core/redraw.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/layout_groups.h"
#include "platform/ui/scroll_view.h"

namespace tinsel {
namespace {

/// Above and below the view, in view lengths: enough for the tiles of a fling's next frames to be there, pictures and
/// all.
constexpr float kReach = 0.6f;

}  // namespace

void TileWindow::AddAtTop(const PageList& added) {
  PageList front;
  for (const ColoringPagePtr& page : added) {
    // The insertion fails for a page already in the grid and for one that comes twice in `added`.
    if (listed.insert(page.get()).second) front.push_back(page);
  }
  if (front.empty()) return;
  pages.insert(pages.begin(), front.begin(), front.end());
  checkedAt = 0;
}

void TileWindow::MoveToTop(const ColoringPageModel& page) {
  const auto found = std::ranges::find(pages, &page, &ColoringPagePtr::get);
  if (found == pages.end()) return;
  // Of A B C D, moving C leaves C A B D.
  std::rotate(pages.begin(), found, found + 1);
  checkedAt = 0;
}

void TileWindow::Remove(const ColoringPageModel& page) {
  if (!listed.erase(&page)) return;
  // Runs while the list still holds the page, which is handed on to the loader here.
  Release(page);
  std::erase_if(pages, [&](const ColoringPagePtr& listedPage) { return listedPage.get() == &page; });
  checkedAt = 0;
}

TileWindow* TileWindow::Of(const Transform& tile) {
  return tile.Parent() ? tile.Parent()->Object().Get<TileWindow>() : nullptr;
}

// With a pitch of 200, three cells per line, a view 1000 long and 900 scrolled, the lines run from
// floor(300 / 200) = 1 to ceil(2500 / 200) = 13, so the pages from 3 up to but not including 39.
std::pair<std::size_t, std::size_t> TileWindow::Wanted() const {
  const auto& grid = *Object().Get<GridLayout>();
  const float pitch = grid.LinePitch();
  const int perLine = grid.CellsPerLine();
  if (!view || pitch < 1 || perLine < 1) return {0, 0};

  const float scale = GetTransform().LossyScale().y;
  const Rect seen = view->GetTransform().WorldRect(), all = GetTransform().WorldRect();
  const float length = seen.height / scale;
  // How far the top of the first line lies above the top of the view.
  const float scrolled = (all.Max().y - seen.Max().y) / scale - grid.padding.top;
  const float firstLine = std::floor((scrolled - kReach * length) / pitch);
  const float endLine = std::ceil((scrolled + (1 + kReach) * length) / pitch);
  const auto page = [&](float line) {
    // Both ends are cut to the list, so `Show` can index it unchecked, even when scrolled beyond
    // either end.
    return std::min(pages.size(), static_cast<std::size_t>(std::max(0.f, line)) * perLine);
  };
  return {page(firstLine), page(endLine)};
}

void TileWindow::Release(const ColoringPageModel& page) {
  const auto found = shown.find(&page);
  if (found == shown.end()) return;
  if (SceneObject* tile = found->second.Get()) {
    tile->Get<ColoringPageThumbnail>()->Vacate();
    tile->SetActive(false);
    spare.emplace_back(tile);
  }
  ThumbnailLoader::Instance()->Forget(page);
  shown.erase(found);
}

void TileWindow::Show(std::size_t first, std::size_t end) {
  std::unordered_set<const ColoringPageModel*> wanted;
  for (std::size_t i = first; i < end; ++i) wanted.insert(pages[i].get());
  std::erase_if(shown, [](const auto& tile) { return !tile.second; });  // Destroyed with its page.
  // Walks a copy, since `Release` erases from `shown`. It goes before the loop below so that the
  // freed tiles can be used there.
  for (const auto& [page, tile] : std::unordered_map(shown)) {
    if (!wanted.contains(page)) Release(*page);
  }
  std::erase_if(spare, [](const Ref<SceneObject>& tile) { return !tile; });

  int place = 0;
  for (std::size_t i = first; i < end; ++i) {
    const ColoringPagePtr& page = pages[i];
    Ref<SceneObject>& tile = shown[page.get()];
    if (!tile) {
      if (spare.empty()) {
        tile = newTile(GetTransform()).Object();
      } else {
        tile = std::move(spare.back());
        spare.pop_back();
      }
      tile->Get<ColoringPageThumbnail>()->Initialize(page, false);
      page->AddLinkedUIInstance(*tile);
    }
    // Reused tiles keep their old place among the siblings, so each is put in page order.
    tile->GetTransform().SetSiblingIndex(place++);
  }

  auto& grid = *Object().Get<GridLayout>();
  // Of 100 pages with tiles for 3 to 38, 3 cells count as before and 61 as after, which keeps the
  // total at 100.
  const int before = static_cast<int>(first), after = static_cast<int>(pages.size() - end);
  if (grid.cellsBefore != before || grid.cellsAfter != after) {
    grid.cellsBefore = before;
    grid.cellsAfter = after;
    Layout::Invalidate();
  }
}

void TileWindow::LateUpdate() {
  // What is on the screen can only have moved when it has to be drawn again.
  if (checkedAt == Redraw::Revision()) return;
  Layout::ForceLayout();
  const auto [first, end] = Wanted();
  Show(first, end);
  // Places the tiles just changed before the revision is noted, so that this pass doesn't set off
  // another.
  Layout::ForceLayout();
  // Until the grid has its size, it is asked again in every frame.
  isFilled = first < end || pages.empty();
  if (isFilled) checkedAt = Redraw::Revision();
}

}  // namespace tinsel
