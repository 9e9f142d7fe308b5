/*
 * Forwards sharing requests to the inherited Android tools, logging an e-mail first and filling in
 * the message argument for images.
 */
#include "foundation/vantors_native_tools.h"

#include "platform/core/log.h"

namespace tinsel {

void VantorsNativeTools::Sharing::ShareToEmail(std::string_view emailTo, std::string_view subject, std::string_view msg,
                                               std::string_view imagePath, std::string_view chooseHeaderText) {
  Log::Info("SSSSSSSST... sharing to email");
  // The qualified name reaches the inherited method; without it the call would recurse endlessly.
  VantorsAndroidTools::Sharing::ShareToEmail(emailTo, subject, msg, imagePath, chooseHeaderText);
}

void VantorsNativeTools::Sharing::ShareImage(std::string_view imagePath, std::string_view chooseHeader) {
  // Three arguments select the inherited overload, which the using declaration keeps visible.
  ShareImage(imagePath, "", chooseHeader);
}

void VantorsNativeTools::Sharing::ShareImageToPackageName(std::string_view imagePath, std::string_view packageName) {
  ShareImageToPackageName(imagePath, "", packageName);
}

}  // namespace tinsel
