/*
 * Reads an MS-NRBF stream into a graph in one forward pass, without following any reference.
 * `Parse` checks the header and then hands each record to `ReadObject`; that reads the contents,
 * whose members and items may be objects in place and lead back to `ReadObject` one level deeper.
 * Every read goes through `Take`, which holds it to the bytes that are left. One budget of values
 * and a depth limit bound what the stream can ask for. Layouts are kept by the id of the object
 * that described them, for later objects that name it.
 */
#include <bit>
#include <cstring>

#include "platform/storage/nrbf/graph.h"

namespace tinsel {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they are stored.");

// A real drawing has a few thousand values, and nests two deep.
constexpr std::size_t kMaxValues = 500'000;
constexpr int kMaxDepth = 16;
// With a third dimension the product in `ReadItems` could overflow 64 bits.
constexpr int kMaxRank = 2;

class Parser {
 public:
  explicit Parser(ByteView bytes) : rest(bytes) {}

  NrbfGraph Parse() && {
    if (Read<NrbfRecordType>() != NrbfRecordType::Header) throw FormatError("not a binary record stream");
    graph.root.id = Read<std::int32_t>();
    Read<std::int32_t>();  // The id of the headers, which only remote calls have.
    const auto major = Read<std::int32_t>(), minor = Read<std::int32_t>();
    if (major != 1 || minor != 0) throw FormatError("unknown version of the record stream");

    // Whatever follows the end mark is not looked at.
    for (auto type = NextRecordType(); type != NrbfRecordType::End; type = NextRecordType()) ReadObject(type, 0);
    return std::move(graph);
  }

 private:
  ByteView Take(std::size_t count) {
    if (count > rest.size()) throw FormatError("the record stream ends too soon");
    const ByteView taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
  }

