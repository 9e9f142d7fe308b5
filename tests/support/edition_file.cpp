/*
 * Patches the shipped edition in memory and leaves its file alone.
 */
#include "support/edition_file.h"

#include <nlohmann/json.hpp>

#include "platform/storage/resources.h"
#include "support/temporary_folder.h"

namespace tinsel {

std::string EditionWith(std::string_view json) {
  auto edition = nlohmann::json::parse(FileBytes(Resources::DefaultFolder() / "edition.json"));
  // A null in `json` removes that member; nested objects are merged, arrays replaced.
  edition.merge_patch(nlohmann::json::parse(json));
  return edition.dump();
}

}  // namespace tinsel
