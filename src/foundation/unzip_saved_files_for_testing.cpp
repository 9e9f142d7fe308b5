/*
 * Writes a bundled archive to the data folder and unpacks it there.
 */
#include "foundation/unzip_saved_files_for_testing.h"

#include "foundation/kellix_io.h"
#include "platform/storage/resources.h"

namespace tinsel {

void UnzipSavedFilesForTesting::UnzipSavedFiles() {
  constexpr char kArchive[] = "savedfiles.zip";
  auto archive = Resources::LoadBytes("savedfiles");
  if (!archive) throw std::runtime_error("there is no resource \"savedfiles\"");
  // Unpacking depends on a successful write, because UnzipFile reads the archive by name.
  if (KellixIO::WriteBytes(kArchive, std::move(*archive))) KellixIO::UnzipFile(kArchive, "");
}

}  // namespace tinsel
