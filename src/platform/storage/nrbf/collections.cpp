/*
 * Turns plain C++ containers into graph objects shaped like .NET collections, and back. A writer
 * adds what a collection holds before the collection itself, because the holder's values need the
 * references that the builder returns. A reader resolves references through `NrbfReader`, which
 * checks type and shape, and then copies the contents out or gives a view of them. The two list
 * codecs share `WriteList` and `ReadList`, and differ in how the array stores its items: packed
 * bytes for integers, one value each for objects.
 */
#include "platform/storage/nrbf/collections.h"

#include <algorithm>

#include <fmt/format.h>

namespace tinsel {
namespace {

constexpr char kAppLibrary[] = "Tinsel.App, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr char kPlatformLibrary[] = "Tinsel.Platform, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The format's own names for its collections.
constexpr char kSystemLibrary[] = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// The digit after the backtick counts the type parameters. `InstanceOfGeneric` compares these
// names as prefixes, so the arguments that follow them in a stored name do not matter.
constexpr char kList[] = "System.Collections.Generic.List`1";
constexpr char kDictionary[] = "System.Collections.Generic.Dictionary`2";
constexpr char kPair[] = "System.Collections.Generic.KeyValuePair`2";
constexpr char kComparer[] = "System.Collections.Generic.GenericEqualityComparer`1";

NrbfType PrimitiveType(NrbfPrimitive primitive, NrbfKind kind = NrbfKind::Primitive) {
  return {.kind = kind, .primitive = primitive};
}
NrbfType IntType() { return PrimitiveType(NrbfPrimitive::Int32); }
// Keeps the kind of the item, so a class `X` gives `X[]` of the same library. Integers cannot go
// this way, as an array of them is of the kind `PrimitiveArray`.
NrbfType ArrayOf(const NrbfType& item) { return {item.kind, item.name + "[]", item.library}; }

std::string Argument(std::string_view name, std::string_view library = kSystemLibrary) {
  return fmt::format("[{}, {}]", name, library);
}
NrbfType Generic(std::string_view name, const std::string& arguments) {
  return {NrbfKind::SystemClass, fmt::format("{}[{}]", name, arguments)};
}
std::string StringAndInt() { return Argument("System.String") + ',' + Argument("System.Int32"); }

std::shared_ptr<const NrbfClass> Layout(NrbfType type, std::vector<NrbfClass::Field> fields) {
  return std::make_shared<NrbfClass>(std::move(type), std::move(fields));
}

template <class Range>
std::int32_t LengthOf(const Range& range) {
  return static_cast<std::int32_t>(range.size());
}

NrbfValue WriteList(NrbfBuilder& out, NrbfType listType, NrbfType arrayType, NrbfArray items) {
  // Read before `items` is moved from. The array is made exactly as long as the list, so three
  // items give a `_size` and a `_version` of 3.
  const std::int32_t size = items.lengths[0];
  const auto layout =
      Layout(std::move(listType), {{"_items", std::move(arrayType)}, {"_size", IntType()}, {"_version", IntType()}});
  return out.Add(NrbfInstance{layout, {out.Add(std::move(items)), size, size}});
}

/// A list's array, and how many of its items are in use.
std::pair<const NrbfArray&, std::size_t> ReadList(NrbfReader& in, const NrbfValue& value, NrbfPrimitive primitive) {
  const NrbfInstance& list = in.InstanceOfGeneric(value, kList);
  const NrbfArray& items = in.Array(in.Get(list, "_items"), primitive);
  const auto size = in.Primitive<std::int32_t>(in.Get(list, "_size"));
  // The array may be longer than the list: with four slots and a `_size` of 3, the last slot is
  // left out, while -1 or 5 is refused.
  if (size < 0 || size > items.lengths[0]) throw FormatError("a list is longer than its array");
  return {items, size};
}

}  // namespace

NrbfType NrbfRecordClass(std::string_view name) { return {NrbfKind::Class, std::string(name), kAppLibrary}; }

NrbfType BytesCodec::Type() { return PrimitiveType(NrbfPrimitive::Byte, NrbfKind::PrimitiveArray); }

NrbfValue BytesCodec::Write(NrbfBuilder& out, const Bytes& bytes) {
  return out.Add(NrbfArray{PrimitiveType(NrbfPrimitive::Byte), {LengthOf(bytes)}, {}, bytes});
}

Bytes BytesCodec::Read(NrbfReader& in, const NrbfValue& value) { return in.Array(value, NrbfPrimitive::Byte).packed; }

NrbfType ByteGridCodec::Type() { return {NrbfKind::SystemClass, "System.Byte[,]"}; }

NrbfValue ByteGridCodec::Write(NrbfBuilder& out, const ByteGrid& grid) {
  return out.Add(NrbfArray{PrimitiveType(NrbfPrimitive::Byte), {grid.width, grid.height}, {}, grid.cells});
}

ByteGrid ByteGridCodec::Read(NrbfReader& in, const NrbfValue& value) {
  const NrbfArray& array = in.Array(value, NrbfPrimitive::Byte, 2);
  ByteGrid grid(array.lengths[0], array.lengths[1]);
  // The parser takes one byte for each cell of the two lengths, so the count fits the grid.
  grid.cells = array.packed;
  return grid;
}

NrbfType IntListCodec::Type() { return Generic(kList, Argument("System.Int32")); }

NrbfValue IntListCodec::Write(NrbfBuilder& out, const std::vector<int>& list) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(list.data());
  // The integers are copied as they lie in memory, four bytes each, so a list of three packs into
  // 12.
  return WriteList(out, Type(), PrimitiveType(NrbfPrimitive::Int32, NrbfKind::PrimitiveArray),
                   {IntType(), {LengthOf(list)}, {}, Bytes(first, first + list.size() * sizeof(int))});
}

