#pragma once

#include <map>
#include <string>

#include "library/catalogue/catalogue.h"
#include "platform/core/date_time.h"

// Pages that come out over time: one daily page for each day of use, and batches some days after the installation.

namespace tinsel {

/// Adds the daily pages, each with the day on which it came out, if it has.
void CreateDataListOfDailyPages(Catalogue& catalogue);

/// The daily pages in the order of their table.
PageList DailyPagesOf(const Catalogue& catalogue);
bool IsTodaysPageOut(const PageList& dailyPages);
/// Releases the last page that is still to come, for good, and answers it; null when all are out.
ColoringPagePtr ReleaseNextDailyPage(const PageList& dailyPages);

struct PageBatches {
  std::map<std::string, int> batchOfPage;
  std::map<int, int> daysUntilBatch;

  static PageBatches OfThisEdition();

  /// `kMinDateTime` for a page that is in no batch, and for every page unless at least two are in one.
  DateTime GetColoringPageBatchReleaseDate(const std::string& id, DateTime installed) const;
  bool IsColoringPageInBatchNew(const std::string& id, float daysSinceFirstStart) const;
  void SetReleaseTimes(const PageList& pages, DateTime installed) const;
};

}  // namespace tinsel
