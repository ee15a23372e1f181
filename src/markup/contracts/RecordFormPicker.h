#pragma once

#include <optional>
#include <string>

#include "markup/contracts/RecordFormOptions.h"
#include "markup/contracts/RecordFormPickerFilter.h"

namespace markup {

// The pick box with which a collection row links an existing record.
struct RecordFormPicker {
  std::string Control;
  RecordFormOptions Options;
  std::optional<std::string> FilterText;  // as written
  std::optional<RecordFormPickerFilter> Filter;
  std::optional<std::string> Key;  // the row field that receives the picked id
  std::optional<std::string> Label;
  std::optional<float> Width;

  bool operator==(const RecordFormPicker&) const = default;
  std::string ToString() const;
};

}  // namespace markup
