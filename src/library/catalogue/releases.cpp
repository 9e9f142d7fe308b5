/*
 * Works out when daily pages and batched pages come out and writes that into their release times,
 * which in turn decide their visibility. The day of a daily page is stored in the preferences
 * under its name, so it survives a restart. Batch dates are not stored but computed again from the
 * installation time at each call. Daily pages have to be in the catalogue before a caller can ask
 * for today's page or release the next one.
 */
#include "library/catalogue/releases.h"

#include <algorithm>

#include "library/category_model.h"
#include "library/coloring_page_model.h"
#include "platform/core/clock.h"
#include "platform/storage/preferences.h"
#include "startup/app_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

constexpr char kDayPattern[] = "yyyy-MM-dd";

DateTime GetCurrentDay() { return DateOf(Time::Now()); }

// The key is built from the page's name, so changing the prefix or a page id makes a released page
// count as still to come.
std::string ReleaseKeyOf(const ColoringPageModel& page) { return "Daily_Date_" + page.Name; }

void StoreTodayAsReleaseDay(const ColoringPageModel& page) {
  Preferences::SetString(ReleaseKeyOf(page), FormatDateTime(GetCurrentDay(), kDayPattern));
}

void GetExistingReleaseDateDailyPage(ColoringPageModel& page) {
  // Without a stored day the release time stays `kMinDateTime`, the mark of a daily page that is
  // still waiting.
  if (!Preferences::HasKey(ReleaseKeyOf(page))) return;
  DateTime day = ParseDateTime(Preferences::GetString(ReleaseKeyOf(page)), kDayPattern).value_or(kMinDateTime);
  // A stored day that can't be read is replaced by today and written back. The page thus stays
  // released, and the next run reads the same day.
  if (day == kMinDateTime) {
    day = GetCurrentDay();
    StoreTodayAsReleaseDay(page);
  }
  page.SetReleaseTime(day);
}

}  // namespace

void CreateDataListOfDailyPages(Catalogue& catalogue) {
  for (const std::string& id : SettingsTheme::DailyPages()) {
    const ColoringPagePtr page =
        catalogue.AddColoringPageToIndex(id, ColoringPageCategoryType::Daily, {}, ColoringPageTypes::None, false);
    GetExistingReleaseDateDailyPage(*page);
    // Needed for pages without a stored day, for which `SetReleaseTime` was not called: it hides
    // them until their release.
    page->SetAutoVisibilityStatus();
  }
}

PageList DailyPagesOf(const Catalogue& catalogue) {
  PageList pages = catalogue.ColoringPagesIndex;
  std::erase_if(pages,
                [](const auto& page) { return page->Category->IndexCatType != ColoringPageCategoryType::Daily; });
  return pages;
}

bool IsTodaysPageOut(const PageList& dailyPages) {
  return std::ranges::count(dailyPages, GetCurrentDay(), &ColoringPageModel::ReleaseTime) > 0;
}

// Searches from the end of the list: of pages a, b and c with c already out, b is next.
ColoringPagePtr ReleaseNextDailyPage(const PageList& dailyPages) {
  const auto next =
      std::ranges::find(dailyPages.rbegin(), dailyPages.rend(), kMinDateTime, &ColoringPageModel::ReleaseTime);
  if (next == dailyPages.rend()) return nullptr;
  // Just the day is stored, so after a restart a beta's page has midnight as its time too and
  // counts as that day's.
  StoreTodayAsReleaseDay(**next);
  // Not being midnight, a beta's release does not count as today's: testers get a page at every resume.
  (*next)->SetReleaseTime(AppSettings::IsRunningAsBeta() ? Time::Now() : GetCurrentDay());
  return *next;
}

PageBatches PageBatches::OfThisEdition() {
  return {SettingsTheme::ColoringPagesInBatch(), SettingsTheme::DaysBeforeReleaseBatchOffColoringPages()};
}

// A page in batch 2, with 14 days set for that batch, comes out 14 days after `installed`. Each
// batch number in use needs an entry in `daysUntilBatch`, as `at` throws without one.
DateTime PageBatches::GetColoringPageBatchReleaseDate(const std::string& id, DateTime installed) const {
  if (batchOfPage.size() < 2 || !batchOfPage.contains(id)) return kMinDateTime;
  return installed + std::chrono::days{daysUntilBatch.at(batchOfPage.at(id))};
}

bool PageBatches::IsColoringPageInBatchNew(const std::string& id, float daysSinceFirstStart) const {
  if (!batchOfPage.contains(id)) return false;
  // Days since the batch came out; negative while it is still ahead. With a batch at 14 days, day
  // 15.5 gives an age of 1.5.
  const float age = daysSinceFirstStart - daysUntilBatch.at(batchOfPage.at(id));
  return age >= 0 && age <= SettingsTheme::DaysNewNotifierVisible;
}

void PageBatches::SetReleaseTimes(const PageList& pages, DateTime installed) const {
  for (const ColoringPagePtr& page : pages) {
    const DateTime date = GetColoringPageBatchReleaseDate(page->Name, installed);
    // Pages without a batch date keep the time they have, so the whole index can be passed without
    // wiping the days of daily pages.
    if (date != kMinDateTime) page->SetReleaseTime(date);
  }
}

}  // namespace tinsel
