#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/geometry.h"
#include "platform/storage/bytes.h"

namespace tinsel {

/// The read-only files that ship with the app. A path has "/" between its folders and may leave out the extension of
/// a picture, a font, or a .json, .bytes or .txt file. A path that would leave the resource folder names nothing.
/// Main thread only.
class Resources {
 public:
  /// Sets this run's resource folder, and a folder whose files replace the shipped ones of the same name.
  static void SetFolders(std::filesystem::path shipped, std::filesystem::path replacements = {});
  /// Where the build or the installation put the resources, seen from the running program. Used until `SetFolders`.
  static std::filesystem::path DefaultFolder();

  static bool Exists(std::string_view path);
  /// The file behind a path, for libraries that open files themselves.
  static std::optional<std::filesystem::path> Locate(std::string_view path);

  /// Nothing for a missing resource; nothing and a warning for one that can't be read or decoded, such as a pipe, a
  /// device or a folder in the place of a file, which are not passed over for a file of a later folder.
  static std::optional<Bytes> LoadBytes(std::string_view path);
  /// As above, for a file that only opening it tells from a malformed one: `opens` raises for one that does not open.
  /// Such a file of the configuration gives way to the shipped one, and a line in the log says so.
  static std::optional<Bytes> LoadBytes(std::string_view path, const std::function<void(ByteView)>& opens);
  static std::optional<std::string> LoadText(std::string_view path);
  /// A picture from the configuration may have as many pixels as 4096 x 4096, and an advert (under "adverts/") as
  /// 2048 x 4096; a shipped one is held only to the size of any picture.
  static std::optional<Bitmap> LoadBitmap(std::string_view path);
  /// Without decoding it.
  static std::optional<Vec2i> SizeOfPng(std::string_view path);

  enum class Depth { FolderOnly, WithSubfolders };
  /// The paths ("folder/name", without extension) of the resources in a folder, in name order.
  static std::vector<std::string> List(std::string_view folder, Depth depth = Depth::FolderOnly);
  /// The paths ("folder/name.extension") of the files in a folder, in name order.
  static std::vector<std::string> ListFiles(std::string_view folder);
};

}  // namespace tinsel
