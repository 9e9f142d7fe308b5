/*
 * Builds the lists of page ids from compact tables of numbered series. IdsOf expands a series,
 * LibraryPageIds joins the library's series into one list with categories, and the category lookup
 * and the scenario pages are drawn from that list. The daily ids come from a series of their own,
 * and the popular ones are written out by hand. The lists returned by reference are built at the
 * first call and kept, so those references stay valid.
 */
#include "startup/page_ids.h"

#include <algorithm>

namespace tinsel {
namespace {

/// A run of ids: the prefix, then each number from `first` to `last`, then the suffix.
struct Series {
  const char* category;
  const char* prefix;
  // Both ends are included: equal numbers give one id, and a `last` below `first` gives none.
  int first;
  int last;
  // Follows the number, as in "velline_christmas_9_kids".
  const char* suffix = "";
};

constexpr const char* kFolio = "folio_";

// The order of the rows is the order of the library, and a category may return further down, as
// XmasPresents does. Series with the same prefix and suffix must not overlap, or an id would
// appear twice: "Ondrel_christmas_" has 5 to 8 under XmasTrees and 1 to 4 under XmasDecoration.
constexpr Series kLibrary[] = {
    {"Santa", kFolio, 41000101, 41000133},
    {"Santa", "Christmas_Santa_", 1, 6},
    {"Santa", "bChristmas_Santa_", 7, 7},
    {"Santa", "aChristmas_Reindeers_", 1, 1},
    {"Santa", "velline_christmas_", 1, 8},
    {"Santa", "velline_christmas_", 9, 14, "_kids"},
    {"XmasCards", kFolio, 41000201, 41000226},
    {"XmasCards", "Corvi_Xmas_Cards_1_", 1, 10},
    {"XmasCards", "velline_christmas_", 15, 20},
    {"XmasCards", "merryxmas", 1, 1},
    {"XmasTrees", kFolio, 41000301, 41000318},
    {"XmasTrees", "Ondrel_christmas_", 5, 8},
    {"XmasTrees", "Christmas_Christas-tree_", 1, 2},
    {"XmasTrees", "zChristmas_Christas-tree_", 3, 4},
    {"XmasPresents", kFolio, 41000401, 41000416},
    {"XmasPresents", "Ondrel_xmas_", 2, 9},
    {"XmasPresents", "Christmas_Toys-and-gifts_", 2, 2},
    {"XmasStory", kFolio, 41000501, 41000519},
    {"XmasStory", "Ondrel_xmas_1_", 1, 8},
    {"XmasDecoration", kFolio, 41000601, 41000616},
    {"XmasDecoration", "Ondrel_christmas_", 1, 4},
    {"XmasDecoration2", kFolio, 41000701, 41000709},
    {"XmasDecoration2", "Tamsel-Xmas-Deco-1-", 1, 10},
    {"XmasDoodles", kFolio, 41000801, 41000814},
    {"XmasDoodles", "xmas1-", 1, 5},
    {"XmasDoodles", "sorrel", 1, 2},
    {"XmasPresents", kFolio, 41000417, 41000417},
    {"XmasDecoration", kFolio, 41000617, 41000619},
    {"NewYear", kFolio, 41000901, 41000921},
    {"NewYear", "Tamsel_HappyNewYear_Cards_1_", 1, 10},
};

// IdsOf does not read the category, so it plays no part here. The range gives 55 ids.
constexpr Series kDaily = {"", kFolio, 41001001, 41001055};

std::vector<std::string> IdsOf(const Series& series) {
  std::vector<std::string> ids;
  // Numbers are written without padding, so "merryxmas" from 1 to 1 yields just "merryxmas1".
  for (int number = series.first; number <= series.last; ++number)
    ids.push_back(series.prefix + std::to_string(number) + series.suffix);
  return ids;
}

std::vector<LibraryPageId> WithCategories(std::initializer_list<std::string> ids) {
  std::vector<LibraryPageId> pages;
  // Every id passed in must occur in kLibrary, as the found entry is copied directly. Its category
  // comes along: "Ondrel_christmas_5" brings XmasTrees.
  for (const std::string& id : ids) pages.push_back(*std::ranges::find(LibraryPageIds(), id, &LibraryPageId::id));
  return pages;
}

}  // namespace

const std::vector<LibraryPageId>& LibraryPageIds() {
  // A static local is initialized once, even when several threads make the first call together.
  static const std::vector<LibraryPageId> pages = [] {
    std::vector<LibraryPageId> all;
    for (const Series& series : kLibrary)
      for (const std::string& id : IdsOf(series)) all.push_back({id, series.category});
    return all;
  }();
  return pages;
}

std::vector<std::string> PageIdsOfCategory(std::string_view category) {
  // An unknown category gives an empty list. For XmasPresents, "folio_41000417" comes last, after
  // "Christmas_Toys-and-gifts_2", because its row stands later in the table.
  std::vector<std::string> ids;
  for (const LibraryPageId& page : LibraryPageIds())
    if (page.category == category) ids.push_back(page.id);
  return ids;
}

const std::vector<std::string>& DailyPageIds() {
  static const std::vector<std::string> ids = IdsOf(kDaily);
  return ids;
}

const std::vector<std::string>& PopularPageIds() {
  // Each of these is also a library id, but nothing here checks that, so a change to kLibrary must
  // keep them in step.
  static const std::vector<std::string> ids = {"folio_41000102",     "Christmas_Santa_1", "Christmas_Toys-and-gifts_2",
                                               "folio_41000301",     "folio_41000601",    "folio_41000103",
                                               "folio_41000801",     "folio_41000201",    "folio_41000401",
                                               "folio_41000104",     "folio_41000501",    "folio_41000701",
                                               "Ondrel_christmas_3", "folio_41000105",    "folio_41000402",
                                               "folio_41000302",     "folio_41000802",    "folio_41000106",
                                               "folio_41000202",     "folio_41000602",    "xmas1-3",
                                               "folio_41000403",     "folio_41000107",    "folio_41000901"};
  return ids;
}

std::vector<LibraryPageId> LeadingPageIds(int scenario) {
  // Both scenarios name one page from each of the same eight categories, with no page in common;
  // XmasDecoration2 has none in either.
  if (scenario == 2)
    return WithCategories({"velline_christmas_1", "folio_41000203", "Ondrel_christmas_5", "folio_41000404",
                           "folio_41000502", "folio_41000603", "folio_41000803", "folio_41000902"});
  if (scenario == 3)
    return WithCategories({"folio_41000108", "folio_41000204", "zChristmas_Christas-tree_3", "folio_41000405",
                           "folio_41000503", "folio_41000604", "folio_41000804", "folio_41000903"});
  return {};
}

}  // namespace tinsel
