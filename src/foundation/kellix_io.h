#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/raw_texture.h"
#include "platform/core/date_time.h"
#include "platform/gfx/fwd.h"
#include "platform/gfx/sampling.h"
#include "platform/storage/file_batch.h"
#include "platform/storage/nrbf/serializer.h"

namespace tinsel {

class Image;

/// The app's gateway to its files. Paths are relative to the data folder and can't lead out of it. A file is always
/// replaced whole, and whatever looks at one first waits for earlier background writes of it. Unless it says that it
/// raises, an operation logs a warning when it fails and answers false or nothing. Main thread only.
class KellixIO {
 public:
  using RawTexture = tinsel::RawTexture;
  /// `Any` is whichever exists, in the order RAW, JPG, PNG.
  enum class ImageEncoding { Any, PNG, JPG, RAW, Unknown };
  enum class SearchOption { TopDirectoryOnly, AllDirectories };

  static constexpr char FILE_EXTENSION_PNG[] = ".png";
  static constexpr char FILE_EXTENSION_JPG[] = ".jpg";
  static constexpr char FILE_EXTENSION_RAW[] = ".raw";

  // Paths

  static std::string AppRootDevicePath();
  /// Without white space at either end, and without any "/" at the end.
  static std::string StripAndTrimDirectory(std::string_view path);
  /// The parts that are given, each stripped and trimmed, joined by "/".
  using PathPart = std::optional<std::string_view>;
  static std::string GetCombinedPath(PathPart first, PathPart second = {}, PathPart third = {}, PathPart fourth = {},
                                     PathPart fifth = {});
  /// Cuts at the last "."; unless forced, only when at most three characters follow it.
  static std::string RemoveExtensionFromFilePath(std::string_view filePath, bool force = false);
  static std::string RemovePathFromFilePath(std::string_view filePath);

  // Files and folders

  static bool Exists(std::string_view filePath);
  static bool DirectoryExists(std::string_view path);
  static bool CreateDirectory(std::string_view path);
  /// True also when there was no file.
  static bool Delete(std::string_view path);
  /// Deletes the files directly in a folder that fit a pattern of "*" and "?", in one batch. A folder that can't be
  /// looked at or listed now keeps all, with a line in the log. Raises when the deletion fails.
  static void DeleteFiles(std::string_view path, std::string_view selection);
  /// The names of the files directly in a folder; all of them for an empty pattern.
  static std::optional<std::vector<std::string>> GetFileList(std::string_view folderPath,
                                                             std::string_view searchPattern = {});
  /// Full paths. Raises.
  static std::vector<std::string> GetFilesList(std::string_view folderPath, std::string_view searchPattern,
                                               SearchOption searchOption);
  /// Local time; `kMinDateTime` on failure.
  static DateTime GetLastWriteTime(std::string_view path);
  /// Fails when the target exists.
  static bool Rename(std::string_view pathFrom, std::string_view pathTo);

  static std::optional<Bytes> ReadBytes(std::string_view path);
  static std::optional<std::string> ReadText(std::string_view path);
  static bool WriteBytes(std::string_view path, Bytes content);
  static bool WriteText(std::string_view path, std::string_view content);
  static bool SecureWriteBytes(std::string_view path, Bytes content) { return WriteBytes(path, std::move(content)); }
  static bool SecureWriteText(std::string_view path, std::string_view content) { return WriteText(path, content); }
  static bool CreateEmptyFile(std::string_view path);
  /// Empties the file and writes it in place: not for anything that must survive a crash.
  static std::unique_ptr<std::ostream> CreateFileStream(std::string_view path);
  /// Nothing for a missing file. Raises when it can't be opened.
  static std::unique_ptr<std::istream> ReadFileStream(std::string_view path);
  /// Unpacks nothing of an archive that is damaged or has an entry that leads out of the folder.
  static bool UnzipFile(std::string_view zipArchive, std::string_view toPath);

  // Background writes. The operations that take a batch only add to it, so that files which belong together succeed
  // or fail together; their encoding and compressing happens on the writer's thread.

  /// Hands a batch to the writer. A failure is logged before `done` hears of it.
  static void Submit(FileBatch batch, WriteCallback done = {});

  // Pictures. Unless they are about ".raw" files only, these replace the extension of the path themselves.

