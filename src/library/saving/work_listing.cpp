#include "library/saving/work_listing.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "foundation/kellix_io.h"
#include "library/saving/page_pictures.h"
#include "library/saving/work_files.h"
#include "library/saving/work_names.h"
#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/storage/data_folder.h"

namespace tinsel {
namespace {

using enum ColoringPageTypes;

constexpr ColoringPageTypes kSavedTypes[]{LoadedClearPage, ColoredLoadedMandala, LoadedColoringPage, LoadedMysteryPage};

/// The files that were told of in the log.
PerRun<std::set<std::string>> refusedFiles;

/// Once in a run. Such a file is the user's all the same: a copy that a file manager made, say.
void NoteRefused(const std::string& path, std::string_view as) {
  if (!refusedFiles->insert(path).second) return;
  Log::Notice("Load: {:?} is left alone and not listed as {}, since no save gives that name", path, as);
}

/// The pictures that were found of one work; a path is empty where there is none.
struct FoundWork {
  std::string fillLayer;
  std::string composite;
  std::string record;
};

/// A folder that can't be listed now hides its works for this run, and a line says so; its files stay as they are.
std::vector<std::string> FilesIn(const std::string& folder, std::string_view pattern) {
  try {
    return DataFolder::List(folder.empty() ? "/" : folder, pattern);
  } catch (const std::system_error& error) {
    if (error.code() != std::errc::no_such_file_or_directory) {
      Log::Notice("Load: the folder {:?} can't be listed now, so what is in it is not shown in this run: {}", folder,
                  error.what());
    }
  } catch (const std::exception& error) {
    Log::Notice("Load: the folder {:?} can't be listed now: {}", folder, error.what());
  }
  return {};
}

std::string UsualCompositeOf(const std::string& path) {
  return path + AdditiveSavedFile + KellixIO::FILE_EXTENSION_RAW;
}

/// Remembers what it found, since works of the same page are many.
class PageTest {
 public:
  bool operator()(const std::string& id) {
    const auto [known, isNew] = answers.try_emplace(id, false);
    if (isNew) known->second = IsPagePicture(id);
    return known->second;
  }

