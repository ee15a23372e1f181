#pragma once

#include <optional>
#include <string>

#include "tirsane/controls/StatusTone.h"

namespace tirsane {

// One lifecycle status of a record, as a status badge shows it and offers it as a move.
class StatusOption {
 public:
  // The status as the record stores it.
  std::string Value;
  // The caption.
  std::string Text;
  // Menu text for moving to this status; none uses Text.
  std::optional<std::string> Verb;
  StatusTone Tone = StatusTone::Neutral;
};

}  // namespace tirsane
