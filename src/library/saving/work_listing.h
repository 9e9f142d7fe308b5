#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date_time.h"

// The folders of saved work and what is in them. A folder that can't be read counts as empty.

namespace tinsel {

void CreateWorkFolders();

/// Every work that has a fill layer or a composite, by the path that its composite has or would have, with the time
/// of its last save. No two have the same name.
std::map<std::string, DateTime> ListWorks();
/// Every work that has a record or a composite but no fill layer, by its folder and name.
std::vector<std::string> ListWorksWithoutFillLayer();
/// The folder and name of the work whose composite has that path.
std::string WorkPathOfComposite(std::string_view composite);
std::map<std::string, DateTime> ListCreatedMandalas();

/// In any folder, since the gallery and the cache know a work by its name alone.
bool IsWorkNameTaken(const std::string& name);
bool IsMandalaNameTaken(const std::string& name);

/// Deletes the files of the cache that fit a pattern.
void ClearCache(std::string_view pattern);

}  // namespace tinsel
