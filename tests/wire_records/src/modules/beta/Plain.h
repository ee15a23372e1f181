#pragma once

namespace modules::beta {

struct Plain {
  int Value = 0;
};

}  // namespace modules::beta

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::beta::Plain);
