#pragma once

#include <optional>
#include <string>

#include "base/DateOnly.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/pricing/TariffVersion.h"

namespace modules::accounting {

// The prices of one charge code, for everybody (the standard tariff, with no organization) or for one
// organization, as dated versions in the install's order.
struct Tariff {
  QX_WIRE_RECORD(Tariff);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, Code);  // the charge code priced; the rates page's title
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, OrganizationId);    // none for the standard tariff
  QX_MEMBER(base::wire::NullableText, OrganizationName);  // none for the standard tariff
  QX_MEMBER(base::wire::RecordList<TariffVersion>, Versions);

  // The first version, in list order, in force on the date; none in a gap, before the first start or
  // after the last end.
  std::optional<TariffVersion> On(const base::DateOnly& date) const;
  // Where the rate in force on the date comes from: "12.50 per hour from Acme's tariff, effective
  // 1 Mar 2025 until 30 Jun 2025."
  std::string Provenance(const base::DateOnly& date) const;
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::Tariff);
