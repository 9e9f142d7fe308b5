/*
 * Answers how many areas a page has from two tables, one read from the resources and one kept in
 * the data folder. Both are loaded together, and the second is first checked against the designs
 * on disk. A design saved later is counted from its picture, entered in the table in memory and
 * written out with the whole table.
 */
#include "canvas/area_counter.h"

#include "canvas/fill/area_count.h"
#include "foundation/kellix_io.h"
#include "library/save_load.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/gfx/texture.h"
#include "platform/storage/resources.h"

namespace tinsel {
namespace {

// Whatever standard exception a reader throws ends here as a warning and an empty table, so a
// damaged file doesn't stop the other table from loading.
AreaCounts OrEmpty(auto read) {
  try {
    return read();
  } catch (const std::exception& error) {
    Log::Warning("areaCount: a table can't be read: {}", error.what());
    return {};
  }
}

AreaCounts ReadBuiltIn() {
  const auto bytes = Resources::LoadBytes(AreaCounter::RESOURCES_PATH_FOR_FILL_AREA_COUNT);
  return bytes ? KellixIO::ByteArrayToObject<AreaCounts>(*bytes) : AreaCounts{};
}

AreaCounts ReadCreated() {
  const std::string file = AreaCounter::FILE_FOR_CREATED_COUNTFILE;
  // The check adds ".bytes" itself, while the read and the write take the bare name.
  return KellixIO::Exists(file + ".bytes") ? KellixIO::ReadObjectFromBinaryFile<AreaCounts>(file, false) : AreaCounts{};
}

void Write(const AreaCounts& created) {
  KellixIO::WriteObjectToBinaryFile(AreaCounter::FILE_FOR_CREATED_COUNTFILE, created, false);
}

/// Counts each design on disk that the table lacks or holds without areas, and writes the table back if that changed
/// it. A table that was lost or damaged thus costs its counts once, and no design its progress bar.
AreaCounts WithEveryCreatedPage(AreaCounts created) {
  bool isChanged = false;
  for (const auto& [file, date] : SaveLoad::GetCreatedMandalaColoringpageFileNames()) {
    const std::string name = KellixIO::RemovePathFromFilePath(KellixIO::RemoveExtensionFromFilePath(file, true));
    // A missing name is entered as 0 here, so it takes the same path as one that was stored with
    // 0.
    int& count = created[name];
    if (count > 0) continue;
    count = AreaCounter::CountAreasForPage(name, true);
    Log::Info("areaCount - {} - {}", name, count);
    // A design that still counts 0 causes no write by itself; it is tried again the next time the
    // tables are loaded.
    isChanged |= count > 0;
  }
  if (isChanged) Write(created);
  return created;
}

struct Tables {
  AreaCounts noOfAreas = OrEmpty(ReadBuiltIn);
  // The counting runs while Tables is still being constructed, so nothing it calls may use
  // `tables`.
  AreaCounts noOfAreasCreatedPages = WithEveryCreatedPage(OrEmpty(ReadCreated));
};
PerRun<Tables> tables;

}  // namespace

void AreaCounter::Start() { Log::Info("areaCount: {} coloringpages in Areacount file", AreaCountBakedPages().size()); }

const AreaCounts& AreaCounter::AreaCountBakedPages() { return tables->noOfAreas; }

const AreaCounts& AreaCounter::AreaCountCreatedPages() { return tables->noOfAreasCreatedPages; }

int AreaCounter::GetAreaCount(const std::string& coloringPageName) {
  // The built-in table is asked first, so its number wins if a created page has the same name.
  for (const AreaCounts* table : {&AreaCountBakedPages(), &AreaCountCreatedPages()}) {
    if (const auto entry = table->find(coloringPageName); entry != table->end()) return entry->second;
  }
  return 0;
}

int AreaCounter::CountAreasForPage(const std::string& coloringName, bool isCreatedMandala) {
  const auto type = isCreatedMandala ? ColoringPageTypes::CleanCreatedMandala : ColoringPageTypes::CleanColoringPage;
  const std::string path = std::string(SaveLoad::GetOriginalFolderBasedOnColoringType(type)) + coloringName;
  if (isCreatedMandala && !KellixIO::Exists(path + KellixIO::FILE_EXTENSION_PNG)) return 0;
  const TexturePtr picture = SaveLoad::GetTextureOfOriginalColoringPage(path, false, false);
  return picture ? CountAreasOfPicture(picture->Pixels(), isCreatedMandala) : 0;
}

void AreaCounter::AddCreatedMandala(const std::string& coloringName) {
  const float startTime = Time::RealtimeSinceStartup();
  const int count = CountAreasForPage(coloringName, true);
  // Replaces an earlier count of the same name, even with 0 when no picture is found.
  tables->noOfAreasCreatedPages[coloringName] = count;
  Log::Info("areaCount - {} - {}", coloringName, count);
  Write(AreaCountCreatedPages());
  Log::Info("areaCount Created page Added in {} ", Time::RealtimeSinceStartup() - startTime);
}

}  // namespace tinsel
