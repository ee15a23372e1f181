#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/parties/OrganizationSite.h"

namespace modules::accounting {

// The result of saving a site: the stored site, or the install's refusal sentence.
struct SiteOutcome {
  QX_WIRE_RECORD(SiteOutcome);
  QX_MEMBER(std::optional<OrganizationSite>, Saved);
  QX_MEMBER(base::wire::NullableText, Refusal);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::SiteOutcome);
