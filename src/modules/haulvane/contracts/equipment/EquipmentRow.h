#pragma once

#include <cstdint>
#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/contracts/equipment/EquipmentUnit.h"

namespace modules::haulvane {

// One row of the equipment list: the unit, its days on hire (none when not on hire) and the containers
// it is under or on.
struct EquipmentRow {
  QX_WIRE_RECORD(EquipmentRow);
  QX_MEMBER(std::optional<EquipmentUnit>, Unit);
  QX_MEMBER(std::optional<std::int32_t>, Days);
  QX_MEMBER(base::wire::RecordList<Container>, UnderContainers);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::EquipmentRow);