 private:
  std::unordered_map<std::string, bool> answers;
};

/// The files of the works in the folder of `type`, by the name of the work. Any other file is left alone.
std::map<std::string, FoundWork> FindFilesOfWorks(ColoringPageTypes type) {
  const std::string folder = FolderOf(type);
  std::map<std::string, FoundWork> found;
  const NameTest isAnyPage = [](const std::string& id) { return !id.empty(); };
  for (const std::string& file : FilesIn(folder, "*")) {
    // The gallery would look for a file with the name of another folder in it there.
    if (TypeOfWorkAt(folder + file) != type) continue;
    const auto note = [&](std::span<const std::string_view> endings, std::string FoundWork::*picture) {
      for (const std::string_view ending : endings) {
        if (!file.ends_with(ending)) continue;
        std::string name = file.substr(0, file.size() - ending.size());
        if (IsWorkName(name, type, isAnyPage)) {
          found[std::move(name)].*picture = folder + file;
        } else if (type == ColoredLoadedMandala) {
          // Made by an older build of a design whose name it would not take now.
          NoteRefused(folder + file, "a work");
        }
      }
    };
    note(WorkFiles::kFillLayers, &FoundWork::fillLayer);
    note(WorkFiles::kComposites, &FoundWork::composite);
    if (file.ends_with(WorkFiles::kRecord)) {
      std::string name = file.substr(0, file.size() - std::string_view(WorkFiles::kRecord).size());
      if (IsWorkName(name, type, isAnyPage)) found[std::move(name)].record = folder + file;
    }
  }
  return found;
}

/// A work of a page that has left the library has the name of a work all the same, and its fill layer tells that it
/// is one: only a save writes that.
std::map<std::string, FoundWork> FindWorks(ColoringPageTypes type, PageTest& isPage) {
  std::map<std::string, FoundWork> found = FindFilesOfWorks(type);
  const NameTest isKnownPage = [&](const std::string& id) { return isPage(id); };
  std::erase_if(found, [&](const auto& work) {
    return work.second.fillLayer.empty() &&
           (work.second.composite.empty() || !IsWorkName(work.first, type, isKnownPage));
  });
  return found;
}

}  // namespace

void CreateWorkFolders() {
  for (const std::string folder : {SubDirectoryBlank, SubDirectoryMystery, SubDirectoryCreatedMandalaClean,
                                   SubDirectoryCreatedMandalaColored, SubDirectoryCache}) {
    try {
      DataFolder::ClearTheWay(folder, std::filesystem::file_type::directory);
    } catch (const std::system_error& error) {
      Log::Warning("Load: cannot set aside what is in the place of the folder {}: {}", folder, error.what());
    }
    KellixIO::CreateDirectory(folder);
  }
}

std::map<std::string, DateTime> ListWorks() {
  std::map<std::string, FoundWork> byName;
  PageTest isPage;
  for (const ColoringPageTypes type : kSavedTypes) {
    for (auto& [name, work] : FindWorks(type, isPage)) {
      // A stray picture must not hide the work whose name it bears.
      FoundWork& listed = byName[name];
      if (listed.fillLayer.empty()) listed = std::move(work);
    }
  }

  std::map<std::string, DateTime> works;
  for (const auto& [path, savedAt] : WorkFiles::Unwritten()) {
    byName.erase(KellixIO::RemovePathFromFilePath(path));
    works[UsualCompositeOf(path)] = savedAt;
  }
  for (const auto& [name, work] : byName) {
    if (work.composite.empty()) {
      const std::string path = work.fillLayer.substr(0, work.fillLayer.rfind(kFillLayerSuffix));
      works[UsualCompositeOf(path)] = KellixIO::GetLastWriteTime(work.fillLayer);
    } else {
      works[work.composite] = KellixIO::GetLastWriteTime(work.composite);
    }
  }
  return works;
}

std::vector<std::string> ListWorksWithoutFillLayer() {
  std::vector<std::string> works;
  for (const ColoringPageTypes type : kSavedTypes) {
    for (const auto& [name, work] : FindFilesOfWorks(type)) {
      if (work.fillLayer.empty()) works.push_back(FolderOf(type) + name);
    }
  }
  return works;
}

std::string WorkPathOfComposite(std::string_view composite) {
  std::string path = KellixIO::RemoveExtensionFromFilePath(composite);
  if (path.ends_with(AdditiveSavedFile)) path.resize(path.size() - std::string_view(AdditiveSavedFile).size());
  return path;
}

std::map<std::string, DateTime> ListCreatedMandalas() {
  const std::string folder = FolderOf(CleanLoadedMandala);
  std::map<std::string, DateTime> mandalas;
  for (const std::string& file : FilesIn(folder, "?*.png")) {
    const std::string path = folder + file;
    if (IsDesignName(file.substr(0, file.size() - std::string_view(KellixIO::FILE_EXTENSION_PNG).size()))) {
      mandalas[path] = KellixIO::GetLastWriteTime(path);
    } else {
      // Its works could not be listed, or not even saved.
      NoteRefused(path, "a design");
    }
  }
  return mandalas;
}

bool IsWorkNameTaken(const std::string& name) {
  return std::ranges::any_of(kSavedTypes, [&](auto type) { return WorkFiles::IsNameTaken(FolderOf(type) + name); });
}

bool IsMandalaNameTaken(const std::string& name) {
  // A design that can't be looked at now may be there.
  return DataFolder::KindOf(FolderOf(CleanLoadedMandala) + name + KellixIO::FILE_EXTENSION_PNG) !=
         std::filesystem::file_type::not_found;
}

void ClearCache(std::string_view pattern) {
  for (const std::string& file : FilesIn(SubDirectoryCache, pattern)) {
    KellixIO::Delete(KellixIO::GetCombinedPath(SubDirectoryCache, file));
  }
}

}  // namespace tinsel
