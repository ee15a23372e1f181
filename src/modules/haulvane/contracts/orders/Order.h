#pragma once

#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/containers/ContainerStatus.h"
#include "modules/haulvane/contracts/parties/RecordParty.h"

namespace modules::haulvane {

// An order raised from a booking for one container line, or two on a twin chassis. Keyed by its reference.
struct Order {
  QX_WIRE_RECORD(Order);
  QX_MEMBER(base::wire::NullableText, Ref);
  QX_MEMBER(base::wire::NullableText, BookingRef);
  QX_MEMBER(base::wire::NullableText, CustomerOrganizationId);
  QX_MEMBER(base::wire::NullableText, LaneCode);
  // A booking line's id (BookingContainer::Id); empty when none.
  QX_MEMBER(base::wire::NullableText, ContainerLineId, WhenMissing(std::string())) = std::string();
  // The second line on a twin chassis; empty for one container.
  QX_MEMBER(base::wire::NullableText, SecondContainerLineId, WhenMissing(std::string())) = std::string();
  // The install's; an editor sends back the value it read.
  QX_MEMBER(std::optional<base::DateTimeOffset>, ChangedAt);
  QX_MEMBER(base::wire::RecordList<RecordParty>, Parties);  // as the install sent it, none or a list
  QX_MEMBER(base::wire::NullableText, OwnerObjectId);       // editors send none; the install fills it
  QX_COMPUTED(PartyList);
  QX_COMPUTED(IsTwin);
  QX_COMPUTED(LineIds);

  // Parties, or an empty list when there are none.
  base::wire::RecordList<RecordParty> PartyList() const { return RecordParty::ListOf(Parties); }
  // Two containers on a twin chassis: the second id is not empty. Missing ids count as empty.
  bool IsTwin() const { return !base::wire::TextOf(SecondContainerLineId).empty(); }
  // Both ids for a twin (the first even when empty), else the first when it is not empty, else none.
  base::wire::List<base::wire::NullableText> LineIds() const;

  // The label under which pages show a container status: "Appt set", "Past return-by"; any number
  // outside the table in its digits.
  static std::string Label(ContainerStatus status);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::Order);
