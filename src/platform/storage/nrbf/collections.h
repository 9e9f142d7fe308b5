#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/storage/nrbf/graph_access.h"
#include "platform/storage/record.h"

// The stored shapes of arrays, lists, dictionaries and enumerations. Each codec names its `Type()`, and has `Write` to
// add a value to a graph and `Read` to take one out.

namespace tinsel {

/// The type of a record of the app's.
NrbfType NrbfRecordClass(std::string_view name);

struct BytesCodec {
  static NrbfType Type();
  static NrbfValue Write(NrbfBuilder& out, const Bytes& bytes);
  static Bytes Read(NrbfReader& in, const NrbfValue& value);
};

struct ByteGridCodec {
  static NrbfType Type();
  static NrbfValue Write(NrbfBuilder& out, const ByteGrid& grid);
  static ByteGrid Read(NrbfReader& in, const NrbfValue& value);
};

struct IntListCodec {
  static NrbfType Type();
  static NrbfValue Write(NrbfBuilder& out, const std::vector<int>& list);
  static std::vector<int> Read(NrbfReader& in, const NrbfValue& value);
};

struct ObjectListCodec {
  static NrbfType Type(const NrbfType& itemType);
  static NrbfValue Write(NrbfBuilder& out, const NrbfType& itemType, std::vector<NrbfValue> items);
  static std::span<const NrbfValue> Read(NrbfReader& in, const NrbfValue& value);
};

struct DictionaryCodec {
  static NrbfType Type();
  static NrbfValue Write(NrbfBuilder& out, const std::map<std::string, int>& dictionary);
  static std::map<std::string, int> Read(NrbfReader& in, const NrbfValue& value);
};

/// An enumeration of the platform's. The name of its type is not looked at on reading.
struct EnumCodec {
  static NrbfType Type(std::string_view name);
  static NrbfValue Write(NrbfBuilder& out, const NrbfType& type, int number);
  static int Read(NrbfReader& in, const NrbfValue& value);
};

}  // namespace tinsel
