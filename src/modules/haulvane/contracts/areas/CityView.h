#pragma once

#include <cstdint>
#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/areas/CityCode.h"
#include "modules/haulvane/contracts/areas/ServiceAreaCity.h"

namespace modules::haulvane {

// One row of the cities list; also what the city commands exclude and include.
struct CityView {
  QX_WIRE_RECORD(CityView);
  QX_MEMBER(std::optional<ServiceAreaCity>, City);
  QX_MEMBER(base::wire::List<base::wire::NullableText>, Reasons);  // as a member's; may be none
  QX_MEMBER(bool, Excluded) = false;                               // an exclusion keeps it out
  QX_MEMBER(base::wire::RecordList<CityCode>, Codes);
  QX_COMPUTED(HeldCodes);
  QX_COMPUTED(OnlyByItsOwnRule);

  // Codes some zone holds, an empty holder name included; codes that arrived null count 0.
  std::int32_t HeldCodes() const;
  // In only through a rule of its own: not excluded, and exactly the one reason "added individually".
  bool OnlyByItsOwnRule() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::CityView);
