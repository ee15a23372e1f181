#pragma once

#include <string>

#include "base/JsonValue.h"
#include "markup/contracts/RecordFormParties.h"
#include "markup/contracts/RecordFormReading.h"

namespace markup {

// Reads a parties tab: its roles, what each role's choice is saved into, the card lines and the two
// pickers of every card.
class RecordFormPartiesReader {
 public:
  // `path` is the tab's ("tabs[3]"); findings go to the contract's problems.
  static RecordFormParties ReadParties(const RecordFormReading& reading, const base::JsonValue& tab,
                                       const std::string& path);
};

}  // namespace markup
