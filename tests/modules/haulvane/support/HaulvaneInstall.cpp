#include "modules/haulvane/support/HaulvaneInstall.h"

#include <utility>
#include <vector>

#include "base/Decimal.h"
#include "base/JsonValue.h"
#include "modules/haulvane/contracts/relay/HaulvaneOperations.h"

namespace haulvane_test {

using namespace modules::haulvane;

namespace {

test_support::Reply HaulvaneOk(std::string body) {
  return test_support::Reply{200, std::move(body)};
}

void OnHaulvane(test_support::ScriptedInstall& install, const application::RelayOperation& operation,
                std::string body) {
  install.OnCall(operation.Module, operation.Port, operation.Method,
                 [body = std::move(body)](const base::JsonValue&) { return HaulvaneOk(body); });
}

BoardTrip NeedingDriverTrip(const char* order, const char* route, const char* leg, const char* container,
                            const char* window) {
  return BoardTrip{.OrderRef = order, .Route = route, .Leg = leg, .Container = container, .Window = window};
}

}  // namespace

HaulvaneData HaulvaneData::Sample() {
  HaulvaneData data;
  data.Today = base::DateOnly(2025, 3, 14);
  OperationsSnapshot& s = data.Snapshot;
  s.Today = data.Today;
  s.ContainerNumbersMissing = 4;
  s.UnratedChargeLines = 7;
  s.UnbilledOnQuotes = base::Decimal::Parse("18400.00");
  s.UnbilledOnBookings = base::Decimal::Parse("9250.50");
  s.UnbilledOnOrders = base::Decimal::Parse("31275.25");
  s.OrdersOnBoard = 12;
  s.TripsWithoutDriver = 3;
  s.NeedingDriver = base::wire::MakeList(std::vector<std::optional<BoardTrip>>{
      NeedingDriverTrip("O-2025-0412", "Eurogate North \u2192 Nordhafen DC", "Pull from terminal",
                        "MSKU4410271", "07:00\u201309:00"),
      NeedingDriverTrip("O-2025-0415", "Nordhafen DC \u2192 CTA Altenwerder", "Empty return", "HLXU2093318",
                        "10:00\u201312:00"),
      NeedingDriverTrip("O-2025-0419", "CTB Burchardkai \u2192 Weser Freight", "Deliver to consignee",
                        "TGHU8830147", "\u2014")});
  s.AtOrPastLastFreeDay = 2;
  s.Held = 1;
  s.ChassisOffHireDue = 2;
  data.Status = OperationsStatus{.Yard = std::string("Waltershof yard"), .OnDuty = 5, .WithoutDriver = 3};
  data.Board = base::wire::MakeList(std::vector<std::optional<BoardRow>>{});
  data.OnDuty = base::wire::MakeList(std::vector<std::optional<DutyRow>>{});
  data.Appointments.Date = data.Today;
  data.Yard.Yards = base::wire::MakeList(std::vector<std::optional<modules::haulvane::Yard>>{});
  return data;
}

void ScriptHaulvane(test_support::ScriptedInstall& install, const HaulvaneData& data) {
  namespace op = operations;
  OnHaulvane(install, op::OperationsQueriesSnapshot, HaulvaneReply(std::optional(data.Snapshot)));
  OnHaulvane(install, op::OperationsStatusRead, HaulvaneReply(std::optional(data.Status)));
  OnHaulvane(install, op::DispatchBoardToday, HaulvaneReply(data.Today));
  OnHaulvane(install, op::DispatchBoardBoard, HaulvaneReply(data.Board));
  OnHaulvane(install, op::DispatchBoardOnDuty, HaulvaneReply(data.OnDuty));
  OnHaulvane(install, op::AppointmentBoardToday, HaulvaneReply(data.Today));
  OnHaulvane(install, op::AppointmentBoardBoard, HaulvaneReply(std::optional(data.Appointments)));
  OnHaulvane(install, op::YardQueriesBoard, HaulvaneReply(std::optional(data.Yard)));
}

std::shared_ptr<test_support::HeldReply> HoldHaulvane(test_support::ScriptedInstall& install,
                                                      const application::RelayOperation& operation,
                                                      std::string body) {
  return install.Hold(operation.Module, operation.Port, operation.Method, HaulvaneOk(std::move(body)));
}

std::string UnreachableReply(const std::string& message) {
  return R"({"fault":{"code":"unreachable","message":)" +
         HaulvaneRelayJson::Default().Serialize(base::wire::NullableText(message)) + "}}";
}

}  // namespace haulvane_test
