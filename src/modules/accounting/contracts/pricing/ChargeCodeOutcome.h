#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/pricing/ChargeCode.h"

namespace modules::accounting {

// The result of saving a charge code: the stored code, or the install's refusal sentence.
struct ChargeCodeOutcome {
  QX_WIRE_RECORD(ChargeCodeOutcome);
  QX_MEMBER(std::optional<ChargeCode>, Saved);
  QX_MEMBER(base::wire::NullableText, Refusal);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::ChargeCodeOutcome);
