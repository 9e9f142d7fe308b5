/*
 * Serialises a graph into the bytes of an MS-NRBF stream: header, library names, the root, the
 * objects it leads to, and an end mark. `Format` works through a queue of ids; writing an object
 * writes its values, and each reference among them either puts its target in place or queues it
 * for later. Libraries and objects draw their numbers from one counter, and a library must have
 * been declared before a layout or type names it. Objects that the root does not lead to are left
 * out.
 */
#include <algorithm>
#include <queue>

#include "platform/storage/nrbf/graph.h"

namespace tinsel {
namespace {

/// Writes objects breadth first; texts and values go inside the record that first mentions them. Objects are
/// numbered anew as they are met, so that the root is 1, as readers are used to.
class Formatter {
 public:
  explicit Formatter(const NrbfGraph& graph) : graph(graph) {}

  Bytes Format() && {
    // Must number the root before `PutLibraries` uses the counter, or the root would not be 1.
    Put(NrbfRecordType::Header, Number(graph.root.id), /*headers*/ -1, /*version*/ 1, 0);
    PutLibraries();
    for (waiting.push(graph.root.id); !waiting.empty(); waiting.pop()) PutObject(waiting.front());
    Put(NrbfRecordType::End);
    return std::move(bytes);
  }

 private:
  std::int32_t Number(std::int32_t id) {
    const auto [entry, isNew] = numbers.try_emplace(id);
    // The sign is kept, as it marks values: ids 7, -9 and 4, met in that order with nothing
    // between, become 1, -2 and 3.
    if (isNew) entry->second = id < 0 ? -++lastNumber : ++lastNumber;
    return entry->second;
  }

  void PutBytes(ByteView more) {
    const std::size_t end = bytes.size();
    bytes.resize(end + more.size());
    std::ranges::copy(more, bytes.begin() + end);
  }

  // Each value takes the width of its own type, so a count has to be an `std::int32_t` before it
  // is passed.
  template <class... T>
  void Put(T... value) {
    (PutBytes({reinterpret_cast<const std::uint8_t*>(&value), sizeof value}), ...);
  }

  void PutString(const std::string& text) {
    std::size_t length = text.size();
    // Seven bits a byte, the lowest first, with the top bit set while more follow: 300 becomes
    // 0xAC 0x02.
    for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
    Put(static_cast<std::uint8_t>(length));
    PutBytes(AsBytes(text));
  }

  void PutLibraries() {
    const auto declare = [&](const NrbfType& type) {
      if (type.kind != NrbfKind::Class || libraries.contains(type.library)) return;
      Put(NrbfRecordType::Library, libraries[type.library] = ++lastNumber);
      PutString(type.library);
    };
    for (auto entry = graph.objects.rbegin(); entry != graph.objects.rend(); ++entry) {
      const NrbfObject& object = entry->second;
      if (const auto* array = std::get_if<NrbfArray>(&object)) declare(array->itemType);
      if (const auto* instance = std::get_if<NrbfInstance>(&object)) {
        declare(instance->layout->type);
        for (const auto& field : instance->layout->fields) declare(field.type);
      }
    }
  }

  void PutTypeDetails(const NrbfType& type) {
    if (type.kind == NrbfKind::Primitive || type.kind == NrbfKind::PrimitiveArray) Put(type.primitive);
    if (type.kind == NrbfKind::SystemClass || type.kind == NrbfKind::Class) PutString(type.name);
    if (type.kind == NrbfKind::Class) Put(libraries.at(type.library));
  }

  template <class T>
  void PutIfHeld(const NrbfValue& value, NrbfPrimitive primitive, const NrbfType& declared) {
    if (!std::holds_alternative<T>(value)) return;
    // A member declared primitive has its type in the layout already. Elsewhere two bytes go
    // first, so the integer 5 takes six bytes instead of four.
    if (declared.kind != NrbfKind::Primitive) Put(NrbfRecordType::TypedPrimitive, primitive);
    Put(std::get<T>(value));
  }

