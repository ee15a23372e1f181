#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// The result of committing a pay run over bill numbers: the pay run's number, or the refusal sentence.
struct PayRunOutcome {
  QX_WIRE_RECORD(PayRunOutcome);
  QX_MEMBER(base::wire::NullableText, Number);
  QX_MEMBER(base::wire::NullableText, Refusal);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::PayRunOutcome);
