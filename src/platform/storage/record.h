#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

namespace tinsel {

/// One stored member of a record: its name in the file, and the field that holds it.
template <class Owner, class T>
struct Member {
  std::string_view name;
  T Owner::*field;
  bool isOptional = false;  ///< Older files may lack it; the field then keeps its initial value.
};
template <class Owner, class T, class... Flag>
Member(const char*, T Owner::*, Flag...) -> Member<Owner, T>;

inline constexpr bool kOptionalMember = true;

/// A struct that can be stored. It gives its class name as `kRecordName` (and one that older files use as
/// `kFormerRecordName`), and lists its members in stored order as a tuple from `Members()`. That one list drives the
/// binary format, the XML reader and the deep copy.
///
/// A field may be a `bool`, `int`, `float`, `std::string`, `Bytes`, `ByteGrid`, an enumeration with a `StoredName`,
/// another record, a `std::vector` of ints or records, or a `std::map<std::string, int>`. In `std::optional` it may be
/// absent; a record in `std::shared_ptr` may also be shared. An absent value leaves any field as it was made.
template <class T>
concept Record = requires {
  T::kRecordName;
  T::Members();
};

/// Calls `visit` with each `Member` of a record type, in stored order.
template <Record T, class Visitor>
void ForEachMember(Visitor visit) {
  std::apply([&](const auto&... member) { (visit(member), ...); }, T::Members());
}

/// The name under which an enumeration is stored; specialise it with a `kName`.
template <class Enum>
struct StoredName;

/// A rectangular array of bytes whose first index is x.
class ByteGrid {
 public:
  ByteGrid() = default;
  ByteGrid(int width, int height) : width(width), height(height), cells(std::size_t(width) * height) {}

  int Width() const { return width; }
  int Height() const { return height; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint8_t& At(int x, int y) { return cells[std::size_t(x) * height + y]; }
  std::uint8_t At(int x, int y) const { return cells[std::size_t(x) * height + y]; }

  bool operator==(const ByteGrid&) const = default;

 private:
  friend struct ByteGridCodec;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> cells;
};

}  // namespace tinsel
