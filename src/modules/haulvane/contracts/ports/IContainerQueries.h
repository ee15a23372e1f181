#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/contracts/equipment/EquipmentUnit.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/rows/ContainerRow.h"
#include "modules/haulvane/contracts/rows/LineChoice.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"

namespace modules::haulvane {

// The reads behind the containers list and the container editor: the consignee of a box, line, customer and
// terminal choices, and the equipment units offered (generator sets or the others).
class IContainerQueries {
 public:
  virtual ~IContainerQueries() = default;
  virtual base::Task<base::wire::RecordList<ContainerRow>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::NullableText> ConsigneeOfAsync(
      std::optional<Container> box, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<LineChoice>> LineChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<OrganizationSummary>> CustomerChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<EquipmentUnit>> UnitChoicesAsync(
      bool gensets, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<Terminal>> TerminalChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
