#pragma once

#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::datafactory {

// A dataset format the module knows.
struct DatasetFormat {
  QX_WIRE_RECORD(DatasetFormat);
  // A short lower-case name.
  QX_MEMBER(std::string, Id);
  QX_MEMBER(std::string, Label);
  // Each with its leading dot.
  QX_MEMBER(base::wire::List<std::string>, Extensions) = base::wire::EmptyList<std::string>();
  QX_MEMBER(std::string, MediaType);
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::DatasetFormat);
