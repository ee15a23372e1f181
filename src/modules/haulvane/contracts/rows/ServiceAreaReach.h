#pragma once

#include "base/wire/Record.h"

namespace modules::haulvane {

// What the install can do with the service area: store rules (a customer database is composed) and
// resolve a rule to cities (a reference database is composed). The service-area pages ask first.
struct ServiceAreaReach {
  QX_WIRE_RECORD(ServiceAreaReach);
  QX_MEMBER(bool, CanStore) = false;
  QX_MEMBER(bool, CanResolve) = false;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ServiceAreaReach);
