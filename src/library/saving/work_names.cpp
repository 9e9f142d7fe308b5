#include "library/saving/work_names.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "foundation/text_tools.h"
#include "library/coloring_page_model.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"

namespace tinsel {
namespace {

using enum ColoringPageTypes;

constexpr char kStampPattern[] = "yy_MM_dd_HH_mm_ss";
/// With "#" for a digit: a stamp with the "_" before it, a stamp, and the shorter stamp of older builds.
constexpr std::string_view kStampShapes[]{"_##_##_##_##_##_##", "##_##_##_##_##_##", "##_##_##_##_##"};
constexpr double kMandalaNumbers = 1e9;
/// The seconds by which a new work's stamp may move on, from the moment of its first save, to find a free name.
constexpr int kMostStampTries = 600;
constexpr std::string_view kBlankSheetStem = "coloring_";
constexpr std::string_view kMandalaStem = "mandala_";
/// The most bytes that a file's name may have on the disks that the app runs on.
constexpr std::size_t kLongestFileName = 255;
/// The longest ending that a file of a work has: that of a picture set aside as damaged under a number. The
/// thumbnail's in the cache is shorter.
constexpr std::string_view kLongestEnding = "_share.raw.damaged99";
static_assert(kLongestEnding.size() > std::string_view("_thumb_saved.raw").size());
/// What a work's files add to the name of its design.
constexpr std::size_t kRoomForAWork = std::string_view(kStampPattern).size() + kLongestEnding.size();

bool FitsShape(std::string_view text, std::string_view shape) {
  return text.size() == shape.size() && std::ranges::equal(text, shape, [](char letter, char mark) {
           return mark == '#' ? letter >= '0' && letter <= '9' : letter == mark;
         });
}

bool IsNumber(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

ColoringPageTypes TypeOnceSaved(ColoringPageTypes type) {
  switch (type) {
    case CleanColoringPage:
      return LoadedColoringPage;
    case CleanClearPage:
      return LoadedClearPage;
    case CleanMysteryPage:
      return LoadedMysteryPage;
    case CleanCreatedMandala:
    case CleanLoadedMandala:
      return ColoredLoadedMandala;
    case None:
    case LoadedColoringPage:
    case LoadedClearPage:
    case LoadedMysteryPage:
    case ColoredLoadedMandala:
      return type;
  }
  throw std::out_of_range("ColoringPageType");
}

std::string RandomMandalaName() {
  return std::string(kMandalaStem) + std::to_string(std::lround(Random::Value() * kMandalaNumbers));
}

std::string NameBeforeStamp(const ColoringPageModel& page) {
  if (page.ColoringPageType == CleanClearPage) return std::string(kBlankSheetStem);
  return page.ColoringPageType == CleanCreatedMandala ? RandomMandalaName() : page.Name;
}

}  // namespace

std::string FolderOf(ColoringPageTypes type) {
  switch (type) {
    case CleanClearPage:
    case LoadedClearPage:
      return std::string(SubDirectoryBlank) + '/';
    case LoadedMysteryPage:
      return std::string(SubDirectoryMystery) + '/';
    case CleanCreatedMandala:
    case CleanLoadedMandala:
      return std::string(SubDirectoryCreatedMandalaClean) + '/';
    case ColoredLoadedMandala:
      return std::string(SubDirectoryCreatedMandalaColored) + '/';
    default:
      return "";
  }
}

std::string PathOf(const ColoringPageModel& page) { return FolderOf(page.ColoringPageType) + page.Name; }

ColoringPageTypes TypeOfWorkAt(std::string_view path) {
  if (Contains(path, SubDirectoryMystery)) return LoadedMysteryPage;
  if (Contains(path, SubDirectoryBlank)) return LoadedClearPage;
  if (Contains(path, SubDirectoryCreatedMandalaColored) || Contains(path, SubDirectoryCreatedMandalaClean)) {
    return ColoredLoadedMandala;
  }
  return LoadedColoringPage;
}

std::string CacheFileOf(std::string_view name) {
  return std::string(SubDirectoryCache) + '/' + std::string(name.substr(name.rfind('/') + 1)) + ".raw";
}

std::string WithoutSaveStamp(std::string_view name) {
  const auto fits = [](char letter, char shape) {
    return shape == '#' ? letter >= '0' && letter <= '9' : letter == shape;
  };
  for (const std::string_view shape : kStampShapes) {
    if (!std::ranges::search(name, shape, fits).empty()) return std::string(name.substr(0, name.size() - shape.size()));
  }
  return std::string(name);
}

bool IsWorkName(std::string_view name, ColoringPageTypes type, const NameTest& isPage) {
  // The stamps of this build and of older ones, without the "_" that may stand before them.
  for (const std::string_view stamp : {kStampShapes[1], kStampShapes[2]}) {
    if (name.size() <= stamp.size() || !FitsShape(name.substr(name.size() - stamp.size()), stamp)) continue;
    const std::string_view stem = name.substr(0, name.size() - stamp.size());
    switch (type) {
      case LoadedClearPage:
        return stem == kBlankSheetStem;
      case ColoredLoadedMandala:
        return IsDesignName(stem);
      default:
        return isPage(std::string(stem));
    }
  }
  return false;
}

bool IsDesignName(std::string_view name) {
  return name.starts_with(kMandalaStem) && IsNumber(name.substr(kMandalaStem.size())) &&
         name.size() + kRoomForAWork <= kLongestFileName;
}

std::string NewMandalaName(const NameTest& isTaken) {
  for (int tries = 0; tries < kMostStampTries; ++tries) {
    if (std::string name = RandomMandalaName(); !isTaken(name)) return name;
  }
  throw std::runtime_error("no free name for a new design can be told now");
}

void SetSavingAndPageTypeSettings(ColoringPageModel& page, const NameTest& isTaken) {
  const ColoringPageTypes savedType = TypeOnceSaved(page.ColoringPageType);
  if (savedType == page.ColoringPageType) return;

  const std::string stem = NameBeforeStamp(page);
  DateTime stamp = Time::Now();
  const auto name = [&] { return stem + FormatDateTime(stamp, kStampPattern); };
  for (int tries = 1; isTaken(name()); ++tries) {
    // So many names that can't be told free mean a disk that fails: better no save than one over another work.
    if (tries == kMostStampTries) throw std::runtime_error("no free name for a new work can be told now");
    stamp += std::chrono::seconds{1};
  }
  page.Name = name();
  page.ColoringPageType = savedType;
}

}  // namespace tinsel
