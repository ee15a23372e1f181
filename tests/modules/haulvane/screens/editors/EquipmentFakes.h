/*
 * Stands in for the equipment store during tests: reads answer from public fields that a test
 * fills beforehand, and commands append their arguments to vectors that it checks afterwards.
 * Commands don't touch the rows, so a list read after a delete returns the same units until the
 * test changes them. Each call hands back a finished task, and a fault or refusal has to be set
 * before the page makes the call.
 */
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/equipment/EquipmentRow.h"
#include "modules/haulvane/contracts/equipment/EquipmentSaved.h"
#include "modules/haulvane/contracts/ports/IEquipmentCommands.h"
#include "modules/haulvane/contracts/ports/IEquipmentQueries.h"
#include "modules/haulvane/screens/editors/EditorFakes.h"

namespace haulvane_editors_test {

// The rate is passed as text, so a test writes "1250.5" and gets exactly that decimal. Dates such
// as OnHireSince stay unset; a test that needs them fills them in.
inline EquipmentUnit UnitOf(std::string num, EquipmentStatus status, std::string rate,
                            std::string pool = "DCLI") {
  EquipmentUnit unit;
  unit.Num = std::move(num);
  unit.Kind = "Chassis";
  unit.Pool = std::move(pool);
  unit.Status = status;
  unit.Rate = base::Decimal::Parse(rate);
  unit.LastKnown = "Pier 400";
  return unit;
}

class FakeEquipmentPorts final : public IEquipmentQueries, public IEquipmentCommands {
 public:
  base::Task<base::wire::RecordList<EquipmentRow>> ListAsync(base::CancellationToken) override {
    ++lists;
    // The fault travels inside the returned task rather than being thrown by the call, and the
    // read has already been counted by then.
    if (listFault) return base::FromException<base::wire::RecordList<EquipmentRow>>(listFault);
    return base::FromResult(ListOf<EquipmentRow>(rows));
  }
  base::Task<base::DateOnly> TodayAsync(base::CancellationToken) override { return base::FromResult(today); }
  base::Task<std::optional<EquipmentSaved>> SaveAsync(std::optional<EquipmentUnit> unit, bool create,
                                                      base::CancellationToken) override {
    // A unit must be present here, because the optional is dereferenced without a test.
    saves.push_back(*unit);
    creates.push_back(create);
    EquipmentSaved saved;
    saved.Unit = unit;
    return base::FromResult(std::optional<EquipmentSaved>(saved));
  }
  base::Task<std::optional<EquipmentSaved>> TransitionAsync(base::wire::NullableText num, EquipmentStatus to,
                                                            base::CancellationToken) override {
    moves.push_back(to);
    EquipmentSaved saved;
    // The answer is built anew from the number, with rate 40 and no link to earlier saves. A
    // different rate in the next save must therefore come from the editor's own text.
    EquipmentUnit unit = UnitOf(base::wire::TextOf(num), to, "40");
    if (to == EquipmentStatus::InShop) unit.InShopSince = today;
    saved.Unit = unit;
    return base::FromResult(std::optional<EquipmentSaved>(saved));
  }
  base::Task<std::optional<EquipmentSaved>> OffHireAsync(base::wire::NullableText num,
                                                         base::CancellationToken) override {
    offHired.push_back(base::wire::TextOf(num));
    EquipmentSaved saved;
    // The number is recorded even when the off-hire is refused; the refusal is part of a normal
    // answer, not an exception.
    if (offHireRefusal) saved.Refusal = offHireRefusal;
    return base::FromResult(std::optional<EquipmentSaved>(saved));
  }
  base::Task<> DeleteAsync(base::wire::NullableText num, base::CancellationToken) override {
    deleted.push_back(base::wire::TextOf(num));
    return base::CompletedTask();
  }

  std::vector<EquipmentRow> rows;
  std::exception_ptr listFault;
  // A fixed date keeps day counts repeatable: a unit on hire since 1 December reads as 10 days.
  base::DateOnly today = base::DateOnly::FromYearMonthDay(std::chrono::year{2026} / 12 / 11);
  std::optional<std::string> offHireRefusal;
  // Filled in call order together with creates, so the same index in both describes one save.
  std::vector<EquipmentUnit> saves;
  std::vector<bool> creates;
  std::vector<EquipmentStatus> moves;
  std::vector<std::string> offHired;
  std::vector<std::string> deleted;
  int lists = 0;
};

}  // namespace haulvane_editors_test
