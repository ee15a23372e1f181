#pragma once

#include <vector>

#include "tirsane/catalog/InspectableProperty.h"
#include "tirsane/catalog/PropertyRow.h"

namespace markup {

// The control table's rows of the main view and its blade elements.
class MainViewTableRows {
 public:
  MainViewTableRows() = delete;

  static const tirsane::PropertyRow& SummaryFontSize();
  static const tirsane::PropertyRow& SummaryText();
  static const tirsane::PropertyRow& CollapseWidth();
  // The empty state's, then the summary's inspectable rows.
  static void AddBladeRows(std::vector<tirsane::InspectableProperty>& rows);
  static void AddMainViewRows(std::vector<tirsane::InspectableProperty>& rows);
};

}  // namespace markup
