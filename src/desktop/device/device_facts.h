#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tinsel {

/// The phone that the desktop stands in for.
struct DeviceFacts {
  std::string model;
  std::string brand;
  std::string manufacturer;
  int sdk = 30;
  float dpi = 400;
  bool online = true;
  std::string networkCountry;
  std::vector<std::string> installedPackages;

  // These two are the computer's own.
  std::string language;
  int memoryMegabytes = 0;

  /// From the resource device.json and the computer. Throws an error of one line when the file is malformed.
  static DeviceFacts Load();
  /// From the text of such a file alone; a key that it leaves out keeps its default.
  static DeviceFacts Parse(std::string_view json);
};

/// "pt-BR" for the locale "pt_BR.UTF-8"; empty for one that names no language, such as "C".
std::string LanguageOfLocale(std::string_view locale);

}  // namespace tinsel
