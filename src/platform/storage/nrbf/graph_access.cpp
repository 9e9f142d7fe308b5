/*
 * Gives numbers to the objects of a graph being built, and takes typed objects out of a parsed
 * one. On the reading side `String`, `Instance` and `Array` go through `Object`, which resolves
 * the reference, checks the type and charges the object's size to a budget for the whole reader.
 * What they return by reference lives in the reader's graph.
 */
#include "platform/storage/nrbf/graph_access.h"

namespace tinsel {
namespace {

/// Many references to one large object would each make a copy of it. This much may be taken out beyond the graph's
/// own size.
constexpr std::size_t kAllowanceForRepeats = std::size_t{16} << 20;

std::size_t SizeOf(const std::string& text) { return text.size(); }
std::size_t SizeOf(const NrbfInstance& instance) { return instance.values.size() * sizeof(NrbfValue); }
std::size_t SizeOf(const NrbfArray& array) { return array.packed.size() + array.items.size() * sizeof(NrbfValue); }

}  // namespace

NrbfReference NrbfBuilder::Add(NrbfObject object) {
  // Both ways of adding share the counter, so ids stay distinct: an object, a value and an object
  // get 1, -2 and 3.
  graph.objects.emplace(++lastId, std::move(object));
  return {lastId};
}

NrbfReference NrbfBuilder::AddValue(NrbfInstance instance) {
  graph.objects.emplace(-++lastId, std::move(instance));
  return {-lastId};
}

NrbfGraph NrbfBuilder::Finish(NrbfReference root) && {
  graph.root = root;
  return std::move(graph);
}

NrbfReader::NrbfReader(NrbfGraph parsed) : graph(std::move(parsed)), bytesLeft(kAllowanceForRepeats) {
  for (const auto& [id, object] : graph.objects) {
    // Reading each object once is thus paid for, and the allowance goes to repeats.
    bytesLeft += std::visit([](const auto& held) { return SizeOf(held); }, object);
  }
}

template <class T>
const T& NrbfReader::Object(const NrbfValue& value) {
  const auto found = graph.objects.find(Primitive<NrbfReference>(value).id);
  if (found == graph.objects.end()) throw FormatError("a reference leads nowhere");
  const T* object = std::get_if<T>(&found->second);
  if (!object) throw FormatError("an object has the wrong type");
  // A text of 1 MiB alone in its graph can be taken out 17 times, once for its own size and 16
  // times from the allowance.
  if (SizeOf(*object) > bytesLeft) throw FormatError("objects are repeated too often");
  bytesLeft -= SizeOf(*object);
  return *object;
}

std::string NrbfReader::String(const NrbfValue& value) { return Object<std::string>(value); }

const NrbfInstance& NrbfReader::Instance(const NrbfValue& value) { return Object<NrbfInstance>(value); }

const NrbfInstance& NrbfReader::InstanceOfGeneric(const NrbfValue& value, std::string_view name) {
  const NrbfInstance& instance = Instance(value);
  if (!instance.layout->type.name.starts_with(name)) throw FormatError("expected a " + std::string(name));
  return instance;
}

const NrbfArray& NrbfReader::Array(const NrbfValue& value, NrbfPrimitive primitive, std::size_t rank) {
  const NrbfArray& array = Object<NrbfArray>(value);
  // Items that are themselves arrays of primitives count as `None`, for they are stored as
  // references.
  const auto held = array.itemType.kind == NrbfKind::Primitive ? array.itemType.primitive : NrbfPrimitive::None;
  if (held != primitive || array.lengths.size() != rank) throw FormatError("an array has the wrong type");
  return array;
}

const NrbfValue* NrbfReader::Find(const NrbfInstance& instance, std::string_view member) {
  for (std::size_t i = 0; i < instance.values.size(); ++i) {
    if (instance.layout->fields[i].name == member) return &instance.values[i];
  }
  return nullptr;
}

const NrbfValue& NrbfReader::Get(const NrbfInstance& instance, std::string_view member) {
  if (const NrbfValue* value = Find(instance, member)) return *value;
  throw FormatError("the member " + std::string(member) + " is missing");
}

}  // namespace tinsel
