#pragma once

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// One charge line sent to be rated; the answer carries the same key.
struct RatingInput {
  QX_WIRE_RECORD(RatingInput);
  QX_MEMBER(base::wire::NullableText, Key);
  QX_MEMBER(base::wire::NullableText, ChargeCodeId);
  QX_MEMBER(base::Decimal, Qty);
  QX_MEMBER(base::wire::NullableText, Size);  // container-scale prices are given per size
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::RatingInput);
