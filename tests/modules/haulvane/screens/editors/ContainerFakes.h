/*
 * Stands in for the container queries, commands and transitions with one object, so that a test
 * can hand the same instance to an editor in each role. Tests fill the public fields before a call
 * and read saves, creates and moves after it. The answers come back as finished tasks. A
 * transition updates stored, while a save is only recorded and leaves stored alone.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/contracts/containers/ContainerSaved.h"
#include "modules/haulvane/contracts/equipment/EquipmentUnit.h"
#include "modules/haulvane/contracts/ports/IContainerCommands.h"
#include "modules/haulvane/contracts/ports/IContainerQueries.h"
#include "modules/haulvane/contracts/ports/IContainerTransitions.h"
#include "modules/haulvane/contracts/rows/ContainerRow.h"
#include "modules/haulvane/contracts/rows/LineChoice.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"
#include "modules/haulvane/screens/editors/QuoteFakes.h"

namespace haulvane_editors_test {

class FakeContainerPorts final : public IContainerQueries,
                                 public IContainerCommands,
                                 public IContainerTransitions {
 public:
  base::Task<base::wire::RecordList<ContainerRow>> ListAsync(base::CancellationToken) override {
    return base::FromResult(ListOf<ContainerRow>({}));
  }
  base::Task<base::wire::NullableText> ConsigneeOfAsync(std::optional<Container>,
                                                        base::CancellationToken) override {
    return base::FromResult(consignee);
  }
  base::Task<base::wire::RecordList<LineChoice>> LineChoicesAsync(base::CancellationToken) override {
    return base::FromResult(ListOf<LineChoice>(lines));
  }
  base::Task<base::wire::RecordList<OrganizationSummary>> CustomerChoicesAsync(
      base::CancellationToken) override {
    // The failure travels inside the returned task instead of being thrown by the call, so the
    // caller meets it where it takes the result.
    if (customersNotComposed)
      return base::FromException<base::wire::RecordList<OrganizationSummary>>(
          std::make_exception_ptr(AccountingNotComposedException()));
    return base::FromResult(ListOf<OrganizationSummary>(customers));
  }
  base::Task<base::wire::RecordList<EquipmentUnit>> UnitChoicesAsync(bool gensets,
                                                                     base::CancellationToken) override {
    return base::FromResult(ListOf<EquipmentUnit>(gensets ? gensetUnits : chassisUnits));
  }
  base::Task<base::wire::RecordList<Terminal>> TerminalChoicesAsync(base::CancellationToken) override {
    return base::FromResult(ListOf<Terminal>(terminals));
  }
  // The container must hold a value, as it is dereferenced without a check. The answer echoes it
  // back and carries no refusal, so a save through this fake succeeds.
  base::Task<std::optional<ContainerSaved>> SaveAsync(std::optional<Container> container, bool create,
                                                      base::CancellationToken) override {
    saves.push_back(*container);
    creates.push_back(create);
    ContainerSaved saved;
    saved.Container = container;
    return base::FromResult(std::optional<ContainerSaved>(saved));
  }
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText,
                                                   base::CancellationToken) override {
    return base::FromResult(base::wire::NullableText());
  }
  // Works on stored whatever container the caller names, and does not check whether the lifecycle
  // permits the move. The move is recorded first, so refused ones count in moves too. A refusal
  // leaves stored untouched.
  base::Task<std::optional<ContainerSaved>> TransitionAsync(base::wire::NullableText, ContainerStatus to,
                                                            base::CancellationToken) override {
    moves.push_back(to);
    ContainerSaved saved;
    if (moveRefusal) {
      saved.Refusal = moveRefusal;
    } else {
      Container moved = stored;
      // Reads the old status before it is overwritten: OutGated to Held keeps OutGated as prior,
      // while a move to any other status clears the prior.
      moved.PriorStatus = to == ContainerStatus::Held ? std::optional(stored.Status) : std::nullopt;
      moved.Status = to;
      moved.ChangedAt = base::DateTimeOffset::FromUnixTimeSeconds(1797591600);
      stored = moved;
      saved.Container = moved;
    }
    return base::FromResult(std::optional<ContainerSaved>(saved));
  }

  Container stored;
  base::wire::NullableText consignee;
  std::vector<LineChoice> lines;
  std::vector<OrganizationSummary> customers;
  bool customersNotComposed = false;
  std::vector<EquipmentUnit> chassisUnits;
  std::vector<EquipmentUnit> gensetUnits;
  std::vector<Terminal> terminals;
  std::optional<std::string> moveRefusal;
  // saves and creates grow together, so equal indexes describe the same call until a test clears
  // one of them.
  std::vector<Container> saves;
  std::vector<bool> creates;
  std::vector<ContainerStatus> moves;
};

}  // namespace haulvane_editors_test
