/*
 * Deals items into rows of one height and places them as segments along a horizontal strip. Items
 * are added first, a divider closes a segment, and a final update places what is still waiting and
 * sizes the content. Each row keeps the sum of its item widths, and a dirty flag marks segments
 * that await layout. A segment starts where the earlier ones end, so layout must run from left to
 * right.
 */
#include "foundation/vantors_scroll_rect_grid_fitter.h"

#include "foundation/vantors_device_info.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/scroll_view.h"
#include "startup/app_settings.h"

namespace tinsel {

void VantorsScrollRectGridFitter::Initialise() {
  // The first segment doubles as the mark of a finished set-up. Without this check, each added
  // item could take another row off NumberOfRows.
  if (!contentSegments.empty()) return;
  if (VantorsDeviceInfo::Diagonal() < OneRowLessWhenScreenDiagonalInchSmallerThan) --NumberOfRows;
  NumberOfRows = std::max(1, NumberOfRows);
  StartSegment();

  if (!Object().Get<ScrollView>()) {
    Log::Error("{} does not contains a scrollrect component! Add a scrollrect component.", Object().Name());
  }
  // The size read next is only current once the pending layout has been carried out.
  Layout::ForceLayout(Object());
  const Vec2 size = GetTransform().Size();
  // With 3 rows, a height of 660, borders of 20 and 20 and an item padding of 10, the padding is
  // 60 and each row gets 200.
  const float padding = BorderPaddingBottom + BorderPaddingTop + ItemPaddingTopBottom * (NumberOfRows - 1);
  contentItemHeight = (size.y - padding) / NumberOfRows;

  if (!AppSettings::IsRunningAsBeta()) return;
  Log::Info("VantorsGrid stamp Rows: {}", NumberOfRows);
  Log::Info("VantorsGrid stamp ScrollRect size: ({:.1f}, {:.1f})", size.x, size.y);
  Log::Info("VantorsGrid stamp ContentItem Height: {}", contentItemHeight);
}

void VantorsScrollRectGridFitter::StartSegment() {
  contentSegments.push_back({.ContentRows = std::vector<Row>(NumberOfRows)});
  // At -1 the next item goes to row 0, the bottom one.
  lastRowItemAdded = -1;
}

void VantorsScrollRectGridFitter::AddItem(SceneObject& item, Vec2 size) {
  Initialise();
  // At a row height of 200, an item of 300 by 100 becomes 600 wide. One without a height becomes a
  // square, which avoids a division by zero.
  const float width = size.y > 0 ? size.x / size.y * contentItemHeight : contentItemHeight;
  Transform& transform = item.GetTransform();
  transform.SetParent(&*ContentContainer, false);
  transform.SetAnchors({0, 0}, {0, 0});
  transform.SetSize({width, contentItemHeight});

  ContentSegment& segment = contentSegments.back();
  lastRowItemAdded = (lastRowItemAdded + 1) % std::ssize(segment.ContentRows);
  Row& row = segment.ContentRows[lastRowItemAdded];
  row.ContentItems.push_back({transform, width});
  row.ContentWidth += width;
  segment.IsDirty = true;
}

bool VantorsScrollRectGridFitter::AddSegmentDivider(std::string_view dividerName) {
  if (dividerName != SegmentDividerName) return false;
  Initialise();
  // Closing the segment fixes its width, which the next one needs for its start. The new segment
  // begins dirty, so UpdateScrollRect still finds work and sets the content's width.
  LayOutSegment(contentSegments.size() - 1);
  StartSegment();
  return true;
}

float VantorsScrollRectGridFitter::WidthBefore(std::size_t index) const {
  float width = 0;
  for (std::size_t i = 0; i < index; ++i) width += contentSegments[i].SegmentWidth + SegmentDividerWidth;
  return width;
}

void VantorsScrollRectGridFitter::LayOutSegment(std::size_t index) {
  ContentSegment& segment = contentSegments[index];
  // The signed size matters: an empty row yields -1, where an unsigned count would wrap to a huge
  // number.
  const auto gapsIn = [](const Row& row) { return std::ssize(row.ContentItems) - 1; };
  float widest = 0;
  for (const Row& row : segment.ContentRows) {
    widest = std::max(widest, row.ContentWidth + ItemPaddingLeftRight * gapsIn(row));
  }

  Vec2 rowStart{BorderPaddingLeft + WidthBefore(index), BorderPaddingBottom};
  for (const Row& row : segment.ContentRows) {
    // If the widest row is 520, a row of three items that total 400 gets two gaps of 60. A lone
    // item has no gap to divide by and stays at the left.
    const float gap = gapsIn(row) > 0 ? (widest - row.ContentWidth) / gapsIn(row) : 0;
    float x = 0;
    for (const auto& [transform, width] : row.ContentItems) {
      // The anchors lie in the lower left corner, and adding size times pivot turns the item's own
      // lower left corner into its pivot position. An item whose transform is gone still takes up
      // its width.
      if (transform) transform->SetAnchoredPosition(rowStart + Vec2{x, 0} + transform->Size() * transform->Pivot());
      x += width + gap;
    }
    // A lone item in the first row may be narrower than one above it, which the next segment must still clear.
    if (&row == &segment.ContentRows.front()) segment.SegmentWidth = std::max(x, widest);
    rowStart.y += contentItemHeight + ItemPaddingTopBottom;
  }
  segment.IsDirty = false;
}

void VantorsScrollRectGridFitter::UpdateScrollRect() {
  const auto dirty = std::ranges::find(contentSegments, true, &ContentSegment::IsDirty);
  if (dirty == contentSegments.end()) return;
  // All segments after the first dirty one are placed again too, because a changed width shifts
  // their start.
  for (std::size_t i = dirty - contentSegments.begin(); i < contentSegments.size(); ++i) LayOutSegment(i);
  // WidthBefore counts a divider after each segment, the last included, so one is taken off.
  const float width = WidthBefore(contentSegments.size()) + BorderPaddingRight - SegmentDividerWidth;
  ContentContainer->SetSize({width, ContentContainer->Size().y});
}

void VantorsScrollRectGridFitter::SetActive(bool activated) { Object().SetActive(activated); }

}  // namespace tinsel
