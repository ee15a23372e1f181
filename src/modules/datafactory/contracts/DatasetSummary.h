#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "modules/datafactory/contracts/Freshness.h"

namespace modules::datafactory {

// One row of the dataset list.
struct DatasetSummary {
  QX_WIRE_RECORD(DatasetSummary);
  QX_MEMBER(std::string, Id, NullKeepsDefault());
  QX_MEMBER(std::string, Source, NullKeepsDefault());
  // The format's name as the install reports it.
  QX_MEMBER(std::string, Format, NullKeepsDefault());
  QX_MEMBER(std::int64_t, Rows) = 0;
  QX_MEMBER(std::optional<base::DateTimeOffset>, LastWrite);
  QX_MEMBER(modules::datafactory::Freshness, Freshness) = Freshness::Fresh;
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::DatasetSummary);
