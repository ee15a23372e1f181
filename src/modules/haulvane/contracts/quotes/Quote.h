#pragma once

#include <cstdint>
#include <optional>

#include "base/DateOnly.h"
#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/parties/RecordParty.h"
#include "modules/haulvane/contracts/quotes/QuoteKind.h"
#include "modules/haulvane/contracts/quotes/QuoteStatus.h"

namespace modules::haulvane {

// A quote or price sheet: prices offered to a customer for haulage on a lane, keyed by its reference.
struct Quote {
  QX_WIRE_RECORD(Quote);
  QX_MEMBER(base::wire::NullableText, Ref);
  QX_MEMBER(base::wire::NullableText, CustomerRef);
  QX_MEMBER(QuoteKind, Kind) = QuoteKind::PriceSheet;
  QX_MEMBER(base::wire::NullableText, CustomerOrganizationId);  // empty when none is chosen
  QX_MEMBER(std::optional<base::DateOnly>, ValidUntil);
  QX_MEMBER(base::wire::NullableText, LaneCode);
  QX_MEMBER(base::wire::NullableText, Equipment);  // a container size code; empty when none is chosen
  QX_MEMBER(std::int32_t, ContainersExpected) = 0;
  QX_MEMBER(QuoteStatus, Status) = QuoteStatus::Draft;
  QX_MEMBER(base::wire::NullableText, BookingRef);  // once converted
  // The install's; an editor sends back the value it read.
  QX_MEMBER(std::optional<base::DateTimeOffset>, ChangedAt);
  QX_MEMBER(base::wire::RecordList<RecordParty>, Parties);  // as the install sent it, none or a list
  QX_MEMBER(base::wire::NullableText, OwnerObjectId);       // editors send none; the install fills it
  QX_COMPUTED(PartyList);

  // Parties, or an empty list when there are none: what code walking the parties reads.
  base::wire::RecordList<RecordParty> PartyList() const { return RecordParty::ListOf(Parties); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::Quote);
