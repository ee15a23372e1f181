#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/TimeSpan.h"
#include "base/wire/Record.h"
#include "modules/datafactory/contracts/RunState.h"
#include "modules/datafactory/contracts/RunWindow.h"

namespace modules::datafactory {

// One pipeline run.
struct RunSummary {
  QX_WIRE_RECORD(RunSummary);
  QX_MEMBER(std::string, Id, NullKeepsDefault());
  QX_MEMBER(std::string, PipelineId, NullKeepsDefault());
  QX_MEMBER(RunState, State) = RunState::Succeeded;
  QX_MEMBER(base::DateTimeOffset, Started);
  // None while the run is running.
  QX_MEMBER(std::optional<base::DateTimeOffset>, Ended);
  QX_MEMBER(std::int32_t, ActivitiesDone) = 0;
  QX_MEMBER(std::int32_t, ActivitiesTotal) = 0;
  QX_MEMBER(std::int64_t, RowsMoved) = 0;
  // The failure message of a failed run.
  QX_MEMBER(std::optional<std::string>, Error);
  // Who or what started it: "Manual" from the screens, "Agent" from chat agents, else a trigger. Older
  // installs leave it out, and they only started runs by hand.
  QX_MEMBER(std::optional<std::string>, StartedBy, WhenMissing("Manual")) = "Manual";
  QX_MEMBER(std::optional<RunWindow>, Window);
  QX_COMPUTED(Duration);
  QX_COMPUTED(ShowsProgressDetail);

  std::optional<base::TimeSpan> Duration() const {
    if (!Ended) return std::nullopt;
    return *Ended - Started;
  }
  bool ShowsProgressDetail() const { return State == RunState::Failed; }
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::RunSummary);
