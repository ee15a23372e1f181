#pragma once

#include <optional>
#include <string>

#include "base/DateOnly.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// The driver as the editor saves it: an existing organisation picked, or the name of a new one to create.
struct DriverDraft {
  QX_WIRE_RECORD(DriverDraft);
  QX_MEMBER(base::wire::NullableText, OrganizationId);
  QX_MEMBER(base::wire::NullableText, NewOrganizationName);
  QX_MEMBER(base::wire::NullableText, First, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Last, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, TradingName, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Cdl, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Twic, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Endorsements, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, DomicileLocode, WhenMissing(std::string())) = std::string();
  // As typed: the install reads the number.
  QX_MEMBER(base::wire::NullableText, TripsPerDay, WhenMissing(std::string())) = std::string();
  QX_MEMBER(bool, Subcontracted) = false;
  QX_MEMBER(base::wire::NullableText, Settlement, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Insurer, WhenMissing(std::string())) = std::string();
  QX_MEMBER(std::optional<base::DateOnly>, InsuranceExpiry);
  QX_MEMBER(base::wire::NullableText, ContactId, WhenMissing(std::string())) = std::string();
  QX_MEMBER(bool, IsNew, WhenMissing(true)) = true;  // false when the draft changes a driver
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::DriverDraft);
