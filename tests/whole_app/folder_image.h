#pragma once

#include <map>
#include <string>

#include "support/temporary_folder.h"

namespace tinsel {

/// The content of every file in a folder, by relative path.
using FolderImage = std::map<std::string, std::string>;

inline FolderImage ImageOf(const TemporaryFolder& folder) {
  FolderImage image;
  for (const std::string& file : folder.Files()) image[file] = folder.Content(file);
  return image;
}

/// Leaves the folder with these files and no others.
inline void Restore(const TemporaryFolder& folder, const FolderImage& image) {
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry);
  for (const auto& [file, content] : image) folder.Put(file, content);
}

/// The files whose paths begin with `prefix`.
inline FolderImage Below(const FolderImage& image, const std::string& prefix) {
  FolderImage part = image;
  std::erase_if(part, [&](const auto& file) { return !file.first.starts_with(prefix); });
  return part;
}

}  // namespace tinsel
