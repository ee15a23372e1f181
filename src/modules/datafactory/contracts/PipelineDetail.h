/*
 * Holds the descriptive settings of one pipeline as a wire record, with no behaviour of its own;
 * the flow between activities is kept in PipelineGraph instead.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/TimeSpan.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::datafactory {

// The facts of one pipeline.
struct PipelineDetail {
  QX_WIRE_RECORD(PipelineDetail);
  QX_MEMBER(std::string, Id, NullKeepsDefault());
  QX_MEMBER(std::string, Folder, NullKeepsDefault());
  QX_MEMBER(std::string, Description, NullKeepsDefault());
  QX_MEMBER(std::string, Trigger, NullKeepsDefault());
  QX_MEMBER(std::string, Container, NullKeepsDefault());
  QX_MEMBER(std::int32_t, Concurrency) = 0;
  QX_MEMBER(base::TimeSpan, Timeout);
  QX_MEMBER(std::string, Owner, NullKeepsDefault());
  // Empty when there is no publish time, so test it before use.
  QX_MEMBER(std::optional<base::DateTimeOffset>, LastPublishedAt);
  // Starts as an empty list, not a null one, so a default-built record can be iterated.
  QX_MEMBER(base::wire::List<std::string>, Activities) = base::wire::EmptyList<std::string>();
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::PipelineDetail);
