#pragma once

#include <optional>
#include <string>

#include "base/Text.h"
#include "base/wire/Record.h"
#include "modules/datafactory/contracts/PipelineStateFilter.h"

namespace modules::datafactory {

// What the pipeline list asks for: a state, a trigger text and a search text.
struct PipelineFilter {
  QX_WIRE_RECORD(PipelineFilter);
  QX_MEMBER(PipelineStateFilter, State) = PipelineStateFilter::All;
  QX_MEMBER(std::optional<std::string>, Trigger);
  QX_MEMBER(std::optional<std::string>, Search);
  QX_COMPUTED(IsEmpty);

  // All states, and both texts absent or blank.
  bool IsEmpty() const {
    return State == PipelineStateFilter::All && (!Trigger || base::IsBlank(*Trigger)) &&
           (!Search || base::IsBlank(*Search));
  }
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::PipelineFilter);
