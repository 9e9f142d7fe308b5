#pragma once

#include <map>
#include <string>
#include <string_view>

#include "library/catalogue/catalogue.h"
#include "platform/core/date_time.h"

// What the user has made, as pages of the catalogue: saved works, which stand in for the pages that they were made
// from, and created mandalas.

namespace tinsel {

/// Each of these adds the file at a path of the data folder, or answers null when it is listed already.
ColoringPagePtr AddSavedWork(Catalogue& catalogue, std::string_view path);
ColoringPagePtr AddCreatedMandala(Catalogue& catalogue, std::string_view path);

/// The same for whole listings, with the time at which each file was written. Deleted mandalas are left out.
void AddSavedWorks(Catalogue& catalogue, const std::map<std::string, DateTime>& files);
void AddCreatedMandalas(Catalogue& catalogue, const std::map<std::string, DateTime>& files);

/// Null for a blank sheet, and when the page is no longer in the library.
ColoringPagePtr PageOfWork(const Catalogue& catalogue, const ColoringPageModel& work);
/// Newest first.
PageList WorksOfPage(const Catalogue& catalogue, const ColoringPageModel& page);

/// Links every page to its newest work, or unless `linked` to none. A page whose link changes loses its thumbnail.
void LinkPagesToTheirWorks(Catalogue& catalogue, bool linked);

/// A deleted mandala keeps its file, which the works made from it need, and is only never listed again.
void AddColoringPageToDeletedItems(const std::string& name);
bool IsColoringPageDeleted(const std::string& name);

}  // namespace tinsel
