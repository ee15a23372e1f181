#pragma once

#include <memory>
#include <optional>
#include <string>

#include "application/relay/RelayOperation.h"
#include "base/DateOnly.h"
#include "modules/haulvane/contracts/HaulvaneRelayJson.h"
#include "modules/haulvane/contracts/appointments/AppointmentBoard.h"
#include "modules/haulvane/contracts/dispatch/BoardRow.h"
#include "modules/haulvane/contracts/dispatch/DutyRow.h"
#include "modules/haulvane/contracts/operations/OperationsSnapshot.h"
#include "modules/haulvane/contracts/rows/OperationsStatus.h"
#include "modules/haulvane/contracts/yards/YardBoard.h"
#include "support/ScriptedInstall.h"

namespace haulvane_test {

// The firm's day (HaulvaneWork) as its install answers it on the morning the composed editions' fixed
// clock reads (14 Mar 2025): the operations snapshot behind Today, the status line's figures, the
// dispatch board with the drivers on duty, the appointment board of four terminals and the yard.
struct HaulvaneData {
  base::DateOnly Today;
  modules::haulvane::OperationsSnapshot Snapshot;
  modules::haulvane::OperationsStatus Status;
  base::wire::RecordList<modules::haulvane::BoardRow> Board;
  base::wire::RecordList<modules::haulvane::DutyRow> OnDuty;
  modules::haulvane::AppointmentBoard Appointments;
  modules::haulvane::YardBoard Yard;

  static HaulvaneData Sample();
};

// Scripts the operations reads `data` holds on `install`: the snapshot, the status line and the three
// boards. ScriptHaulvaneModule (HaulvaneModuleInstall.h) scripts every page of the module.
void ScriptHaulvane(test_support::ScriptedInstall& install,
                    const HaulvaneData& data = HaulvaneData::Sample());

// Answers every call of `operation` with `body`, a reply document.
void AnswerHaulvane(test_support::ScriptedInstall& install, const application::RelayOperation& operation,
                    std::string body);

// Holds the next answers of `operation` until the returned hold is released, then gives `body`.
std::shared_ptr<test_support::HeldReply> HoldHaulvane(test_support::ScriptedInstall& install,
                                                      const application::RelayOperation& operation,
                                                      std::string body);

// {"value": <value in the module's wire form>}.
template <class T>
std::string HaulvaneReply(const T& value) {
  return "{\"value\":" + modules::haulvane::HaulvaneRelayJson::Default().Serialize(value) + "}";
}

// A fault reply the relay client reads as a RelayUnreachableException carrying `message`.
std::string UnreachableReply(const std::string& message);

}  // namespace haulvane_test
