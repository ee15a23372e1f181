#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "base/EnumText.h"
#include "base/wire/Record.h"

namespace modules::chat {

QX_ENUM(WorkflowEventTone, std::int32_t, Step = 0, Routing = 1, Approval = 2, Completion = 3)

// One line of a run's event log: seconds since the run started, what happened, and how it is coloured.
struct WorkflowEventRow {
  QX_WIRE_RECORD_OWN_EQUALITY(WorkflowEventRow);
  QX_MEMBER(double, Seconds) = 0;
  QX_MEMBER(std::string, Text);
  QX_MEMBER(WorkflowEventTone, Tone) = WorkflowEventTone::Step;

  // Two NaN times are the same time.
  bool operator==(const WorkflowEventRow& other) const {
    const bool sameSeconds = Seconds == other.Seconds || (std::isnan(Seconds) && std::isnan(other.Seconds));
    return sameSeconds && Text == other.Text && Tone == other.Tone;
  }
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::WorkflowEventRow);
