#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// One party named on a quote, booking or order: a role key ("customer", "billTo", "ssl", "notify",
// "consignee"), the organisation, and the contact there, empty when the organisation is named alone.
struct RecordParty {
  QX_WIRE_RECORD(RecordParty);
  QX_MEMBER(base::wire::NullableText, Role);
  QX_MEMBER(base::wire::NullableText, OrganizationId);
  QX_MEMBER(base::wire::NullableText, ContactId, WhenMissing(std::string())) = std::string();

  // A record's parties as code walks them: the list, or an empty one when the install sent none.
  static base::wire::RecordList<RecordParty> ListOf(const base::wire::RecordList<RecordParty>& parties) {
    return parties ? parties : base::wire::EmptyList<std::optional<RecordParty>>();
  }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::RecordParty);
