/*
 * Turns records, lists and dictionaries into MS-NRBF bytes and back, with a codec chosen from the
 * C++ type at compile time. A codec gives the stored type, a write and a read, and those of
 * compound types call the codecs of their parts. Writing walks down from the root and hands a
 * value or reference to the level above; reading follows the references down again. Builder and
 * reader carry the table of shared records, so identity holds within one stream.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/storage/nrbf/collections.h"
#include "platform/storage/nrbf/graph_access.h"
#include "platform/storage/record.h"

namespace tinsel {

/// How a field of type `T` is stored. Only what has a codec can ever be made from a stream.
template <class T>
struct NrbfCodec;

/// The MS-NRBF stream of a record, a list or a dictionary.
template <class T>
Bytes Serialize(const T& root) {
  NrbfBuilder out;
  // The whole tree is written before `Finish` takes the builder. The root must come back as a
  // reference: a bare number would make `std::get` throw `std::bad_variant_access`.
  const NrbfValue reference = NrbfCodec<T>::Write(out, root);
  return FormatNrbf(std::move(out).Finish(std::get<NrbfReference>(reference)));
}

/// The `T` that is the root of the first stream in `bytes`. Goes by class and member names, not by library names.
/// Raises `FormatError`.
template <class T>
T Deserialize(ByteView bytes) {
  NrbfReader in(ParseNrbf(bytes));
  return NrbfCodec<T>::Read(in, in.Root());
}

template <class T, NrbfPrimitive kPrimitive>
struct PrimitiveCodec {
  static NrbfType Type() { return {.kind = NrbfKind::Primitive, .primitive = kPrimitive}; }
  static NrbfValue Write(NrbfBuilder&, T value) { return value; }
  static T Read(NrbfReader&, const NrbfValue& value) { return NrbfReader::Primitive<T>(value); }
};

// clang-format off
template <> struct NrbfCodec<bool> : PrimitiveCodec<bool, NrbfPrimitive::Boolean> {};
template <> struct NrbfCodec<int> : PrimitiveCodec<int, NrbfPrimitive::Int32> {};
template <> struct NrbfCodec<float> : PrimitiveCodec<float, NrbfPrimitive::Single> {};
template <> struct NrbfCodec<Bytes> : BytesCodec {};
template <> struct NrbfCodec<ByteGrid> : ByteGridCodec {};
// A list of another element, say `float`, matches neither this nor the template for records, and
// the undefined primary template stops the build.
template <> struct NrbfCodec<std::vector<int>> : IntListCodec {};
template <> struct NrbfCodec<std::map<std::string, int>> : DictionaryCodec {};
// clang-format on

template <>
struct NrbfCodec<std::string> {
  static NrbfType Type() { return {NrbfKind::String}; }
  static NrbfValue Write(NrbfBuilder& out, const std::string& text) { return out.Add(text); }
  static std::string Read(NrbfReader& in, const NrbfValue& value) { return in.String(value); }
};

template <class T>
concept StoredEnum = std::is_enum_v<T>;

template <StoredEnum T>
struct NrbfCodec<T> {
  // In a one-byte enumeration a stored 257 would become 1 and pass for a known value.
  static_assert(sizeof(T) == sizeof(int), "A narrower type would turn an unknown number into a known one.");

  static NrbfType Type() { return EnumCodec::Type(StoredName<T>::kName); }
  static NrbfValue Write(NrbfBuilder& out, T value) { return EnumCodec::Write(out, Type(), static_cast<int>(value)); }
  static T Read(NrbfReader& in, const NrbfValue& value) { return static_cast<T>(EnumCodec::Read(in, value)); }
};

template <class T>
struct NrbfCodec<std::optional<T>> {
  static NrbfType Type() {
    static_assert(std::is_same_v<T, float> || !std::is_arithmetic_v<T>, "Of the primitives only floats are nullable.");
    // A primitive field has no room for null, so an optional float is declared as a class, though
    // `Write` still passes the bare float.
    return std::is_same_v<T, float> ? NrbfType{NrbfKind::SystemClass, "System.Single"} : NrbfCodec<T>::Type();
  }
  static NrbfValue Write(NrbfBuilder& out, const std::optional<T>& value) {
    return value ? NrbfCodec<T>::Write(out, *value) : NrbfValue{};
  }
  static std::optional<T> Read(NrbfReader& in, const NrbfValue& value) { return NrbfCodec<T>::Read(in, value); }
};

template <Record T>
struct NrbfCodec<std::shared_ptr<T>> {
  static NrbfType Type() { return NrbfCodec<T>::Type(); }
  static NrbfValue Write(NrbfBuilder& out, const std::shared_ptr<T>& record) {
    if (!record) return {};
    // Keyed by address: a second pointer to the same record finds the entry and returns its
    // reference, so the record is stored once.
    const auto [entry, isNew] = out.shared.try_emplace(record.get());
    if (isNew) entry->second = NrbfCodec<T>::Write(out, *record);
    return entry->second;
  }
  static std::shared_ptr<T> Read(NrbfReader& in, const NrbfValue& value) {
    // The C++ type is part of the key, so the cast below meets the type that was put in; fields
    // with the same id and type get one object.
    auto& record = in.shared[{in.Primitive<NrbfReference>(value).id, typeid(T)}];
    if (!record) record = std::make_shared<T>(NrbfCodec<T>::Read(in, value));
    return std::static_pointer_cast<T>(record);
  }
};

template <Record T>
struct NrbfCodec<std::vector<T>> {
  static NrbfType Type() { return ObjectListCodec::Type(NrbfCodec<T>::Type()); }
  static NrbfValue Write(NrbfBuilder& out, const std::vector<T>& list) {
    std::vector<NrbfValue> items;
    for (const T& record : list) items.push_back(NrbfCodec<T>::Write(out, record));
    return ObjectListCodec::Write(out, NrbfCodec<T>::Type(), std::move(items));
  }
  static std::vector<T> Read(NrbfReader& in, const NrbfValue& value) {
    std::vector<T> list;
    for (const NrbfValue& item : ObjectListCodec::Read(in, value)) list.push_back(NrbfCodec<T>::Read(in, item));
    return list;
  }
};

template <Record T>
struct NrbfCodec<T> {
  static NrbfType Type() { return NrbfRecordClass(T::kRecordName); }

  static NrbfValue Write(NrbfBuilder& out, const T& record) {
    // Built on the first write of this record type, then shared by its instances. `Describe` asks
    // the fields for their types alone, so a record may hold pointers to its own type.
    static const std::shared_ptr<const NrbfClass> layout = Describe();
    NrbfInstance instance{layout};
    ForEachMember<T>([&]<class Field>(const Member<T, Field>& member) {
      // Same member list and order as in `Describe`, so value 2 belongs to field 2; an empty
      // member must still push a value.
      instance.values.push_back(NrbfCodec<Field>::Write(out, record.*member.field));
    });
    return out.Add(std::move(instance));
  }

  static T Read(NrbfReader& in, const NrbfValue& value) {
    const NrbfInstance& instance = in.Instance(value);
    if (!IsCalled(instance.layout->type.name)) throw FormatError("expected a " + std::string(T::kRecordName));
    T record{};
    ForEachMember<T>([&]<class Field>(const Member<T, Field>& member) {
      if (member.isOptional && !in.Find(instance, member.name)) return;
      const NrbfValue& stored = in.Get(instance, member.name);
      // Null leaves the field as `T{}` made it. The codecs for pointers and optionals rely on
      // this, as they don't test for null when reading.
      if (!std::holds_alternative<std::monostate>(stored)) record.*member.field = NrbfCodec<Field>::Read(in, stored);
    });
    return record;
  }

 private:
  static std::shared_ptr<const NrbfClass> Describe() {
    auto layout = std::make_shared<NrbfClass>(NrbfClass{Type()});
    ForEachMember<T>([&]<class Field>(const Member<T, Field>& member) {
      layout->fields.push_back({std::string(member.name), NrbfCodec<Field>::Type()});
    });
    return layout;
  }

  // The former name counts for reading alone; `Describe` gives the current one, so an old record
  // takes it when written again.
  static bool IsCalled(std::string_view name) {
    if constexpr (requires { T::kFormerRecordName; }) {
      if (name == T::kFormerRecordName) return true;
    }
    return name == T::kRecordName;
  }
};

}  // namespace tinsel