  template <class T>
  T Read() {
    T value;
    // Copied rather than cast, since the bytes may lie at any alignment.
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  std::int32_t ReadCount() {
    const auto count = Read<std::int32_t>();
    if (count < 0) throw FormatError("a length is negative");
    return count;
  }

  std::string ReadString() {
    std::uint64_t length = 0;
    // At most five bytes of seven bits, lowest first: 0xAC 0x02 gives 44 + 2 * 128 = 300. `Take`
    // refuses a length beyond the bytes left before a text is made.
    for (int shift = 0; shift < 35; shift += 7) {
      const auto part = Read<std::uint8_t>();
      length |= std::uint64_t{part & 0x7Fu} << shift;
      if (part < 0x80) return std::string(AsText(Take(length)));
    }
    throw FormatError("the length of a text does not end");
  }

  /// Called before anything is made whose size the stream dictates.
  void Spend(std::size_t values) {
    if (values > valuesLeft) throw FormatError("the record stream holds too many values");
    valuesLeft -= values;
  }

  // Library records may stand before any other record. They are consumed and dropped, since
  // reading ignores where a class comes from.
  NrbfRecordType NextRecordType() {
    for (;;) {
      const auto type = Read<NrbfRecordType>();
      if (type != NrbfRecordType::Library) return type;
      Read<std::int32_t>();
      ReadString();
    }
  }

  static std::size_t SizeOf(NrbfPrimitive primitive) {
    if (primitive == NrbfPrimitive::Boolean || primitive == NrbfPrimitive::Byte) return 1;
    if (primitive == NrbfPrimitive::Int32 || primitive == NrbfPrimitive::Single) return 4;
    throw FormatError("unknown primitive type");
  }

  NrbfValue ReadPrimitive(NrbfPrimitive primitive) {
    // Read as a byte, because a `bool` may only hold 0 or 1 and the stream can have any value
    // here.
    if (primitive == NrbfPrimitive::Boolean) return Read<std::uint8_t>() != 0;
    if (primitive == NrbfPrimitive::Byte) return Read<std::uint8_t>();
    if (primitive == NrbfPrimitive::Int32) return Read<std::int32_t>();
    if (primitive == NrbfPrimitive::Single) return Read<float>();
    throw FormatError("unknown primitive type");
  }

  NrbfType ReadType(NrbfKind kind) {
    // The kind is a raw byte from the stream until this check.
    if (kind > NrbfKind::PrimitiveArray) throw FormatError("unknown kind of type");
    NrbfType type{kind};
    if (kind == NrbfKind::Primitive || kind == NrbfKind::PrimitiveArray) type.primitive = Read<NrbfPrimitive>();
    if (kind == NrbfKind::SystemClass || kind == NrbfKind::Class) type.name = ReadString();
    if (kind == NrbfKind::Class) Read<std::int32_t>();  // Its library.
    return type;
  }

  NrbfValue ReadValue(NrbfRecordType type, int depth) {
    switch (type) {
      case NrbfRecordType::Null:
        return std::monostate{};
      case NrbfRecordType::Reference:
        return NrbfReference{Read<std::int32_t>()};
      case NrbfRecordType::TypedPrimitive:
        return ReadPrimitive(Read<NrbfPrimitive>());
      default:
        return ReadObject(type, depth + 1);
    }
  }

  NrbfReference ReadObject(NrbfRecordType type, int depth) {
    if (depth > kMaxDepth) throw FormatError("records are nested too deeply");
    Spend(1);
    const auto id = Read<std::int32_t>();
    // The contents come first, so objects inside this one are in the graph before it, and one that
    // took the same id is caught here.
    if (!graph.objects.emplace(id, ReadContent(type, id, depth)).second) throw FormatError("two objects share an id");
    return {id};
  }

  NrbfObject ReadContent(NrbfRecordType type, std::int32_t id, int depth) {
    switch (type) {
      case NrbfRecordType::String:
        return ReadString();
      case NrbfRecordType::SystemClassWithMembersAndTypes:
        // The layout is stored before the values are read, so an object nested in them can already
        // refer to it.
        return ReadInstance(layouts[id] = ReadLayout(NrbfKind::SystemClass), depth);
      case NrbfRecordType::ClassWithMembersAndTypes:
        return ReadInstance(layouts[id] = ReadLayout(NrbfKind::Class), depth);
      case NrbfRecordType::ClassWithId: {
        const auto known = layouts.find(Read<std::int32_t>());
        if (known == layouts.end()) throw FormatError("an object is of a class that was not described");
        return ReadInstance(known->second, depth);
      }
      case NrbfRecordType::Array:
        return ReadItems(ReadArrayHeader(), depth);
      case NrbfRecordType::PrimitiveArray: {
        // The length precedes the type in the stream, so it has to be read in a statement of its
        // own.
        const auto length = ReadCount();
        return ReadItems({ReadType(NrbfKind::Primitive), {length}}, depth);
      }
      case NrbfRecordType::ObjectArray:
        return ReadItems({{NrbfKind::Object}, {ReadCount()}}, depth);
      case NrbfRecordType::StringArray:
        return ReadItems({{NrbfKind::String}, {ReadCount()}}, depth);
      default:
        throw FormatError("unexpected record type " + std::to_string(static_cast<int>(type)));
    }
  }

  std::shared_ptr<const NrbfClass> ReadLayout(NrbfKind kind) {
    auto layout = std::make_shared<NrbfClass>();
    layout->type = {kind, ReadString()};
    const auto count = ReadCount();
    Spend(count);
    for (int i = 0; i < count; ++i) layout->fields.push_back({ReadString()});
    // Only the kind byte for now; the details come after the kinds of all fields.
    for (auto& field : layout->fields) field.type.kind = Read<NrbfKind>();
    for (auto& field : layout->fields) field.type = ReadType(field.type.kind);
    if (kind == NrbfKind::Class) Read<std::int32_t>();  // Its library.
    return layout;
  }

  NrbfInstance ReadInstance(std::shared_ptr<const NrbfClass> layout, int depth) {
    // Charged for each instance, as a short `ClassWithId` record can call for many values: with
    // 100 fields, the first object costs 201 and each later one 101, besides any objects nested in
    // them.
    Spend(layout->fields.size());
    NrbfInstance instance{layout};
    for (const auto& field : layout->fields) {
      const bool isBare = field.type.kind == NrbfKind::Primitive;
      instance.values.push_back(isBare ? ReadPrimitive(field.type.primitive) : ReadValue(NextRecordType(), depth));
    }
    return instance;
  }

  NrbfArray ReadArrayHeader() {
    if (Read<NrbfArrayShape>() > NrbfArrayShape::Rectangular) throw FormatError("an array does not start at 0");
    const auto rank = ReadCount();
    if (rank < 1 || rank > kMaxRank) throw FormatError("an array has too many dimensions or none");
    NrbfArray array;
    for (int i = 0; i < rank; ++i) array.lengths.push_back(ReadCount());
    array.itemType = ReadType(Read<NrbfKind>());
    return array;
  }

  NrbfArray ReadItems(NrbfArray array, int depth) {
    std::uint64_t count = 1;  // Two lengths of 31 bits, times an item size of 4, still fit.
    for (const auto length : array.lengths) count *= length;

    if (array.itemType.kind == NrbfKind::Primitive) {
      // Not charged to the budget, because `Take` already holds the size to the bytes present.
      const ByteView packed = Take(count * SizeOf(array.itemType.primitive));
      array.packed.assign(packed.begin(), packed.end());
      return array;
    }

    // Charged before the loop, since a few bytes of null run could otherwise ask for two thousand
    // million items.
    Spend(count);
    while (array.items.size() < count) {
      const auto type = NextRecordType();
      if (type == NrbfRecordType::FewNulls || type == NrbfRecordType::ManyNulls) {
        const std::size_t nulls = type == NrbfRecordType::FewNulls ? Read<std::uint8_t>() : ReadCount();
        // With two of five items read, a run of three fits and one of four is refused.
        if (nulls > count - array.items.size()) throw FormatError("an array has more items than its length");
        array.items.resize(array.items.size() + nulls);
      } else {
        array.items.push_back(ReadValue(type, depth));
      }
    }
    return array;
  }

  ByteView rest;
  NrbfGraph graph;
  std::map<std::int32_t, std::shared_ptr<const NrbfClass>> layouts;
  std::size_t valuesLeft = kMaxValues;
};

}  // namespace

NrbfGraph ParseNrbf(ByteView bytes) { return Parser(bytes).Parse(); }

}  // namespace tinsel
