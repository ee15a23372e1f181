#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/PipelineEmptyState.h"
#include "modules/datafactory/contracts/PipelineSummary.h"

namespace modules::datafactory {

// The pipelines a filtered list keeps, in the install's order, and why it is empty.
struct PipelineListResult {
  QX_WIRE_RECORD(PipelineListResult);
  QX_MEMBER(base::wire::List<PipelineSummary>, Rows) = base::wire::EmptyList<PipelineSummary>();
  QX_MEMBER(PipelineEmptyState, Empty) = PipelineEmptyState::None;
  QX_COMPUTED(EmptyMessage);

  // What the list shows in place of rows; none while it is not empty.
  std::optional<std::string> EmptyMessage() const;
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::PipelineListResult);
