#pragma once

#include <cstddef>
#include <functional>

#include "base/wire/Record.h"

namespace modules::administration {

// The value of an answered write: it carries nothing, so every Done equals every other.
struct Done {
  QX_WIRE_RECORD(Done);
};

}  // namespace modules::administration

template <>
struct std::hash<modules::administration::Done> {
  std::size_t operator()(const modules::administration::Done&) const noexcept { return 0; }
};

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::administration::Done);
