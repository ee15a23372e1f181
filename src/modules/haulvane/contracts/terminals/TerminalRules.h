#pragma once

#include <string>
#include <vector>

#include "modules/haulvane/contracts/terminals/Terminal.h"

namespace modules::haulvane {

// What a terminal still lacks before it can be used.
class TerminalRules {
 public:
  // "operator", "time zone", "gate hours" for each of those that is empty, in that order; a field of
  // spaces counts as filled. A null terminal is refused naming "terminal".
  static std::vector<std::string> StillMissing(const Terminal* terminal);
};

}  // namespace modules::haulvane
