#pragma once

#include <string>
#include <vector>

#include "base/JsonValue.h"
#include "markup/contracts/RecordFormChildDialog.h"
#include "markup/contracts/RecordFormPicker.h"
#include "markup/contracts/RecordFormReading.h"

namespace markup {

// Reads a collection tab's child dialog, a one-tab form of its own, and its picker.
class RecordFormDialogReader {
 public:
  // `path` is the dialog's ("tabs[3].dialog").
  static RecordFormChildDialog ReadDialog(const RecordFormReading& reading, const base::JsonValue& dialog,
                                          const std::string& path);
  // `path` is the picker's; host-owned keys and filters the tab cannot apply go to the tab's list.
  static RecordFormPicker ReadPicker(const RecordFormReading& reading, const base::JsonValue& picker,
                                     const std::string& path, std::vector<std::string>& hostOwned);
};

}  // namespace markup
