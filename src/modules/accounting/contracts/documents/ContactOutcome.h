#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/parties/ContactDetail.h"

namespace modules::accounting {

// The result of saving a contact with its links: the stored contact, or the refusal sentence.
struct ContactOutcome {
  QX_WIRE_RECORD(ContactOutcome);
  QX_MEMBER(std::optional<accounting::ContactDetail>, Saved);
  QX_MEMBER(base::wire::NullableText, Refusal);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::ContactOutcome);
