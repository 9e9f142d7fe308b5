#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "platform/storage/nrbf/graph.h"

namespace tinsel {

/// Collects the objects of a graph that is about to be written.
class NrbfBuilder {
 public:
  NrbfReference Add(NrbfObject object);
  /// Adds an instance of a value type, which is stored inside its holder.
  NrbfReference AddValue(NrbfInstance instance);
  NrbfGraph Finish(NrbfReference root) &&;

  /// What was added for each shared record so far, by its address.
  std::map<const void*, NrbfValue> shared;

 private:
  NrbfGraph graph;
  std::int32_t lastId = 0;
};

/// Takes typed values out of a parsed graph. Whatever is not as asked for raises `FormatError`.
class NrbfReader {
 public:
  explicit NrbfReader(NrbfGraph graph);

  NrbfValue Root() const { return graph.root; }

  template <class T>
  static T Primitive(const NrbfValue& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw FormatError("a member has the wrong type");
  }
  std::string String(const NrbfValue& value);
  const NrbfInstance& Instance(const NrbfValue& value);
  /// An instance of a generic class, whatever its type arguments and their libraries are called.
  const NrbfInstance& InstanceOfGeneric(const NrbfValue& value, std::string_view name);
  /// An array of that rank whose items are `primitive`s, or objects for `None`.
  const NrbfArray& Array(const NrbfValue& value, NrbfPrimitive primitive, std::size_t rank = 1);

  /// Null when the instance has no such member.
  static const NrbfValue* Find(const NrbfInstance& instance, std::string_view member);
  static const NrbfValue& Get(const NrbfInstance& instance, std::string_view member);

  /// The shared records made so far, by their id and type.
  std::map<std::pair<std::int32_t, std::type_index>, std::shared_ptr<void>> shared;

 private:
  template <class T>
  const T& Object(const NrbfValue& value);

  NrbfGraph graph;
  std::size_t bytesLeft;
};

}  // namespace tinsel
