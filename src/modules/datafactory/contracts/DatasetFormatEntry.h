#pragma once

#include "base/wire/Record.h"
#include "modules/datafactory/contracts/DatasetFormat.h"

namespace modules::datafactory {

// A format a host or module adds by registering it in the service collection.
struct DatasetFormatEntry {
  QX_WIRE_RECORD(DatasetFormatEntry);
  QX_MEMBER(DatasetFormat, Format);
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::DatasetFormatEntry);
