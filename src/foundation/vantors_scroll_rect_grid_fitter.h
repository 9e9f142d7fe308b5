#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace tinsel {

/// On a horizontal scroll view: deals items of any proportions to rows of equal height, from the bottom row up, in
/// segments that follow each other from left to right. Within a segment the gaps widen so that the rows end flush.
class VantorsScrollRectGridFitter : public Component {
 public:
  int NumberOfRows = 1;
  float OneRowLessWhenScreenDiagonalInchSmallerThan = 0;
  Ref<Transform> ContentContainer;
  float BorderPaddingTop = 0, BorderPaddingBottom = 0, BorderPaddingLeft = 0, BorderPaddingRight = 0;
  float ItemPaddingLeftRight = 0, ItemPaddingTopBottom = 0;
  std::string SegmentDividerName;
  float SegmentDividerWidth = 0;

  /// Takes the item into the content; only the proportions of `size` matter.
  void AddItem(SceneObject& item, Vec2 size);
  /// Starts a new segment if that is the divider's name, and answers whether it is.
  bool AddSegmentDivider(std::string_view dividerName);
  /// Lays out what changed and sets the content's width.
  void UpdateScrollRect();
  void SetActive(bool activated);

 protected:
  void Awake() override { Initialise(); }

 private:
  struct ContentItem {
    Ref<Transform> transform;
    float ItemWidth = 0;
  };
  struct Row {
    std::vector<ContentItem> ContentItems;
    float ContentWidth = 0;
  };
  struct ContentSegment {
    std::vector<Row> ContentRows;
    float SegmentWidth = 0;
    bool IsDirty = true;
  };

  void Initialise();
  void StartSegment();
  void LayOutSegment(std::size_t index);
  /// Where a segment starts, or would start, after the left border.
  float WidthBefore(std::size_t index) const;

  std::vector<ContentSegment> contentSegments;
  float contentItemHeight = 0;
  int lastRowItemAdded = -1;
};

}  // namespace tinsel
