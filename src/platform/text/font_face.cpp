#include "platform/text/font_face.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>
#include <freetype/freetype.h>

#include "platform/core/per_run.h"
#include "platform/storage/resources.h"

namespace tinsel {
namespace {

class FaceLibrary {
 public:
  FaceLibrary() {
    if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType does not start");
  }
  FaceLibrary(const FaceLibrary&) = delete;
  ~FaceLibrary() { FT_Done_FreeType(library); }  // Closes the faces too.

  FT_Face Get(Font font) {
    FT_Face& face = faces[font];
    if (!face) face = Open(font);
    return face;
  }

 private:
  /// A font of the configuration that does not open gives way to the shipped one, so that the words still show.
  FT_Face Open(Font font) {
    // Read whole within its bound, rather than opened by FreeType: a font of the configuration could be of any size.
    auto file = Resources::LoadBytes(fmt::format("Fonts/{}", font.File()),
                                     [&](ByteView bytes) { FT_Done_Face(OpenFace(bytes)); });
    if (!file) throw std::runtime_error(fmt::format("The font {} can't be opened", font.File()));
    return OpenFace(files[font] = *std::move(file));
  }

  /// Raises for bytes that are no font.
  FT_Face OpenFace(ByteView bytes) {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face)) {
      throw std::runtime_error("it is no font");
    }
    if (FT_Set_Char_Size(face, 0, kFaceUnitsPerEm, 72, 72)) {
      FT_Done_Face(face);
      throw std::runtime_error("it cannot be set to its size");
    }
    return face;
  }

  std::map<Font, Bytes> files;  // As long as their faces, which end with the library.
  FT_Library library = nullptr;
  std::map<Font, FT_Face> faces;
};

PerRun<FaceLibrary> faceLibrary;

}  // namespace

FT_Face FaceOf(Font font) { return faceLibrary->Get(font); }

}  // namespace tinsel
