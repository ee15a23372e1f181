#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/parties/Contact.h"
#include "modules/accounting/contracts/parties/ContactLink.h"

namespace modules::accounting {

// A contact with its links to organizations.
struct ContactDetail {
  QX_WIRE_RECORD(ContactDetail);
  QX_MEMBER(std::optional<accounting::Contact>, Contact);
  QX_MEMBER(base::wire::RecordList<ContactLink>, Links);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::ContactDetail);
