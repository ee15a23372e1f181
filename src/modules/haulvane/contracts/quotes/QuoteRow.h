#pragma once

#include <cstdint>
#include <optional>

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/lanes/Lane.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/quotes/Quote.h"

namespace modules::haulvane {

// One row of the quotes list with the install's counts and values.
struct QuoteRow {
  QX_WIRE_RECORD(QuoteRow);
  QX_MEMBER(std::optional<haulvane::Quote>, Quote);
  QX_MEMBER(std::optional<OrganizationSummary>, Customer);  // none when Accounting does not know it
  QX_MEMBER(std::optional<haulvane::Lane>, Lane);           // none for ad hoc work
  QX_MEMBER(std::int32_t, ChargeCount) = 0;
  QX_MEMBER(std::int32_t, PendingCount) = 0;  // charge lines not yet invoiced
  QX_MEMBER(base::Decimal, Value);
  QX_MEMBER(base::Decimal, NotYetInvoiced);
  QX_MEMBER(std::int32_t, ContainerLines) = 0;
  QX_MEMBER(bool, PastValid) = false;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::QuoteRow);
