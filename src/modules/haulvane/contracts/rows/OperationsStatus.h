#pragma once

#include <cstdint>
#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// The figures of the haulage status line. A count is none when the install does not count it; 0 is a
// count like any other.
struct OperationsStatus {
  QX_WIRE_RECORD(OperationsStatus);
  QX_MEMBER(base::wire::NullableText, Yard);  // the label of the yard it is about; empty or none for none
  QX_MEMBER(std::optional<std::int32_t>, OnDuty);         // drivers on duty
  QX_MEMBER(std::optional<std::int32_t>, WithoutDriver);  // current trips without a driver
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::OperationsStatus);
