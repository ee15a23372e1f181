#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "modules/datafactory/contracts/PipelineSummary.h"

namespace modules::datafactory {

// The outcome of creating a pipeline: the new pipeline, or the sentence that refused it.
struct PipelineCreateResult {
  QX_WIRE_RECORD(PipelineCreateResult);
  QX_MEMBER(std::optional<PipelineSummary>, Created);
  QX_MEMBER(std::optional<std::string>, Error);
  QX_COMPUTED(Succeeded);

  bool Succeeded() const { return Created.has_value(); }
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::PipelineCreateResult);