std::vector<int> IntListCodec::Read(NrbfReader& in, const NrbfValue& value) {
  const auto [array, size] = ReadList(in, value, NrbfPrimitive::Int32);
  std::vector<int> list(size);
  // `size` is at most the array's length, for which the parser took four bytes per item, so the
  // copy stays inside `packed`.
  std::copy_n(array.packed.begin(), size * sizeof(int), reinterpret_cast<std::uint8_t*>(list.data()));
  return list;
}

NrbfType ObjectListCodec::Type(const NrbfType& itemType) {
  return Generic(kList, Argument(itemType.name, itemType.library));
}

NrbfValue ObjectListCodec::Write(NrbfBuilder& out, const NrbfType& itemType, std::vector<NrbfValue> items) {
  return WriteList(out, Type(itemType), ArrayOf(itemType), {itemType, {LengthOf(items)}, std::move(items)});
}

std::span<const NrbfValue> ObjectListCodec::Read(NrbfReader& in, const NrbfValue& value) {
  const auto [array, size] = ReadList(in, value, NrbfPrimitive::None);
  // A view into the reader's graph, which must not be used once the reader is gone.
  return std::span(array.items).first(size);
}

NrbfType DictionaryCodec::Type() { return Generic(kDictionary, StringAndInt()); }

NrbfValue DictionaryCodec::Write(NrbfBuilder& out, const std::map<std::string, int>& dictionary) {
  const NrbfType comparerType = Generic(kComparer, Argument("System.String"));
  const std::int32_t size = LengthOf(dictionary);
  std::vector<NrbfClass::Field> fields{{"Version", IntType()}, {"Comparer", comparerType}, {"HashSize", IntType()}};
  std::vector<NrbfValue> values{size, out.Add(NrbfInstance{Layout(comparerType, {})}), size};

  if (!dictionary.empty()) {  // An empty one is stored without its fourth member.
    // One layout serves all pairs, so that the formatter describes it once and names it for the
    // rest.
    const auto pair = Layout(Generic(kPair, StringAndInt()), {{"key", {NrbfKind::String}}, {"value", IntType()}});
    NrbfArray pairs{pair->type, {size}};
    for (const auto& [key, value] : dictionary) pairs.items.push_back(out.AddValue({pair, {out.Add(key), value}}));
    fields.push_back({"KeyValuePairs", ArrayOf(pair->type)});
    values.push_back(out.Add(std::move(pairs)));
  }
  return out.Add(NrbfInstance{Layout(Type(), std::move(fields)), std::move(values)});
}

std::map<std::string, int> DictionaryCodec::Read(NrbfReader& in, const NrbfValue& value) {
  std::map<std::string, int> dictionary;
  const NrbfInstance& stored = in.InstanceOfGeneric(value, kDictionary);
  // Must come before the pairs are asked for: an empty dictionary has no such member, and `Get`
  // would raise.
  if (in.Primitive<std::int32_t>(in.Get(stored, "HashSize")) == 0) return dictionary;
  for (const NrbfValue& item : in.Array(in.Get(stored, "KeyValuePairs"), NrbfPrimitive::None).items) {
    const NrbfInstance& pair = in.InstanceOfGeneric(item, kPair);
    // A key that occurs twice keeps its last number.
    dictionary[in.String(in.Get(pair, "key"))] = in.Primitive<std::int32_t>(in.Get(pair, "value"));
  }
  return dictionary;
}

NrbfType EnumCodec::Type(std::string_view name) { return {NrbfKind::Class, std::string(name), kPlatformLibrary}; }

NrbfValue EnumCodec::Write(NrbfBuilder& out, const NrbfType& type, int number) {
  // Each call makes a layout of its own, which the formatter writes out in full even for a type it
  // has met.
  return out.AddValue({Layout(type, {{"value__", IntType()}}), {number}});
}

int EnumCodec::Read(NrbfReader& in, const NrbfValue& value) {
  return in.Primitive<std::int32_t>(in.Get(in.Instance(value), "value__"));
}

}  // namespace tinsel
