#pragma once

#include <string>

#include "base/wire/Record.h"

namespace modules::datafactory {

// Why a pipeline may not be deleted.
struct DeleteRefusal {
  QX_WIRE_RECORD(DeleteRefusal);
  QX_MEMBER(std::string, Reason);
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::DeleteRefusal);
