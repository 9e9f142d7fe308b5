/*
 * Wraps drawing functions as pictures to be rendered later: nothing is painted here, as a Picture
 * only stores a closure that sets up a Paper and runs its page on it. Pages keep to 1000 units
 * whatever the size in pixels.
 */
#include "artwork/pages/pages.h"

#include <stdexcept>

#include "artwork/kit/paper.h"
#include "startup/page_ids.h"

namespace tinsel::art {
namespace {

constexpr int kPagePixels = 1024;
constexpr double kPageUnits = 1000;

void AddCategory(Pictures& pictures, const std::string& kind, const std::vector<std::string>& ids, const Pages& pages) {
  // Ids and pages are paired by position, so one page too few would put later drawings under the
  // wrong ids.
  if (pages.size() != ids.size()) throw std::logic_error(kind + " does not have one page for each id");
  for (size_t i = 0; i < ids.size(); ++i) {
    // The closure holds its own copy of the page, because the list it came from is gone when the
    // picture is drawn.
    const auto draw = [page = pages[i]](cairo_t* cr) {
      Paper paper(cr, {kPagePixels / kPageUnits, Paper::Mode::LineArt});
      page(Pen(paper));
      paper.InkInSpecks();
    };
    pictures.push_back({"ColoringPages/1024/" + ids[i], kind, kPagePixels, kPagePixels, Output::LineArt, draw});
  }
}

}  // namespace

void AddColouringPages(Pictures& pictures) {
  const std::pair<std::string, Pages> library[] = {
      {"Santa", SantaPages()},
      {"XmasCards", CardPages()},
      {"XmasStory", StoryPages()},

      {"XmasTrees", TreePages()},
      {"XmasPresents", PresentPages()},
      {"XmasDecoration", DecorationPages()},
      {"XmasDecoration2", HomelyPages()},
      {"XmasDoodles", DoodlePages()},
      {"NewYear", NewYearPages()},
  };
  for (const auto& [category, pages] : library) AddCategory(pictures, category, PageIdsOfCategory(category), pages);
  AddCategory(pictures, "Daily", DailyPageIds(), DailyPages());
}

Picture ColouredPage(std::string path, std::string kind, int size, Page page) {
  const auto draw = [=](cairo_t* cr) {
    Paper paper(cr, {size / kPageUnits, Paper::Mode::Coloured});
    page(Pen(paper));
  };
  return {std::move(path), std::move(kind), size, size, Output::Colour, draw};
}

}  // namespace tinsel::art