  void PutValue(const NrbfValue& value, const NrbfType& declared) {
    if (std::holds_alternative<std::monostate>(value)) Put(NrbfRecordType::Null);
    if (const auto* reference = std::get_if<NrbfReference>(&value)) PutReference(reference->id);
    PutIfHeld<bool>(value, NrbfPrimitive::Boolean, declared);
    PutIfHeld<std::uint8_t>(value, NrbfPrimitive::Byte, declared);
    PutIfHeld<std::int32_t>(value, NrbfPrimitive::Int32, declared);
    PutIfHeld<float>(value, NrbfPrimitive::Single, declared);
  }

  void PutReference(std::int32_t id) {
    if (!numbers.contains(id)) {
      // Placed inside the holder at first mention; `PutObject` numbers it, so a later mention
      // becomes a reference.
      if (id < 0 || std::holds_alternative<std::string>(graph.objects.at(id))) return PutObject(id);
      waiting.push(id);
    }
    // `Number` also marks the id as met, which keeps it from being queued twice.
    Put(NrbfRecordType::Reference, Number(id));
  }

  void PutObject(std::int32_t id) {
    std::visit([&](const auto& object) { PutObject(Number(id), object); }, graph.objects.at(id));
  }

  void PutObject(std::int32_t id, const std::string& text) {
    Put(NrbfRecordType::String, id);
    PutString(text);
  }

  void PutObject(std::int32_t id, const NrbfInstance& instance) {
    const NrbfClass& layout = *instance.layout;
    // Layouts are told apart by address, not by content. Later instances name the number of the
    // first object that had the same one.
    if (const auto [first, isFirst] = firstOfLayout.emplace(&layout, id); isFirst) {
      PutLayout(id, layout);
    } else {
      Put(NrbfRecordType::ClassWithId, id, first->second);
    }
    for (std::size_t i = 0; i < layout.fields.size(); ++i) PutValue(instance.values[i], layout.fields[i].type);
  }

  void PutLayout(std::int32_t id, const NrbfClass& layout) {
    const bool isSystem = layout.type.kind == NrbfKind::SystemClass;
    Put(isSystem ? NrbfRecordType::SystemClassWithMembersAndTypes : NrbfRecordType::ClassWithMembersAndTypes, id);
    PutString(layout.type.name);
    Put(static_cast<std::int32_t>(layout.fields.size()));
    for (const auto& field : layout.fields) PutString(field.name);
    // The format wants all names, then all kinds, then all details, so these loops cannot be
    // merged.
    for (const auto& field : layout.fields) Put(field.type.kind);
    for (const auto& field : layout.fields) PutTypeDetails(field.type);
    if (!isSystem) Put(libraries.at(layout.type.library));
  }

  void PutObject(std::int32_t id, const NrbfArray& array) {
    const auto rank = static_cast<std::int32_t>(array.lengths.size());
    // The short record implies one dimension and primitive items. A byte grid of 3 by 2 takes the
    // other way: rank 2, lengths 3 and 2, its item type, then six packed bytes.
    if (rank == 1 && array.itemType.kind == NrbfKind::Primitive) {
      Put(NrbfRecordType::PrimitiveArray, id, array.lengths[0]);
    } else {
      Put(NrbfRecordType::Array, id, rank == 1 ? NrbfArrayShape::Single : NrbfArrayShape::Rectangular, rank);
      for (const auto length : array.lengths) Put(length);
      Put(array.itemType.kind);
    }
    PutTypeDetails(array.itemType);
    PutBytes(array.packed);
    for (const NrbfValue& item : array.items) PutValue(item, array.itemType);
  }

  const NrbfGraph& graph;
  Bytes bytes;
  std::map<std::string, std::int32_t> libraries;
  std::map<const NrbfClass*, std::int32_t> firstOfLayout;
  std::map<std::int32_t, std::int32_t> numbers;  // By id in the graph.
  std::int32_t lastNumber = 0;
  std::queue<std::int32_t> waiting;
};

}  // namespace

Bytes FormatNrbf(const NrbfGraph& graph) { return Formatter(graph).Format(); }

}  // namespace tinsel
