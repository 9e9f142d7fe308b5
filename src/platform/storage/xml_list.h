#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/bytes.h"
#include "platform/storage/record.h"

namespace tinsel {

/// The text of each element of one item, by its name. Elements marked nil are left out.
using XmlItem = std::map<std::string, std::string, std::less<>>;

/// The items called `itemName` of a document whose root is "ArrayOf" + `itemName`. Raises `FormatError`.
std::vector<XmlItem> ParseXmlItems(ByteView document, std::string_view itemName);

/// Reads a value in its XML Schema form. Raises `FormatError`.
void ParseXmlValue(std::string_view text, bool& value);
void ParseXmlValue(std::string_view text, int& value);
void ParseXmlValue(std::string_view text, float& value);
void ParseXmlValue(std::string_view text, std::string& value);
template <class T>
void ParseXmlValue(std::string_view text, std::optional<T>& value) {
  ParseXmlValue(text, value.emplace());
}

/// Reads an XML list of flat records. A missing or nil element leaves its field as it was made, and an unknown one is
/// ignored. Raises `FormatError`.
template <Record T>
std::vector<T> ReadXmlList(ByteView document) {
  std::vector<T> records;
  for (const XmlItem& item : ParseXmlItems(document, T::kRecordName)) {
    T& record = records.emplace_back();
    ForEachMember<T>([&](const auto& member) {
      if (const auto found = item.find(member.name); found != item.end()) {
        ParseXmlValue(found->second, record.*member.field);
      }
    });
  }
  return records;
}

}  // namespace tinsel
