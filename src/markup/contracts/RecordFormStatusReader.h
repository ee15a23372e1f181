#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/JsonValue.h"
#include "markup/contracts/RecordFormHeaderStatus.h"

namespace markup {

// Reads a record form's "headerStatus" object and checks it: the control, the transitions, the moves
// a person may make and what events do.
class RecordFormStatusReader {
 public:
  struct Settable {
    std::vector<std::string> ByPerson;
    std::optional<std::string> ByEvents;
    bool IsSettable = false;
  };

  // A transition that is neither a string nor null fails as the JSON reader does.
  static RecordFormHeaderStatus ReadHeaderStatus(const base::JsonValue& headerStatus,
                                                 std::vector<std::string>& problems);
  static Settable ReadSettable(const base::JsonValue& headerStatus,
                               const std::map<std::string, std::vector<RecordFormTransition>>& transitions,
                               std::vector<std::string>& problems);
};

}  // namespace markup
