#pragma once

#include <string>
#include <vector>

#include "artwork/kit/pen.h"
#include "artwork/picture.h"

namespace tinsel::art {

/// A colouring page: a drawing on a sheet of 1000 x 1000 units, with the origin at the top left.
using Page = Motif;
/// The pages of a category, in the order of its ids.
using Pages = std::vector<Page>;

Pages SantaPages();
Pages TreePages();
Pages PresentPages();
Pages DecorationPages();
Pages HomelyPages();
Pages DoodlePages();
Pages NewYearPages();
Pages CardPages();
Pages StoryPages();
Pages DailyPages();

/// Every library page and daily page.
void AddColouringPages(Pictures& pictures);

/// The coloured pages that the index screen shows.
void AddIndexPictures(Pictures& pictures);

/// A page in its colours, `size` pixels square.
Picture ColouredPage(std::string path, std::string kind, int size, Page page);

}  // namespace tinsel::art
