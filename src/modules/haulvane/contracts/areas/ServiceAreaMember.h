#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/areas/ServiceAreaCity.h"

namespace modules::haulvane {

// One city inside the service area, with the reasons it is in (each a rule's Reason).
struct ServiceAreaMember {
  QX_WIRE_RECORD(ServiceAreaMember);
  QX_MEMBER(std::optional<ServiceAreaCity>, City);
  QX_MEMBER(base::wire::List<base::wire::NullableText>, Reasons);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ServiceAreaMember);
