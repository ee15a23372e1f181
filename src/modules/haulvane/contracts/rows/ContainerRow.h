#pragma once

#include <cstdint>
#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/contracts/orders/Order.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"

namespace modules::haulvane {

// One row of the containers list, assembled by the install from several areas.
struct ContainerRow {
  QX_WIRE_RECORD(ContainerRow);
  QX_MEMBER(std::optional<haulvane::Container>, Container);
  QX_MEMBER(std::optional<OrganizationSummary>, Line);      // none when Accounting knows no such line
  QX_MEMBER(std::optional<OrganizationSummary>, Customer);  // likewise
  QX_MEMBER(std::optional<haulvane::Terminal>, Terminal);
  // Days from the install's today to the last free day: 0 on it, negative once past; none without one.
  QX_MEMBER(std::optional<std::int32_t>, LfdDays);
  QX_MEMBER(base::wire::RecordList<Order>, Orders);  // the orders that move this container
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ContainerRow);
