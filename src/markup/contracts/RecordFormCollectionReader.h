#pragma once

#include <string>

#include "base/JsonValue.h"
#include "markup/contracts/RecordFormCollection.h"
#include "markup/contracts/RecordFormReading.h"

namespace markup {

// Reads a collection tab: its table columns, row and header acts, row rules, header fields, target,
// tab rule and child dialog or picker, auditing each object's keys as it goes.
class RecordFormCollectionReader {
 public:
  // `path` is the tab's ("tabs[2]"). An element of "columns", "rowActions" or "rowRules", or a header
  // field, that is not an object fails as the JSON reader does.
  static RecordFormCollection ReadCollection(const RecordFormReading& reading, const base::JsonValue& tab,
                                             const std::string& path);
  // Notes a "placement" that disagrees with where the act is drawn; it never moves the act.
  static void CheckPlacement(const RecordFormReading& reading, const base::JsonValue& action,
                             const std::string& path, const std::string& act, bool onEachRow);
};

}  // namespace markup
