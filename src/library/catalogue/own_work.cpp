/*
 * Turns the user's saved files and created mandalas into catalogue pages and ties library pages to
 * the works made from them. File names carry the whole relation: a work's name without its save
 * stamp is the name of the page it came from. The listing functions add files newest first, while
 * the linking and lookup functions read the Saved category back in its sorted order. Names of
 * deleted mandalas are kept in one preferences string, which is consulted while mandalas are
 * listed.
 */
#include "library/catalogue/own_work.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "foundation/kellix_io.h"
#include "foundation/text_tools.h"
#include "library/coloring_page_model.h"
#include "library/saving/work_names.h"
#include "platform/storage/preferences.h"

namespace tinsel {
namespace {

using enum ColoringPageCategoryType;

constexpr char kDeletedKey[] = "DeletedColoringPages";
constexpr char kDeletedSeparator = ';';

std::string NameOfFile(std::string_view path) {
  return KellixIO::RemoveExtensionFromFilePath(KellixIO::RemovePathFromFilePath(path));
}

// A work's file may carry the `AdditiveSavedFile` ending, which is cut off so that the file is
// listed under the work's plain name. As the name is known to end with it, `rfind` gives the start
// of that ending even if the same text also occurs earlier.
std::string NameOfWork(std::string_view path) {
  std::string name = NameOfFile(path);
  if (name.ends_with(AdditiveSavedFile)) name.resize(name.rfind(AdditiveSavedFile));
  return name;
}

/// Among files of the same moment, that with the later stamp in its name comes first.
std::vector<std::pair<DateTime, std::string>> NewestFirst(const std::map<std::string, DateTime>& files) {
  std::vector<std::pair<DateTime, std::string>> sorted;
  for (const auto& [path, written] : files) sorted.emplace_back(written, path);
  // Pairs compare by time first and by path second, so the descending sort also settles equal
  // times.
  std::ranges::sort(sorted, std::greater{});
  return sorted;
}

}  // namespace

ColoringPagePtr AddSavedWork(Catalogue& catalogue, std::string_view path) {
  const std::string name = NameOfWork(path);
  // The search is limited to the Saved category, so a library page with the same name does not
  // keep the work out.
  if (catalogue.GetColoringPageByName(name, catalogue.GetCategoryByType(Saved))) return nullptr;
  return catalogue.AddColoringPageToIndex(name, Saved, {}, TypeOfWorkAt(path), false);
}

ColoringPagePtr AddCreatedMandala(Catalogue& catalogue, std::string_view path) {
  const std::string name = NameOfFile(path);
  if (catalogue.GetColoringPageByName(name, catalogue.GetCategoryByType(OwnDesign))) return nullptr;
  return catalogue.AddColoringPageToIndex(name, OwnDesign, {}, ColoringPageTypes::CleanLoadedMandala, true);
}

void AddSavedWorks(Catalogue& catalogue, const std::map<std::string, DateTime>& files) {
  // Starts with the names already in Saved, so a repeated call adds no work twice. When two files
  // of one listing reduce to the same name, the newer is met first and gives the page its type and
  // time; the older is skipped.
  std::unordered_set<std::string> listed;
  for (const ColoringPagePtr& work : catalogue.GetSortedColoringPagesOfCategory(Saved)) listed.insert(work->Name);
  for (const auto& [written, path] : NewestFirst(files)) {
    const auto [name, isNew] = listed.insert(NameOfWork(path));
    if (isNew) catalogue.AddColoringPageToIndex(*name, Saved, {}, TypeOfWorkAt(path), false)->SetReleaseTime(written);
  }
}

void AddCreatedMandalas(Catalogue& catalogue, const std::map<std::string, DateTime>& files) {
  for (const auto& [written, path] : NewestFirst(files)) {
    const std::string name = NameOfFile(path);
    if (IsColoringPageDeleted(name)) continue;
    catalogue.AddColoringPageToIndex(name, OwnDesign, {}, ColoringPageTypes::CleanLoadedMandala, false)
        ->SetReleaseTime(written);
  }
}

ColoringPagePtr PageOfWork(const Catalogue& catalogue, const ColoringPageModel& work) {
  const ColoringPagePtr page = catalogue.GetColoringPageByName(WithoutSaveStamp(work.Name));
  // The lookup is by name alone and can come upon a saved work, which is not a page to start from,
  // so that counts as not found.
  return page && !page->IsSavedDrawing() ? page : nullptr;
}

PageList WorksOfPage(const Catalogue& catalogue, const ColoringPageModel& page) {
  PageList works = catalogue.GetSortedColoringPagesOfCategory(Saved);
  std::erase_if(works, [&](const ColoringPagePtr& work) { return WithoutSaveStamp(work->Name) != page.Name; });
  return works;
}

// With `linked` false the map stays empty, so the same loop that sets links also clears them.
void LinkPagesToTheirWorks(Catalogue& catalogue, bool linked) {
  std::unordered_map<std::string, ColoringPagePtr> newestWorkOf;
  for (const ColoringPagePtr& work : linked ? catalogue.GetSortedColoringPagesOfCategory(Saved) : PageList{}) {
    // `emplace` leaves an existing entry alone, so the first work of a page in the sorted order,
    // its newest, is the one that is kept.
    newestWorkOf.emplace(WithoutSaveStamp(work->Name), work);
  }
  for (const ColoringPagePtr& page : catalogue.ColoringPagesIndex) {
    if (page->IsSavedDrawing()) continue;
    // For a page without works `operator[]` yields a null pointer, which removes an outdated link.
    const ColoringPagePtr work = newestWorkOf[page->Name];
    // `exchange` stores the new link and returns the old one. Dropping the thumbnail just on a
    // difference spares unchanged pages a reload.
    if (std::exchange(page->SavedColoringPageThumbnail, work) != work) page->SetThumbnail(nullptr);
  }
}

// The separator goes in front of each name: from an empty value, deleting "a" and then "b" stores
// ";a;b".
void AddColoringPageToDeletedItems(const std::string& name) {
  Preferences::SetChoice(kDeletedKey, Preferences::GetString(kDeletedKey) + kDeletedSeparator + name);
}

// Compares whole entries, so a deleted "rose12" does not hide "rose1".
bool IsColoringPageDeleted(const std::string& name) {
  return std::ranges::count(Split(Preferences::GetString(kDeletedKey), kDeletedSeparator), name) > 0;
}

}  // namespace tinsel
