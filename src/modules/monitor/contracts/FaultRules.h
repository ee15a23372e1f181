#pragma once

#include <string>

namespace modules::monitor {

struct FaultGroup;

struct FaultRules {
  // What the faults screen copies for a group: fingerprint, type and message on three lines.
  static std::string CopyText(const FaultGroup& group);
};

}  // namespace modules::monitor
