/*
 * Turns the firm's records and its day of work into the reply bodies a scripted install gives for
 * the operations reads. Sample derives the boards, the duty rows and the snapshot from the same
 * two singletons, so a figure on one screen agrees with the rows on another. ScriptHaulvane then
 * serializes each part through HaulvaneReply and registers it with AnswerHaulvane. Bodies are
 * finished strings by the time they are registered, so changing a HaulvaneData afterwards does not
 * change what an install answers.
 */
#include "modules/haulvane/support/HaulvaneInstall.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/DateTimeOffset.h"
#include "base/Decimal.h"
#include "base/JsonValue.h"
#include "modules/haulvane/contracts/relay/HaulvaneOperations.h"
#include "modules/haulvane/contracts/trips/Trips.h"
#include "modules/haulvane/support/HaulvaneFirm.h"
#include "modules/haulvane/support/HaulvaneWork.h"

namespace haulvane_test {

using namespace modules::haulvane;

namespace {

// Status 200 covers fault documents as well: a body from UnreachableReply passed to AnswerHaulvane
// goes out with this status, and only its content marks it as a fault.
test_support::Reply HaulvaneOk(std::string body) {
  return test_support::Reply{200, std::move(body)};
}

// Every open order with its current trip, as the board lists them: in the order of the day's windows.
std::vector<BoardRow> BoardRows(const HaulvaneWork& work) {
  std::vector<BoardRow> rows;
  for (const auto& order : work.Orders) {
    const std::optional<Trip> current = HaulvaneWork::CurrentTrip(order);
    // An order with no current trip gets no row, so OrdersOnBoard in the snapshot counts rows
    // here, not orders in the work.
    if (!current) continue;
    const Container& container = work.ContainerOf(order.Container);
    // Current is set on every row, which is what lets the sort below and the driver search in
    // Sample dereference it without a check.
    BoardRow row{.Order = order.Record, .Current = HaulvaneWork::RowOf(*current)};
    row.TripCount = static_cast<std::int32_t>(order.Trips.size());
    row.Status = container.Status;
    // The list has exactly one entry per row; Sample relies on that when it takes the front of it.
    row.Numbers = base::wire::MakeList(std::vector<base::wire::NullableText>{order.Container});
    row.Customer = HaulvaneFirm::Get().Organization(*order.Record.CustomerOrganizationId).Name;
    const std::string driver = HaulvaneWork::DriverName(current->DriverId);
    // With no driver the field stays unset instead of holding an empty text.
    if (!driver.empty()) row.DriverName = driver;
    row.Reefer = order.Reefer;
    rows.push_back(row);
  }
  // The stable sort keeps the order of work.Orders between trips with the same date and start.
  std::stable_sort(rows.begin(), rows.end(), [](const BoardRow& a, const BoardRow& b) {
    const auto key = [](const BoardRow& row) {
      const auto& trip = *row.Current->Trip;
      // An undated trip sorts as 1 Jan 2099, which puts it after the trips of the day; within one
      // date the start decides.
      return std::make_pair(trip.Date.value_or(base::DateOnly(2099, 1, 1)), trip.Start);
    };
    return key(a) < key(b);
  });
  return rows;
}

YardTile Tile(YardBlock block, int number, std::optional<std::string> unit, std::string detail, YardDot dot,
              std::optional<base::DateTimeOffset> gatedIn, std::optional<std::int32_t> days) {
  // The letter comes from the enum's number, so YardBlock has to count up from A at zero. Block
  // value 1 with number 3 gives "B-03", and with number 12 "B-12".
  YardTile tile{.Position = std::string(1, static_cast<char>('A' + static_cast<int>(block))) + "-" +
                            (number < 10 ? "0" : "") + std::to_string(number)};
  tile.Unit = std::move(unit);
  tile.Detail = std::move(detail);
  // Moving out of an optional leaves it engaged, so this test still tells an occupied place from
  // an empty one after the move above. An empty place is muted whatever dot was passed.
  tile.Dot = unit ? dot : YardDot::Muted;
  tile.GatedInAt = gatedIn;
  tile.DaysInPosition = days;
  return tile;
}

YardBoard PoolerYard(const HaulvaneWork& work) {
  const auto& firm = HaulvaneFirm::Get();
  YardBoard board;
  board.Yards = base::wire::MakeList(std::vector<std::optional<Yard>>{firm.Yard});
  board.Yard = firm.Yard;
  struct Held {
    YardBlock Block;
    int Position;
    std::string Unit;
    std::string Detail;
    YardDot Dot;
    int GatedDay;
    int GatedHour;
  };
  // Units are picked by their index in work.Containers, so reordering that roster puts other
  // containers on the tiles while the detail texts below stay as written.
  const auto number = [&work](std::size_t i) { return *work.Containers[i].Num; };
  const std::vector<Held> held = {
      {YardBlock::A, 1, number(8), "40HC \u00b7 Peachtree", YardDot::Pass, 13, 15},
      {YardBlock::A, 2, number(5), "20GP \u00b7 Tidewater", YardDot::Pass, 13, 11},
      {YardBlock::B, 1, number(2), "40HC \u00b7 storage", YardDot::Warn, 13, 9},
      {YardBlock::C, 1, number(4), "empty \u00b7 to GCT", YardDot::Pass, 13, 16},
      {YardBlock::D, 1, "TRCG804512", "genset \u00b7 idle", YardDot::Pass, 10, 14},
      {YardBlock::D, 2, "DCLZ411907", "chassis \u00b7 in shop", YardDot::Fail, 12, 8}};
  std::vector<std::optional<YardBlockView>> blocks;
  // Each position from 1 to the block's size gets a tile, held or empty. A held entry numbered
  // beyond its block's size would not appear.
  for (const auto& size : *firm.Yard.Blocks) {
    std::vector<std::optional<YardTile>> tiles;
    for (int position = 1; position <= size->Positions; ++position) {
      const auto found = std::find_if(held.begin(), held.end(), [&](const Held& h) {
        return h.Block == size->Block && h.Position == position;
      });
      if (found == held.end()) {
        tiles.push_back(
            Tile(size->Block, position, std::nullopt, "", YardDot::Muted, std::nullopt, std::nullopt));
        continue;
      }
      // Four hours behind UTC is Savannah's daylight time, which already applies on the March days
      // used in the table.
      const base::DateTimeOffset gated(2025, 3, found->GatedDay, found->GatedHour, 20, 0,
                                       base::TimeSpan::FromHours(-4));
      // Days are calendar days, not full 24-hour spans: with today at 14 March, the unit gated in
      // on the 10th at 14:20 shows 4.
      tiles.push_back(Tile(size->Block, position, found->Unit, found->Detail, found->Dot, gated,
                           work.Today.DayNumber() - base::DateOnly(2025, 3, found->GatedDay).DayNumber()));
    }
    blocks.push_back(YardBlockView{.Block = size->Block, .Tiles = base::wire::MakeList(std::move(tiles))});
  }
  board.Blocks = base::wire::MakeList(std::move(blocks));
  return board;
}

AppointmentBoard TerminalWindows(const HaulvaneWork& work) {
  const auto& firm = HaulvaneFirm::Get();
  AppointmentBoard board;
  board.Date = work.Today;
  std::vector<std::optional<Terminal>> terminals;
  for (const auto& id : work.BoardTerminals) terminals.push_back(firm.TerminalOf(id));
  board.Terminals = base::wire::MakeList(std::move(terminals));
  std::vector<AppointmentSlots::Entry> entries;
  for (const auto& slot : work.Appointments) entries.push_back({SlotKey{slot.TerminalId, slot.Window}, slot});
  board.Slots = AppointmentSlots::Make(std::move(entries));
  std::vector<std::optional<NeedsRow>> needs;
  for (const auto& container : work.Containers) {
    if (container.Status != ContainerStatus::Available) continue;
    // A missed appointment does not count as a slot, so a container whose only appointment was
    // missed is listed as needing one. The number is compared first, so Ref is dereferenced just
    // for appointments of this container.
    const bool slotted =
        std::any_of(work.Appointments.begin(), work.Appointments.end(), [&](const auto& slot) {
          return slot.ContainerNum == container.Num &&
                 std::find(work.MissedAppointments.begin(), work.MissedAppointments.end(), *slot.Ref) ==
                     work.MissedAppointments.end();
        });
    if (slotted) continue;
    NeedsRow row{.Container = container,
                 .Terminal = firm.TerminalOf(*container.TerminalId).Name,
                 .Line = firm.LineOf(*container.SteamshipLineOrganizationId).Organization.TradingName};
    row.LastFreeDayDue = work.LfdDays(container).value_or(99) <= 1;
    needs.push_back(row);
  }
  board.Needs = base::wire::MakeList(std::move(needs));
  std::vector<base::wire::NullableText> missed(work.MissedAppointments.begin(),
                                               work.MissedAppointments.end());
  board.Missed = base::wire::MakeList(std::move(missed));
  // Each start hour becomes a time on the full hour, 6 giving 06:00.
  const auto hours = [](std::vector<int> starts) {
    std::vector<base::TimeOnly> windows;
    for (int hour : starts) windows.emplace_back(hour, 0);
    return base::wire::MakeList(std::move(windows));
  };
  // Garden City keeps its gates open into the evening; Ocean Terminal opens later.
  board.TerminalWindows = base::wire::MakeMap<base::wire::List<base::TimeOnly>>(
      {{"T-GCT", hours({6, 8, 10, 12, 14, 16, 18})}, {"T-OCT", hours({8, 10, 12, 14})}});
  return board;
}

}  // namespace

// The board rows are built first because the snapshot counts them and searches them for trips
// without a driver. The status line follows the snapshot because it repeats that count.
HaulvaneData HaulvaneData::Sample() {
  const auto& firm = HaulvaneFirm::Get();
  const auto& work = HaulvaneWork::Get();
  HaulvaneData data;
  data.Today = work.Today;
  const std::vector<BoardRow> board = BoardRows(work);
  data.Board = base::wire::MakeList(std::vector<std::optional<BoardRow>>(board.begin(), board.end()));

  std::vector<std::optional<DutyRow>> duty;
  std::int32_t onDuty = 0;
  for (const auto& driver : firm.Drivers) {
    if (!driver.OnDuty) continue;
    ++onDuty;
    DutyRow row{.Driver = work.DriverRowOf(*driver.Organization.Id)};
    const std::vector<Trip> sheet = work.RunSheet(*driver.Organization.Id);
    row.Today = base::wire::MakeList(std::vector<std::optional<Trip>>(sheet.begin(), sheet.end()));
    // Trips in another status stay on the driver's sheet but are not counted as open.
    row.OpenToday = static_cast<std::int32_t>(std::count_if(
        sheet.begin(), sheet.end(), [](const Trip& t) { return t.Status == TripStatus::Pending; }));
    duty.push_back(row);
  }
  data.OnDuty = base::wire::MakeList(std::move(duty));

  OperationsSnapshot& s = data.Snapshot;
  s.Today = work.Today;
  // Each booking that is not cancelled adds its container lines less those already numbered: three
  // lines with one number add 2.
  std::int32_t missing = 0;
  for (const auto& booking : work.Bookings)
    if (booking.Record.Status != BookingStatus::Cancelled)
      missing += booking.ContainerLines - work.Numbered(*booking.Record.Ref);
  s.ContainerNumbersMissing = missing;
  s.UnratedChargeLines = static_cast<std::int32_t>(std::count_if(
      work.Billable.begin(), work.Billable.end(), [](const Charge& c) { return c.Provenance == "Unrated"; }));
  base::Decimal quotes, bookings, orders;
  // Quotes add their value only while sent or accepted; the bookings and orders below add what is
  // not yet invoiced whatever their status.
  for (const auto& quote : work.Quotes)
    if (quote.Record.Status == QuoteStatus::Sent || quote.Record.Status == QuoteStatus::Accepted)
      quotes += quote.Value;
  for (const auto& booking : work.Bookings) bookings += booking.NotYetInvoiced;
  for (const auto& order : work.Orders) orders += order.NotYetInvoiced;
  s.UnbilledOnQuotes = quotes;
  s.UnbilledOnBookings = bookings;
  s.UnbilledOnOrders = orders;
  s.OrdersOnBoard = static_cast<std::int32_t>(board.size());
  // Today's and undated current trips nobody has; a held container waits for its hold, not a driver.
  std::vector<std::optional<BoardTrip>> needing;
  for (const auto& row : board) {
    const Trip& trip = *row.Current->Trip;
    if (!trip.NeedsDriver() || row.Held() || (trip.Date && *trip.Date != work.Today)) continue;
    needing.push_back(BoardTrip{.OrderRef = row.Order->Ref,
                                .Route = row.Current->Route(),
                                .Leg = Trips::Label(trip.Type),
                                .Container = row.Numbers->front(),
                                .Window = trip.Window()});
  }
  // The size is read before the next line moves the vector away; the status line reuses this
  // figure.
  s.TripsWithoutDriver = static_cast<std::int32_t>(needing.size());
  s.NeedingDriver = base::wire::MakeList(std::move(needing));
  std::int32_t late = 0, held = 0;
  for (const auto& container : work.Containers) {
    held += container.Status == ContainerStatus::Held;
    // A container without a last free day reads as one day left and is not late. On the day itself
    // the count is 0 and it is late, but only while it is still at the terminal.
    late += HaulvaneWork::AtTerminal(container) && work.LfdDays(container).value_or(1) <= 0;
  }
  s.AtOrPastLastFreeDay = late;
  s.Held = held;
  s.ChassisOffHireDue =
      static_cast<std::int32_t>(std::count_if(work.Units.begin(), work.Units.end(), [](const auto& u) {
        return u.Status == EquipmentStatus::OffHireDue;
      }));

  data.Status =
      OperationsStatus{.Yard = firm.Yard.Name, .OnDuty = onDuty, .WithoutDriver = s.TripsWithoutDriver};
  data.Appointments = TerminalWindows(work);
  data.Yard = PoolerYard(work);
  return data;
}

// The dispatch and appointment boards each have their own Today operation; both answer from
// data.Today so that they open on the same day.
void ScriptHaulvane(test_support::ScriptedInstall& install, const HaulvaneData& data) {
  namespace op = operations;
  AnswerHaulvane(install, op::OperationsQueriesSnapshot, HaulvaneReply(std::optional(data.Snapshot)));
  AnswerHaulvane(install, op::OperationsStatusRead, HaulvaneReply(std::optional(data.Status)));
  AnswerHaulvane(install, op::DispatchBoardToday, HaulvaneReply(data.Today));
  AnswerHaulvane(install, op::DispatchBoardBoard, HaulvaneReply(data.Board));
  AnswerHaulvane(install, op::DispatchBoardOnDuty, HaulvaneReply(data.OnDuty));
  AnswerHaulvane(install, op::AppointmentBoardToday, HaulvaneReply(data.Today));
  AnswerHaulvane(install, op::AppointmentBoardBoard, HaulvaneReply(std::optional(data.Appointments)));
  AnswerHaulvane(install, op::YardQueriesBoard, HaulvaneReply(std::optional(data.Yard)));
}

void AnswerHaulvane(test_support::ScriptedInstall& install, const application::RelayOperation& operation,
                    std::string body) {
  // The closure owns the body and copies it into each reply, so the operation can be called any
  // number of times. The call's arguments are ignored.
  install.OnCall(operation.Module, operation.Port, operation.Method,
                 [body = std::move(body)](const base::JsonValue&) { return HaulvaneOk(body); });
}

std::shared_ptr<test_support::HeldReply> HoldHaulvane(test_support::ScriptedInstall& install,
                                                      const application::RelayOperation& operation,
                                                      std::string body) {
  // The reply is complete before the hold starts; only its delivery waits, so the caller keeps the
  // returned pointer to release it.
  return install.Hold(operation.Module, operation.Port, operation.Method, HaulvaneOk(std::move(body)));
}

// The message goes through the serializer, which adds the quotes and escapes what JSON requires.
// The result is a whole body, ready for AnswerHaulvane or HoldHaulvane.
std::string UnreachableReply(const std::string& message) {
  return R"({"fault":{"code":"unreachable","message":)" +
         HaulvaneRelayJson::Default().Serialize(base::wire::NullableText(message)) + "}}";
}

}  // namespace haulvane_test
