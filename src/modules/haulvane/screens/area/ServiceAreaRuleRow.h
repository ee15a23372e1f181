#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "modules/haulvane/contracts/areas/ServiceAreaRule.h"

namespace modules::haulvane {

// One row of the service-area rules grid: the rule and how many member cities carry its reason.
struct ServiceAreaRuleRow {
  QX_WIRE_RECORD(ServiceAreaRuleRow);
  QX_MEMBER(std::optional<ServiceAreaRule>, Rule);
  QX_MEMBER(std::int32_t, Cities) = 0;  // −1 for an exclusion
  QX_COMPUTED(CitiesCell);
  QX_COMPUTED(AddedCell);

  // "−1" (a real minus sign) for an exclusion, else the count with thousands separators.
  std::string CitiesCell() const;
  // "ana · 2025-03-05", the one that is there, or "—".
  std::string AddedCell() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ServiceAreaRuleRow);
