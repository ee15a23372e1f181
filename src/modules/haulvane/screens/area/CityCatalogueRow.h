#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "modules/haulvane/contracts/areas/ServiceAreaCity.h"

namespace modules::haulvane {

// One census place of a catalogue answer, and where it stands in the service area.
struct CityCatalogueRow {
  QX_WIRE_RECORD(CityCatalogueRow);
  QX_MEMBER(std::optional<ServiceAreaCity>, City);
  QX_MEMBER(bool, Inside) = false;
  QX_MEMBER(bool, Excluded) = false;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::CityCatalogueRow);
