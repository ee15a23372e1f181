#pragma once

#include <string>

#include "base/wire/Record.h"

namespace modules::datafactory {

// What the host tells the module: the profile data directory it runs with.
struct DataFactoryAppOptions {
  QX_WIRE_RECORD(DataFactoryAppOptions);
  QX_MEMBER(std::string, DataDir);
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::DataFactoryAppOptions);
