#pragma once

#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/rates/RateReturnType.h"

namespace modules::haulvane {

// Where the empty goes after the move: the terminal id or port key for those two kinds, empty otherwise.
struct RateReturn {
  QX_WIRE_RECORD(RateReturn);
  QX_MEMBER(RateReturnType, Type) = RateReturnType::SameAsOrigin;
  QX_MEMBER(base::wire::NullableText, Ref, WhenMissing(std::string())) = std::string();
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::RateReturn);
