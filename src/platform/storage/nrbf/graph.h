#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/storage/bytes.h"

// An MS-NRBF stream as inert data: what it says, before anything is made of it. Numbers are those of the format.

namespace tinsel {

enum class NrbfRecordType : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  Array = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  FewNulls = 13,
  ManyNulls = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

enum class NrbfArrayShape : std::uint8_t { Single = 0, Jagged = 1, Rectangular = 2 };

/// The primitives that records have; a stream with any other is refused.
enum class NrbfPrimitive : std::uint8_t { None = 0, Boolean = 1, Byte = 2, Int32 = 8, Single = 11 };

enum class NrbfKind : std::uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

/// The declared type of a member or of an array's items.
struct NrbfType {
  NrbfKind kind = NrbfKind::Object;
  std::string name;     ///< Of a class.
  std::string library;  ///< Of a class that is no system class. Written, and ignored on reading.
  NrbfPrimitive primitive = NrbfPrimitive::None;
};

struct NrbfClass {
  struct Field {
    std::string name;
    NrbfType type;
  };

  NrbfType type;
  std::vector<Field> fields;
};

/// Names an object of the graph. Objects with a negative id are values, stored inside their holder.
struct NrbfReference {
  std::int32_t id = 0;
};

/// Null, a primitive or an object.
using NrbfValue = std::variant<std::monostate, bool, std::uint8_t, std::int32_t, float, NrbfReference>;

struct NrbfInstance {
  std::shared_ptr<const NrbfClass> layout;
  std::vector<NrbfValue> values;  ///< One for each field.
};

struct NrbfArray {
  NrbfType itemType;
  std::vector<std::int32_t> lengths;  ///< One for each dimension; the last index changes fastest.
  std::vector<NrbfValue> items;       ///< Unless they are primitives.
  Bytes packed;                       ///< Primitive items, as they are stored.
};

using NrbfObject = std::variant<std::string, NrbfInstance, NrbfArray>;

struct NrbfGraph {
  NrbfReference root;
  std::map<std::int32_t, NrbfObject> objects;
};

/// Reads the first stream in `bytes`. Time, memory and depth are bounded whatever it claims. Raises `FormatError`.
NrbfGraph ParseNrbf(ByteView bytes);

Bytes FormatNrbf(const NrbfGraph& graph);

}  // namespace tinsel
