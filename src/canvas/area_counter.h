#pragma once

#include <string>

#include "canvas/area_counts.h"
#include "platform/scene/component.h"

namespace tinsel {

/// Knows how many areas each page has: library pages from a table that the build makes, created mandalas from one that
/// it keeps in the data folder.
class AreaCounter : public Component {
 public:
  static constexpr char RESOURCES_PATH_FOR_FILL_AREA_COUNT[] = "ColoringPages/AreaCount";
  static constexpr char FILE_FOR_CREATED_COUNTFILE[] = "AreacountCreatedPages";

  /// A table that is missing or can't be read is empty. The created one is completed by counting the designs on disk
  /// that it lacks.
  static const AreaCounts& AreaCountBakedPages();
  static const AreaCounts& AreaCountCreatedPages();
  /// From either table; 0 for an unknown page.
  static int GetAreaCount(const std::string& coloringPageName);

  /// Counts the page's picture now; 0 when there is none.
  static int CountAreasForPage(const std::string& coloringName, bool isCreatedMandala);
  /// Counts a mandala whose picture has been saved, and stores the number.
  static void AddCreatedMandala(const std::string& coloringName);

 protected:
  void Start() override;
};

}  // namespace tinsel
