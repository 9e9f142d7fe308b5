/*
 * Lets ICU write the date from a skeleton, which names only the fields and leaves their order and
 * punctuation to the locale.
 */
#include "platform/text/date_text.h"

#include <memory>

#include <unicode/datefmt.h>
#include <unicode/timezone.h>

namespace tinsel {

std::string DayMonthAndYear(DateTime date, std::string_view languageCode) {
  // The app's English is British.
  const std::string tag(languageCode == "en" ? "en-GB" : languageCode);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createInstanceForSkeleton("yMMMMd", locale, status));
  // ICU calls do nothing once `status` holds a failure, so this one check covers the locale and
  // the format.
  if (U_FAILURE(status)) return FormatDateTime(date, "dd-MM-yyyy");

  format->setTimeZone(*icu::TimeZone::getGMT());  // The date is local already.
  icu::UnicodeString text;
  std::string utf8;
  return format->format(static_cast<UDate>(date.time_since_epoch().count()), text).toUTF8String(utf8);
}

}  // namespace tinsel
