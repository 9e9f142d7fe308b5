/*
 * Declares a button that is set up with one filter id and takes an empty id to mean no filter.
 */
#pragma once

#include <memory>
#include <string>

#include "finishing/buttons/post_process_button_base.h"

namespace tinsel {

struct ColorFilterData;

struct ColorFilterSettings {
  std::string LUTId;
};

/// Chooses a colour filter.
class ColorFilterButton : public PostProcessButtonBase {
 public:
  explicit ColorFilterButton(ColorFilterSettings settings)
      : PostProcessButtonBase(PostProcessType::COLORFILTER), settings(std::move(settings)) {}

 private:
  void Initialize() override;
  void Apply() override;
  bool IsSelected(const PostProcessData& overallData) const override;
  bool IsNone() const override { return settings.LUTId.empty(); }

  ColorFilterSettings settings;
  // Null until `Initialize`, which the base class runs in `Awake`; every press passes on this same
  // record.
  std::shared_ptr<ColorFilterData> data;
};

}  // namespace tinsel
