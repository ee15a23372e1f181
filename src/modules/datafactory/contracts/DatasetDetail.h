#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/SchemaField.h"

namespace modules::datafactory {

// The full record of one dataset.
struct DatasetDetail {
  QX_WIRE_RECORD(DatasetDetail);
  QX_MEMBER(std::string, Id, NullKeepsDefault());
  QX_MEMBER(std::string, Source, NullKeepsDefault());
  QX_MEMBER(std::string, Format, NullKeepsDefault());
  QX_MEMBER(std::string, Path, NullKeepsDefault());
  QX_MEMBER(std::int64_t, Rows) = 0;
  QX_MEMBER(std::optional<base::DateTimeOffset>, LastWrite);
  // The ids of the pipelines that use it.
  QX_MEMBER(base::wire::List<std::string>, UsedIn) = base::wire::EmptyList<std::string>();
  // The top-level fields.
  QX_MEMBER(base::wire::List<SchemaField>, Schema) = base::wire::EmptyList<SchemaField>();
  // A note that the schema drifted.
  QX_MEMBER(std::optional<std::string>, DriftNote);
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::DatasetDetail);
