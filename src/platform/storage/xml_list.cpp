/*
 * Turns an XML list into maps of element texts, and such texts into typed values. `ReadXmlList`
 * first gets the maps from `ParseXmlItems`, then picks a `ParseXmlValue` overload by the type of
 * each field. Numbers and booleans are trimmed and must be used up whole, while strings are taken
 * as they stand.
 */
#include "platform/storage/xml_list.h"

#include <algorithm>
#include <charconv>

#include <pugixml.hpp>

namespace tinsel {
namespace {

constexpr std::size_t kMaxDocumentSize = std::size_t{8} << 20;

// For blank text both searches give `npos`: the first is capped to the size, the second wraps to 0
// when 1 is added, and the result is empty.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

// pugixml does not resolve namespaces, so any prefix before ":nil" counts.
bool IsNil(pugi::xml_node element) {
  bool isNil = false;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    if (std::string_view(attribute.name()).ends_with(":nil")) ParseXmlValue(attribute.value(), isNil);
  }
  return isNil;
}

template <class T>
void ParseNumber(std::string_view text, T& value) {
  text = Trimmed(text);
  // `from_chars` takes a minus sign but no plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The check of `end` refuses trailing characters, such as "12.5" read as an int, which stops at
  // the point.
  if (error != std::errc{} || end != text.data() + text.size()) throw FormatError("an element holds no number");
}

}  // namespace

std::vector<XmlItem> ParseXmlItems(ByteView bytes, std::string_view itemName) {
  if (bytes.size() > kMaxDocumentSize) throw FormatError("the XML document is too large");
  pugi::xml_document document;
  // Keeps a text of nothing but spaces when it is its element's only content; by default pugixml
  // drops it.
  const auto result =
      document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result) throw FormatError(std::string("the XML document is damaged: ") + result.description());

  const std::string name(itemName);
  const pugi::xml_node root = document.document_element();
  if (root.name() != "ArrayOf" + name) throw FormatError("the XML document is no list of " + name);

  std::vector<XmlItem> items;
  for (const pugi::xml_node element : root.children(name.c_str())) {
    if (IsNil(element)) continue;
    XmlItem& item = items.emplace_back();
    for (const pugi::xml_node field : element.children()) {
      // `emplace` keeps the first of several elements with the same name.
      if (field.type() == pugi::node_element && !IsNil(field)) item.emplace(field.name(), field.text().get());
    }
  }
  return items;
}

void ParseXmlValue(std::string_view text, bool& value) {
  text = Trimmed(text);
  value = text == "true" || text == "1";
  if (!value && text != "false" && text != "0") throw FormatError("an element holds neither true nor false");
}

void ParseXmlValue(std::string_view text, int& value) { ParseNumber(text, value); }
void ParseXmlValue(std::string_view text, float& value) { ParseNumber(text, value); }
void ParseXmlValue(std::string_view text, std::string& value) { value = text; }

}  // namespace tinsel
