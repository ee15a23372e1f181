#pragma once

#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/TimeSpan.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/PipelineState.h"

namespace modules::datafactory {

// One row of the pipeline list, as the install sends it.
struct PipelineSummary {
  QX_WIRE_RECORD(PipelineSummary);
  // The pipeline's name, which identifies it.
  QX_MEMBER(std::string, Id, NullKeepsDefault());
  QX_MEMBER(std::string, Folder, NullKeepsDefault());
  QX_MEMBER(std::string, Source, NullKeepsDefault());
  QX_MEMBER(std::string, Sink, NullKeepsDefault());
  // The trigger that starts it, as shown to the user.
  QX_MEMBER(std::string, Trigger, NullKeepsDefault());
  QX_MEMBER(PipelineState, State) = PipelineState::Succeeded;
  QX_MEMBER(std::optional<base::DateTimeOffset>, LastRunAt);
  // The most recent runs, up to ten, in the install's order.
  QX_MEMBER(base::wire::List<base::TimeSpan>, LastTenDurations) = base::wire::EmptyList<base::TimeSpan>();
  QX_COMPUTED(Median);
  QX_COMPUTED(IsEnabled);

  // The median of LastTenDurations; none without durations. Two middle values average on their ticks,
  // truncated toward zero.
  std::optional<base::TimeSpan> Median() const;
  bool IsEnabled() const { return State != PipelineState::Paused; }
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::PipelineSummary);
