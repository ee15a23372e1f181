#pragma once

#include <vector>

#include "tirsane/catalog/InspectableProperty.h"
#include "tirsane/catalog/PropertyRow.h"

namespace markup {

// The control table's rows of the record form's collection and parties tabs and its two tables.
class RecordFormTableRows {
 public:
  RecordFormTableRows() = delete;

  // AddRefusal, LinkKey and RuleBroken of the collection tab.
  static const std::vector<tirsane::PropertyRow>& CollectionProperties();
  static void AddCollectionRows(std::vector<tirsane::InspectableProperty>& rows);
  // The parties tab's, then the read-only table's, then the scale table's.
  static void AddPartiesAndTableRows(std::vector<tirsane::InspectableProperty>& rows);
};

}  // namespace markup
