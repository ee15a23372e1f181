#pragma once

#include <optional>
#include <string>

#include "base/DateOnly.h"
#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/rates/TariffDirection.h"
#include "modules/haulvane/contracts/rates/TariffStatus.h"

namespace modules::haulvane {

// A haulage tariff: a dated price list of a customer (income), of a vendor (cost), or the tenant's
// standard list when it names no party. Not Accounting's tariff of the same name.
struct Tariff {
  QX_WIRE_RECORD(Tariff);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(TariffDirection, Direction) = TariffDirection::Income;
  QX_MEMBER(base::wire::NullableText, PartyOrganizationId);
  QX_MEMBER(base::wire::NullableText, Market, WhenMissing(std::string())) = std::string();  // a place
  QX_MEMBER(base::wire::NullableText, Note, WhenMissing(std::string())) = std::string();
  QX_MEMBER(std::optional<base::DateOnly>, From);
  QX_MEMBER(std::optional<base::DateOnly>, To);
  QX_MEMBER(TariffStatus, Status, WhenMissing(TariffStatus::Active)) = TariffStatus::Active;
  QX_MEMBER(std::optional<base::DateTimeOffset>, ChangedAt);
  QX_COMPUTED(IsStandard);

  // No party, or an empty one; a party of spaces is a party.
  bool IsStandard() const { return base::wire::TextOf(PartyOrganizationId).empty(); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::Tariff);
