/*
 * Hands the filter's id to the post-process manager on a press, in a record built from the
 * settings, and counts as selected while the drawing's current filter has the same id.
 */
#include "finishing/buttons/color_filter_button.h"

#include "finishing/post_process_data.h"
#include "finishing/post_process_manager.h"

namespace tinsel {

void ColorFilterButton::Initialize() { data = std::make_shared<ColorFilterData>(ColorFilterData{settings.LUTId}); }

void ColorFilterButton::Apply() { PostProcessManager::Instance()->SetColorFilterPostProcess(data); }

bool ColorFilterButton::IsSelected(const PostProcessData& overallData) const {
  return overallData.CurrentColorFilterData->LUTId == settings.LUTId;
}

}  // namespace tinsel
