#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/storage/disk.h"

namespace tinsel {

/// The whole of a file; a relative path starts at tests/.
inline Bytes FileBytes(const std::filesystem::path& file) { return Disk().Read(file); }

/// A new empty folder that goes, with all in it, when this does.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tinsel-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path = std::filesystem::canonical(pattern);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  const std::filesystem::path& Path() const { return path; }

  /// Writes a file directly, making the folders above it.
  void Put(const std::string& file, std::string_view content) const {
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream(path / file, std::ios::binary) << content;
  }
  std::string Content(const std::string& file) const { return std::string(AsText(FileBytes(path / file))); }

  /// The relative path of every file in it, at any depth.
  std::set<std::string> Files() const {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
      if (!entry.is_directory()) files.insert(entry.path().lexically_relative(path));
    }
    return files;
  }

 private:
  std::filesystem::path path;
};

}  // namespace tinsel