  static bool ExistsImage(std::string_view filePath, ImageEncoding imageEncoding = ImageEncoding::Any);
  /// RAW, JPG or Unknown.
  static ImageEncoding ExistsPreferredImage(std::string_view filePath);
  static std::optional<std::string> GetValidatedExistingImageFileName(std::string_view filePath,
                                                                      ImageEncoding imageEncoding = ImageEncoding::Any);
  /// A ".raw" file that was read and found damaged is always deleted, any other only on request.
  static std::optional<Bitmap> ImportImage(std::string_view filePath, ImageEncoding imageEncoding,
                                           bool deleteCorrupted = false);
  /// `ImportImage` as a texture, which has the format of the file.
  static TexturePtr ImportImageToTexture(std::string_view filePath, ImageEncoding imageEncoding,
                                         FilterMode filterMode = FilterMode::Bilinear, bool deleteCorrupted = false);
  /// Shows a ".raw" file in `imageHolder` and exports it.
  static void ConvertRawToImageFormat(std::string_view filePathRaw, std::string_view filePathExport,
                                      ImageEncoding imageEncoding, Image& imageHolder);
  static SpritePtr GetImageFromResources(std::string_view imagePath);
  /// Writes a PNG, or a JPG for `JPG` and `Any`; false for the other encodings.
  static bool ExportTextureToImageFormat(Bitmap picture, std::string_view filePath, ImageEncoding imageEncoding,
                                         int quality = 100);
  static bool ExportTextureToImageFormat(FileBatch& batch, Bitmap picture, std::string_view filePath,
                                         ImageEncoding imageEncoding, int quality = 100);
  /// Encodes a picture that others share, and must leave as it is until the batch is written.
  static bool ExportTextureToImageFormat(FileBatch& batch, std::shared_ptr<const Bitmap> picture,
                                         std::string_view filePath, ImageEncoding imageEncoding, int quality = 100);

  /// These return at once. Move the picture in to save a copy.
  static void SaveTextureBinary(Bitmap picture, std::string_view filePath, bool compression = true,
                                int compressionLevel = 1);
  static void SaveTextureBinary(FileBatch& batch, Bitmap picture, std::string_view filePath, int compressionLevel);
  static void SaveTextureBinary(FileBatch& batch, std::shared_ptr<const Bitmap> picture, std::string_view filePath,
                                int compressionLevel);
  static void SaveBinaryRawTexture(RawTexture rawTexture, std::string_view filePath, bool compression = true,
                                   int compressionLevel = 1);
  /// Nothing, silently, for a missing file. A file that merely could not be read is never deleted.
  static std::optional<RawTexture> GetBinaryTexture(std::string_view filePath, bool deleteCorrupted = false);
  /// The file as it is stored.
  static std::optional<Bytes> ReadTextureBinary(std::string_view filePath);

  // Object files: `filePath` + ".zip" (compressed) or ".bytes". An object is stored as it is at the call.

  template <class T>
  static void WriteObjectToBinaryFile(std::string_view filePath, const T& objectToWrite, bool zipFile = true,
                                      bool append = false) {
    FileBatch batch;
    WriteObjectToBinaryFile(batch, filePath, objectToWrite, zipFile, append);
    Submit(std::move(batch));
  }
  template <class T>
  static void WriteObjectToBinaryFile(FileBatch& batch, std::string_view filePath, const T& objectToWrite,
                                      bool zipFile = true, bool append = false) {
    AddObjectFile(batch, filePath, Serialize(objectToWrite), zipFile, append);
  }
  /// Raises `FormatError` for a damaged file, and another error for one that is missing or can't be read.
  template <class T>
  static T ReadObjectFromBinaryFile(std::string_view filePath, bool isFileZipped = true) {
    return Deserialize<T>(ReadObjectFile(filePath, isFileZipped));
  }
  /// The object in the bytes of such a file. Raises `FormatError`.
  template <class T>
  static T ObjectFromFileBytes(ByteView fileBytes, bool isFileZipped = true) {
    return Deserialize<T>(UnpackObjectFile(fileBytes, isFileZipped));
  }
  template <class T>
  static Bytes ObjectToByteArray(const T& obj) {
    return Serialize(obj);
  }
  /// Raises `FormatError`.
  template <class T>
  static T ByteArrayToObject(ByteView arrBytes) {
    return Deserialize<T>(arrBytes);
  }
  /// Writes the bits eight to a byte, lowest first, compressed. Raises.
  static void SavBitArray(const std::vector<bool>& bits, std::string_view filePath);

 private:
  static std::string FullPath(std::string_view path);
  /// Applies a batch on this thread and logs its failure.
  static bool WriteNow(FileBatch batch);
  static void AddObjectFile(FileBatch& batch, std::string_view filePath, Bytes stream, bool zipFile, bool append);
  static Bytes ReadObjectFile(std::string_view filePath, bool isFileZipped);
  static Bytes UnpackObjectFile(ByteView fileBytes, bool isFileZipped);
};

}  // namespace tinsel
