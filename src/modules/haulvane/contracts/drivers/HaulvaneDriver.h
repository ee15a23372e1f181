#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateOnly.h"
#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// A driver: an organisation kept with the parties (a person on the payroll or a subcontractor) with the
// facts the dispatcher needs. Keyed by the organisation id, which trips carry as their driver id.
struct HaulvaneDriver {
  QX_WIRE_RECORD(HaulvaneDriver);
  QX_MEMBER(base::wire::NullableText, OrganizationId);
  QX_MEMBER(base::wire::NullableText, First, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Last, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Cdl, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Twic, WhenMissing(std::string())) = std::string();
  // Separated by "·" or ","; a reefer endorsement is the word "Reefer".
  QX_MEMBER(base::wire::NullableText, Endorsements, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, DomicileLocode, WhenMissing(std::string())) = std::string();
  QX_MEMBER(std::optional<std::int32_t>, TripsPerDay);  // no limit when none
  QX_MEMBER(bool, Subcontracted) = false;
  QX_MEMBER(base::wire::NullableText, Settlement, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Insurer, WhenMissing(std::string())) = std::string();
  QX_MEMBER(std::optional<base::DateOnly>, InsuranceExpiry);
  QX_MEMBER(base::wire::NullableText, ContactId, WhenMissing(std::string())) = std::string();
  QX_MEMBER(std::optional<base::DateTimeOffset>, ChangedAt);
  QX_MEMBER(base::wire::NullableText, TradingName, WhenMissing(std::string())) = std::string();
  QX_MEMBER(std::optional<base::DateOnly>, OffDutyOn);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::HaulvaneDriver);
