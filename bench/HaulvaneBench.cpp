// The haulage lists' text filters: the Ports list's PlaceFacts.Matches over 10,000 places and the
// Terminals list's TerminalFacts.Matches over 10,000 rows, each with a query that few rows hold (so
// every field is searched). The target is under 5 ms for each pass.
// The network map: ServiceAreaRules.MilesBetween over 1,000,000 pairs of points (target 60 ms), and the
// road features of 10,000 low bridges with their cards (target 20 ms).
// Reading the appointment board of a busy day: 20 terminals and 5,000 slots in their array form, with
// repeated keys folded. The target is under 10 ms.
// The rates list's columns: RateRules Service, MoveType and Rank of 10,000 rate rows (target 3 ms), and
// the charge editors' check before saving, ChargeRules.Refusal of 1,000 sound lines (target 1 ms).
// The dispatch board: DispatchRules.Refusal of one picked row for 40 drivers on duty, each with a full
// day of trips (target 0.5 ms), and DispatchRules.Matches of 10,000 board rows with a search that few
// rows hold (target 5 ms).
// The serialiser's first use in a process, building its table of 330 declared types (target 2 ms; one
// measurement per process, so run the program several times), that table built again in a warm process,
// and reading the containers list of
// 10,000 rows, each with its container, line, customer, terminal and order (target 30 ms).
// The boards and Today: the dispatch board's Show of 500 rows and 40 drivers then a pick change (target
// 5 ms), the appointment matrix of 20 terminals by 8 windows (target 10 ms), the yard's Show of 480 tiles
// (target 10 ms), and the Today page's Show, layout and draw (target 3 ms).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/JsonReader.h"
#include "base/wire/Context.h"
#include "modules/haulvane/contracts/HaulvaneRelayJson.h"
#include "modules/haulvane/contracts/HaulvaneWireAreas.h"
#include "modules/haulvane/contracts/appointments/AppointmentBoard.h"
#include "modules/haulvane/contracts/areas/ServiceAreaRules.h"
#include "modules/haulvane/contracts/charges/ChargeRules.h"
#include "modules/haulvane/contracts/dispatch/DispatchRules.h"
#include "modules/haulvane/contracts/operations/OperationsSnapshot.h"
#include "modules/haulvane/contracts/places/PlaceFacts.h"
#include "modules/haulvane/contracts/ports/IDispatchBoard.h"
#include "modules/haulvane/contracts/ports/ITerminalCommands.h"
#include "modules/haulvane/contracts/ports/ITerminalQueries.h"
#include "modules/haulvane/contracts/rates/RateRow.h"
#include "modules/haulvane/contracts/rates/RateRules.h"
#include "modules/haulvane/contracts/roads/LowBridge.h"
#include "modules/haulvane/contracts/rows/ContainerRow.h"
#include "modules/haulvane/contracts/terminals/TerminalFacts.h"
#include "modules/haulvane/screens/blocks/CatalogueBody.h"
#include "modules/haulvane/screens/boards/AppointmentsPage.h"
#include "modules/haulvane/screens/boards/DispatchPage.h"
#include "modules/haulvane/screens/boards/YardPage.h"
#include "modules/haulvane/screens/terminals/TerminalCatalogueDialog.h"
#include "modules/haulvane/screens/terminals/TerminalsPage.h"
#include "modules/haulvane/screens/today/HaulvaneHomePage.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/ListView.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace {

using modules::haulvane::Place;
using modules::haulvane::PlaceFacts;
using modules::haulvane::TerminalFacts;
using modules::haulvane::TerminalRow;

// Shared by the list benchmarks below, and their data depends on it: the board search needs row
// 777 to exist, and the seven-digit numbers built as 1,000,000 + i keep their length up to
// 9,000,000 rows.
constexpr int kRows = 10'000;

// Registered first, so that nothing has built the context before it.
void BM_ContextFirstUse(benchmark::State& state) {
  // Default builds its context on the first call in the process, and that call is the whole of
  // what is timed.
  for (auto _ : state)
    benchmark::DoNotOptimize(modules::haulvane::HaulvaneRelayJson::Default().Declared().size());
}
// One iteration, because a second pass would find the table built and measure a mere lookup.
// Benchmarks run in the order they are registered, which within a file is from top to bottom: one
// that uses HaulvaneRelayJson and is placed above this would take the cost over. Repetitions in
// the same process meet a warm context too.
BENCHMARK(BM_ContextFirstUse)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same table built again once the process has run it: what the first use costs beyond touching the
// code of every type for the first time.
void BM_ContextTable(benchmark::State& state) {
  // Taken before the loop, so the shared context exists by then and its own construction is not
  // timed.
  const base::wire::ContextOptions& options = modules::haulvane::HaulvaneRelayJson::Default().Options();
  for (auto _ : state) {
    // A new context on each pass, since declaring into one that is already filled would be
    // different work. It is destroyed at the end of the pass, so freeing the table is part of the
    // figure.
    base::wire::Context built("HaulvaneRelayJson", options);
    modules::haulvane::DeclareHaulvaneTypes(built);
    benchmark::DoNotOptimize(built.Declared().size());
  }
}
BENCHMARK(BM_ContextTable)->Unit(benchmark::kMillisecond);

// The containers list as the install writes it.
const std::string& ContainerRowsJson() {
  // Built on the first call and then shared by the three container benchmarks. Each of them calls
  // this before its loop, which keeps the building and writing of 10,000 rows out of the timing.
  static const std::string json = [] {
    using modules::haulvane::OrganizationSummary;
    std::vector<std::optional<modules::haulvane::ContainerRow>> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
      modules::haulvane::Container container{.Num = "MSKU" + std::to_string(1'000'000 + i), .Size = "40HC"};
      // The lines, customers and terminals repeat every 12, 300 and 20 rows, while container
      // numbers and order refs are unique.
      container.SteamshipLineOrganizationId = "LINE-" + std::to_string(i % 12);
      container.CustomerOrganizationId = "CUST-" + std::to_string(i % 300);
      container.TerminalId = "T" + std::to_string(i % 20);
      // The day runs from 1 to 28. LfdDays further down is the same day counted from the 18th: row
      // 20 has the 21st and 20 - 17 = 3 days, row 1 has the 2nd and -16, past its last free day.
      // Change the two together.
      container.LastFreeDay = base::DateOnly(2026, 12, 1 + i % 28);
      container.PerDiem = base::Decimal::Parse("175.00");
      container.ChangedAt = base::DateTimeOffset(2026, 12, 18, 8, i % 60, 0, base::TimeSpan::FromHours(-5));
      // The order and the terminal copy ids out of the container, so both are made before the
      // container is moved into the row below.
      modules::haulvane::Order order{.Ref = "O-" + std::to_string(i),
                                     .BookingRef = "B-" + std::to_string(i / 4),
                                     .CustomerOrganizationId = container.CustomerOrganizationId,
                                     .LaneCode = "LAX-ONT"};
      order.ContainerLineId = "L-" + std::to_string(i);
      modules::haulvane::Terminal terminal{.Id = container.TerminalId,
                                           .Name = "Terminal " + std::to_string(i % 20)};
      terminal.PortLocode = "USLAX";
      // Rows with gaps are mixed in: every ninth has no customer and every seventh no LfdDays, so
      // row 63 lacks both. The read then meets nulls as well as full records.
      rows.push_back(modules::haulvane::ContainerRow{
          .Container = std::move(container),
          .Line = OrganizationSummary{.Id = "LINE-" + std::to_string(i % 12),
                                      .Name = "Line " + std::to_string(i % 12)},
          .Customer = i % 9 == 0 ? std::nullopt
                                 : std::optional<OrganizationSummary>(
                                       OrganizationSummary{.Id = "CUST-" + std::to_string(i % 300),
                                                           .Name = "Customer " + std::to_string(i % 300)}),
          .Terminal = std::move(terminal),
          .LfdDays = i % 7 == 0 ? std::nullopt : std::optional<std::int32_t>(i % 28 - 17),
          .Orders = base::wire::MakeList<std::optional<modules::haulvane::Order>>({std::move(order)})});
    }
    // Written by the same context that reads it back, so the text has the form the reader expects.
    return modules::haulvane::HaulvaneRelayJson::Default().Serialize(base::wire::MakeList(std::move(rows)));
  }();
  return json;
}

// Times the whole way from text to typed rows. The list is local to the pass, so releasing the
// 10,000 rows is counted as well.
void BM_ContainerRowsRead(benchmark::State& state) {
  const std::string& json = ContainerRowsJson();
  const base::wire::Context& wire = modules::haulvane::HaulvaneRelayJson::Default();
  for (auto _ : state) {
    const auto rows = wire.Deserialize<base::wire::RecordList<modules::haulvane::ContainerRow>>(json);
    benchmark::DoNotOptimize(rows->size());
  }
  // A plain counter, not a rate: it gives the length of the text once, so that the time of a pass
  // can be turned into bytes per second.
  state.counters["bytes"] = static_cast<double>(json.size());
}
BENCHMARK(BM_ContainerRowsRead)->Unit(benchmark::kMillisecond);

// The floor of the read above: the same text parsed into a document, and the rows read from a parsed
// document, apart.
void BM_ContainerRowsParseOnly(benchmark::State& state) {
  const std::string& json = ContainerRowsJson();
  // The parsed document is a temporary, so each pass also pays for freeing it.
  for (auto _ : state) benchmark::DoNotOptimize(base::JsonReader::Parse(json));
}
BENCHMARK(BM_ContainerRowsParseOnly)->Unit(benchmark::kMillisecond);

void BM_ContainerRowsFromDocument(benchmark::State& state) {
  // Parsed once, outside the loop, so that what remains in a pass is turning document nodes into
  // rows.
  const base::JsonValue document = base::JsonReader::Parse(ContainerRowsJson());
  const base::wire::Context& wire = modules::haulvane::HaulvaneRelayJson::Default();
  for (auto _ : state) {
    // Declared inside the loop so that each pass fills an empty list and no storage is carried
    // over.
    base::wire::RecordList<modules::haulvane::ContainerRow> rows;
    wire.ReadInto(document, base::wire::KindOf<base::wire::RecordList<modules::haulvane::ContainerRow>>(),
                  &rows);
    benchmark::DoNotOptimize(rows->size());
  }
}
BENCHMARK(BM_ContainerRowsFromDocument)->Unit(benchmark::kMillisecond);

// Builds the list on first use and hands out the same one afterwards. Every third place has a
// blank authority; the others cycle through 50 commission names, of which the query in
// BM_PlaceMatches names one.
const std::vector<Place>& Places() {
  static const std::vector<Place> places = [] {
    std::vector<Place> built;
    built.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
      Place place;
      place.Locode = "US" + std::to_string(10'000 + i);
      place.Name = "Inland place number " + std::to_string(i);
      place.Authority = i % 3 == 0 ? "" : "Harbor Commission " + std::to_string(i % 50);
      place.Country = "US";
      built.push_back(std::move(place));
    }
    return built;
  }();
  return places;
}

// The rows differ in what they carry, so that a match takes different ways through them. Even rows
// have a whole Port record and odd ones only a port code; every fourth has a blank operator id;
// rows 1, 5, 9 and so on also have an operator with a name.
const std::vector<TerminalRow>& Rows() {
  static const std::vector<TerminalRow> rows = [] {
    std::vector<TerminalRow> built;
    built.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
      TerminalRow row;
      // Set first, because the lines below write through row.Terminal.
      row.Terminal =
          modules::haulvane::Terminal{.Id = "T" + std::to_string(i),
                                      .Name = "Container terminal " + std::to_string(i),
                                      .OperatorOrganizationId = i % 4 == 0 ? "" : "ORG-" + std::to_string(i)};
      row.Terminal->Firms = "Y" + std::to_string(100 + i % 900);
      if (i % 2 == 0)
        row.Port = Place{.Locode = "USLAX", .Name = "Los Angeles"};
      else
        row.Terminal->PortLocode = "USOAK";
      if (i % 4 == 1)
        row.Operator = modules::haulvane::OrganizationSummary{.Name = "Operator " + std::to_string(i)};
      built.push_back(std::move(row));
    }
    return built;
  }();
  return rows;
}

void BM_PlaceMatches(benchmark::State& state) {
  const std::vector<Place>& places = Places();
  // Lower case with spaces around it, where the data has "Harbor Commission 49", so hits depend on
  // Matches trimming the query and ignoring case. Then 133 places match: 200 have the number 49,
  // and 67 of those have the blank authority instead.
  const base::wire::NullableText query = " commission 49 ";
  for (auto _ : state) {
    // The hits are added up and passed to DoNotOptimize, so that the compiler cannot drop calls
    // whose result nobody uses.
    int found = 0;
    for (const Place& place : places) found += PlaceFacts::Matches(&place, query) ? 1 : 0;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_PlaceMatches)->Unit(benchmark::kMillisecond);

void BM_TerminalMatches(benchmark::State& state) {
  const std::vector<TerminalRow>& rows = Rows();
  // Only rows with i % 4 == 1 have an operator name. With the query trimmed, case ignored and the
  // text sought anywhere in a field, the hits are rows 77, 773 and 777 and 25 rows from 7,701 to
  // 7,797, 28 in all.
  const base::wire::NullableText query = " operator 77 ";
  for (auto _ : state) {
    int found = 0;
    for (const TerminalRow& row : rows) found += TerminalFacts::Matches(&row, query) ? 1 : 0;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_TerminalMatches)->Unit(benchmark::kMillisecond);

void BM_MilesBetween(benchmark::State& state) {
  constexpr int kPairs = 1'000'000;
  // Four numbers to a pair, in the order latitude, longitude, latitude, longitude. The loop below
  // steps by four, so a pair must be added whole.
  std::vector<double> points;
  points.reserve(4 * kPairs);
  for (int i = 0; i < kPairs; ++i) {
    // The four values cycle with lengths of 2,300, 5,700, 1,900 and 4,300. Together they repeat
    // only after 5,637,300 pairs, so the million pairs are all different. The first point stays
    // within 25 to 47.99 north and 124 to 67.01 west, the second within 29.01 to 48 north and 67
    // to 109.99 west.
    points.push_back(25.0 + (i % 2'300) * 0.01);
    points.push_back(-124.0 + (i % 5'700) * 0.01);
    points.push_back(48.0 - (i % 1'900) * 0.01);
    points.push_back(-67.0 - (i % 4'300) * 0.01);
  }
  for (auto _ : state) {
    // The distances are summed so that each call has a use.
    double total = 0;
    for (std::size_t i = 0; i < points.size(); i += 4)
      total += modules::haulvane::ServiceAreaRules::MilesBetween(points[i], points[i + 1], points[i + 2],
                                                                 points[i + 3]);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_MilesBetween)->Unit(benchmark::kMillisecond);

// The bridges cover the cases of missing text: no Route on every third, no FacilityCarried on
// every fifth, and a Posting of nothing but spaces on every second. Bridge 30 has all three.
// Clearances run from 12.00 to 14.99 feet.
void BM_LowBridgeFeatures(benchmark::State& state) {
  std::vector<modules::haulvane::LowBridge> bridges;
  bridges.reserve(kRows);
  for (int i = 0; i < kRows; ++i)
    bridges.push_back(modules::haulvane::LowBridge{
        .Id = "B" + std::to_string(i),
        .StructureNumber = "53C" + std::to_string(1'000 + i),
        .Route = i % 3 == 0 ? std::nullopt : base::wire::NullableText("I-" + std::to_string(i % 99)),
        .FeatureIntersected = "Union Pacific Railroad",
        .FacilityCarried = i % 5 == 0 ? std::nullopt : base::wire::NullableText("Harbor Freeway"),
        .ClearanceUnderFt = 12.0 + (i % 300) * 0.01,
        .Posting = i % 2 == 0 ? "   " : "13-6",
        .Bounds = {-118.3, 33.7, -118.2, 33.8},
        .GeometryJson = R"({"type":"Point","coordinates":[-118.25,33.75]})"});
  for (auto _ : state) {
    std::size_t fields = 0;
    // Feature builds its result anew for each bridge, and that is the work measured. The size is
    // read while the temporary still lives.
    for (const modules::haulvane::LowBridge& bridge : bridges) fields += bridge.Feature().Fields->size();
    benchmark::DoNotOptimize(fields);
  }
}
BENCHMARK(BM_LowBridgeFeatures)->Unit(benchmark::kMillisecond);
// 20 terminals with four windows each and 5,000 confirmed appointments over them, written as the
// install writes a board.
const std::string& BoardJson() {
  static const std::string json = [] {
    using modules::haulvane::Appointment;
    using modules::haulvane::AppointmentBoard;
    using modules::haulvane::AppointmentSlots;
    constexpr int kTerminals = 20;
    // The key scheme below gives at most 20 terminals x 24 hours x 12 five-minute steps = 5,760
    // different keys. A larger count would repeat keys and change what the board holds.
    constexpr int kSlots = 5'000;
    std::vector<std::optional<modules::haulvane::Terminal>> terminals;
    std::vector<std::pair<std::string, base::wire::List<base::TimeOnly>>> windows;
    for (int t = 0; t < kTerminals; ++t) {
      const std::string id = "T" + std::to_string(t);
      terminals.push_back(modules::haulvane::Terminal{.Id = id, .Name = "Terminal " + std::to_string(t)});
      // The first window opens at 6, 7 or 8 by terminal, so the lists are not all alike; the other
      // three are the same everywhere.
      windows.emplace_back(
          id, base::wire::MakeList<base::TimeOnly>({base::TimeOnly(6 + t % 3, 0), base::TimeOnly(10, 0),
                                                    base::TimeOnly(14, 0), base::TimeOnly(18, 30)}));
    }
    std::vector<AppointmentSlots::Entry> slots;
    slots.reserve(kSlots);
    for (int i = 0; i < kSlots; ++i) {
      // Neighbouring slots go to different terminals, and i / 20 numbers the slots within one.
      // Slot 4,980 is number 249 of terminal T0: hour 249 % 24 = 9, minute 249 / 24 * 5 = 50, so
      // its window is 09:50.
      const std::string terminal = "T" + std::to_string(i % kTerminals);
      // Distinct keys: minutes of the day spread over each terminal's share of the slots.
      const base::TimeOnly window(i / kTerminals % 24, i / kTerminals / 24 * 5 % 60);
      // The key and the appointment carry the same terminal and window; both come from the two
      // values above, so they cannot drift apart.
      slots.push_back({modules::haulvane::SlotKey{terminal, window},
                       Appointment{.Ref = "A-" + std::to_string(i),
                                   .TerminalId = terminal,
                                   .Date = base::DateOnly(2026, 12, 18),
                                   .Window = window,
                                   .ContainerNum = "MSKU" + std::to_string(1'000'000 + i),
                                   .Status = modules::haulvane::AppointmentStatus::Confirmed}});
    }
    AppointmentBoard board{.Date = base::DateOnly(2026, 12, 18),
                           .Terminals = base::wire::MakeList(std::move(terminals)),
                           .Slots = AppointmentSlots::Make(std::move(slots)),
                           .TerminalWindows = base::wire::MakeMap(std::move(windows))};
    return modules::haulvane::HaulvaneRelayJson::Default().Serialize(board);
  }();
  return json;
}

void BM_AppointmentBoardRead(benchmark::State& state) {
  const std::string& json = BoardJson();
  const base::wire::Context& wire = modules::haulvane::HaulvaneRelayJson::Default();
  for (auto _ : state) {
    // The board is local to the pass, so its release is timed along with the read.
    const auto board = wire.Deserialize<modules::haulvane::AppointmentBoard>(json);
    benchmark::DoNotOptimize(board.Slots.Size());
  }
  state.counters["bytes"] = static_cast<double>(json.size());
}
BENCHMARK(BM_AppointmentBoardRead)->Unit(benchmark::kMillisecond);

// Rows of every pair of end types, some with an end still missing.
std::vector<modules::haulvane::RateRow> RateRows() {
  using modules::haulvane::RateEndpoint;
  using modules::haulvane::RateEndpointType;
  std::vector<modules::haulvane::RateRow> rows;
  rows.reserve(kRows);
  for (int i = 0; i < kRows; ++i) {
    // Makes one end of the rate; the salt sets the two ends of a row apart. Row 12 has an origin
    // of type 12 / 5 = 2 and a destination of type (2 + 3) % 5 = 0. Row 11 has no origin, and row
    // 8 no destination, as 8 + 3 is a multiple of 11.
    const auto end = [i](int salt) -> std::optional<RateEndpoint> {
      if ((i + salt) % 11 == 0) return std::nullopt;
      const auto type = static_cast<RateEndpointType>((i / 5 + salt) % 5);
      // A city end is named by its place and needs the state beside it; the other types get a
      // reference and a blank state.
      return RateEndpoint{.Type = type,
                          .Ref = type == RateEndpointType::City ? "Joliet" : "REF-" + std::to_string(i % 97),
                          .State = type == RateEndpointType::City ? "IL" : ""};
    };
    rows.push_back({.Rate = modules::haulvane::Rate{.Id = "R-" + std::to_string(i),
                                                    .TariffId = "T-" + std::to_string(i % 40),
                                                    .ChargeCode = "LINEHAUL",
                                                    .Origin = end(0),
                                                    .Destination = end(3)}});
  }
  return rows;
}

void BM_RateColumns(benchmark::State& state) {
  using modules::haulvane::RateRules;
  // Built before the loop. RateRows sets Rate on every row, which the dereferences below rely on.
  const std::vector<modules::haulvane::RateRow> rows = RateRows();
  for (auto _ : state) {
    std::size_t text = 0;
    int ranks = 0;
    for (const modules::haulvane::RateRow& row : rows) {
      text += RateRules::Service(*row.Rate).size() + RateRules::MoveType(*row.Rate).size();
      // Rank may have no value, and such a row adds 0.
      ranks += RateRules::Rank(*row.Rate).value_or(0);
    }
    benchmark::DoNotOptimize(text);
    benchmark::DoNotOptimize(ranks);
  }
}
BENCHMARK(BM_RateColumns)->Unit(benchmark::kMillisecond);

void BM_ChargeRefusal(benchmark::State& state) {
  using modules::haulvane::ChargeLineInput;
  constexpr int kLines = 1'000;
  std::vector<std::optional<ChargeLineInput>> lines;
  lines.reserve(kLines);
  for (int i = 0; i < kLines; ++i) {
    const bool expense = i % 3 == 0;
    lines.push_back(ChargeLineInput{.ChargeCodeId = "CC-" + std::to_string(i % 25),
                                    .Description = "Line " + std::to_string(i),
                                    .Qty = base::Decimal(1 + i % 4),
                                    .Unit = i % 2 == 0 ? " container " : "mile",
                                    .Rate = base::Decimal::Parse("125.50"),
                                    .Direction = expense ? modules::haulvane::ChargeDirection::Expense
                                                         : modules::haulvane::ChargeDirection::Income,
                                    .PayeeId = expense ? "DRV-" + std::to_string(i % 9) : ""});
  }
  // Every line passes, so each of the three rules walks all of them.
  const auto list = base::wire::MakeList(std::move(lines));
  // A new line for this list has to pass the rules as well: a refused one could end the check
  // early and make the figure too small.
  for (auto _ : state) benchmark::DoNotOptimize(modules::haulvane::ChargeRules::Refusal(list));
}
BENCHMARK(BM_ChargeRefusal)->Unit(benchmark::kMillisecond);

// One fixed day for the trips, the drivers' insurance dates and the day given to the rules, so the
// results do not change with the date on which the program is run.
const base::DateOnly kBoardDay(2026, 12, 18);

// The end falls at half past, hours after the start, so startHour + hours must stay below 24. The
// latest caller starts at 19 with one hour and ends at 20:30. Trips come three to an order: trip 7
// belongs to O-2 with Seq 2. Every fifth trip has a blank driver id.
modules::haulvane::Trip PlannedTrip(int i, int startHour, int hours) {
  return modules::haulvane::Trip{.Ref = "T-" + std::to_string(i),
                                 .OrderRef = "O-" + std::to_string(i / 3),
                                 .Seq = 1 + i % 3,
                                 .Type = static_cast<modules::haulvane::TripType>(i % 4),
                                 .Date = kBoardDay,
                                 .Start = base::TimeOnly(startHour, 0),
                                 .End = base::TimeOnly(startHour + hours, 30),
                                 .DriverId = i % 5 == 0 ? "" : "D-" + std::to_string(i % 40)};
}

// Row i is built around trip i, which starts between 6:00 and 13:00 and ends two and a half hours
// later. The driver name is missing on the same rows where PlannedTrip leaves the driver id blank,
// so the two agree. The number list has two entries throughout, the second one blank except on
// every seventh row.
modules::haulvane::BoardRow BoardRowOf(int i) {
  using modules::haulvane::TripRow;
  return modules::haulvane::BoardRow{
      .Order =
          modules::haulvane::Order{.Ref = "O-" + std::to_string(i), .BookingRef = "B-" + std::to_string(i)},
      .Current = TripRow{.Trip = PlannedTrip(i, 6 + i % 8, 2),
                         .From = "Pier 400",
                         .To = "Warehouse " + std::to_string(i)},
      .TripCount = 3,
      .Numbers = base::wire::MakeList<base::wire::NullableText>(
          {"MSKU" + std::to_string(1'000'000 + i), i % 7 == 0 ? "TGHU" + std::to_string(2'000'000 + i) : ""}),
      .Customer = "Customer " + std::to_string(i % 300),
      .DriverName = i % 5 == 0 ? base::wire::NullableText() : "Driver " + std::to_string(i % 40),
      .Reefer = i % 4 == 0};
}

// Drivers on duty, each with six trips on file and four on today's run sheet.
std::vector<modules::haulvane::DutyRow> DutyRowsOf(int drivers) {
  using modules::haulvane::DutyRow;
  using Trips = std::vector<std::optional<modules::haulvane::Trip>>;
  std::vector<DutyRow> duty;
  duty.reserve(drivers);
  for (int d = 0; d < drivers; ++d) {
    Trips trips;
    Trips today;
    for (int t = 0; t < 6; ++t) {
      // Starts are three hours apart, 4:00 to 19:00, and a trip lasts an hour and a half, so a
      // driver's own trips never overlap.
      trips.push_back(PlannedTrip(d * 10 + t, 4 + t * 3, 1));
      // The first four trips are also the run sheet. They are built a second time because each
      // list is moved into its own place in the row. OpenToday below is written as 4 and has to
      // follow this limit.
      if (t < 4) today.push_back(PlannedTrip(d * 10 + t, 4 + t * 3, 1));
    }
    duty.push_back(DutyRow{
        .Driver = modules::haulvane::DriverRow{.Driver =
                                                   modules::haulvane::HaulvaneDriver{
                                                       .OrganizationId = "D-" + std::to_string(d),
                                                       .Endorsements = "Hazmat \xC2\xB7 TWIC \xC2\xB7 Reefer",
                                                       .TripsPerDay = 8,
                                                       .Subcontracted = d % 2 == 0,
                                                       .InsuranceExpiry = kBoardDay.AddDays(30)},
                                               .Trips = base::wire::MakeList(std::move(trips))},
        .Today = base::wire::MakeList(std::move(today)),
        .OpenToday = 4});
  }
  return duty;
}

void BM_DispatchRefusal(benchmark::State& state) {
  using modules::haulvane::DutyRow;
  // Row 4 is a reefer order whose trip runs from 10:00 to 12:30, across the 10:00 to 11:30 trip
  // that each driver from DutyRowsOf has.
  const modules::haulvane::BoardRow picked = BoardRowOf(4);
  const std::vector<DutyRow> duty = DutyRowsOf(40);
  for (auto _ : state) {
    // One pass asks about all 40 drivers, so the figure is for the whole column of drivers and not
    // for one call.
    int refused = 0;
    for (const DutyRow& row : duty)
      refused += modules::haulvane::DispatchRules::Refusal(&picked, &row, kBoardDay) ? 1 : 0;
    benchmark::DoNotOptimize(refused);
  }
}
BENCHMARK(BM_DispatchRefusal)->Unit(benchmark::kMicrosecond);

void BM_BoardMatches(benchmark::State& state) {
  // The search text is the second number of row 777, which has one because 777 is a multiple of 7.
  // With the text trimmed and case ignored, that is the one match in 10,000, and the others are
  // searched to their last field.
  std::vector<modules::haulvane::BoardRow> rows;
  rows.reserve(kRows);
  for (int i = 0; i < kRows; ++i) rows.push_back(BoardRowOf(i));
  for (auto _ : state) {
    int found = 0;
    for (const modules::haulvane::BoardRow& row : rows)
      found +=
          modules::haulvane::DispatchRules::Matches(&row, modules::haulvane::BoardChip::All, " tghu2000777 ")
              ? 1
              : 0;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_BoardMatches)->Unit(benchmark::kMillisecond);

}  // namespace

// The map: the map page panning one pixel a frame with its stack filled from in-memory sources (300
// counties, 400 zone cells of which 20 are held twice, 600 roads in three classes, 1,500 pins, two
// truck layers on; target a median under 20 ms a frame), the same page standing still (under 3 ms), and
// a feature source turning 2,000 geometry records into features (under 30 ms).
#include <cmath>
#include <map>

#include "modules/haulvane/contracts/ports/IMapQueries.h"
#include "modules/haulvane/screens/map/CountyFeatures.h"
#include "modules/haulvane/screens/map/MapPage.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/maps/LineFeature.h"
#include "tirsane/maps/MapLayer.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/PointFeature.h"
#include "tirsane/maps/PolygonFeature.h"
#include "tirsane/scene/UiScene.h"

namespace haulvane_map_bench {

using tirsane::maps::GeoPoint;
using tirsane::maps::MapFeatures;

// The south-west corner from which the map geometry below is laid out, in degrees.
constexpr double kSouth = 25.60, kWest = -80.50;

// The corners run anticlockwise from the south-west, latitude first. The first corner is not
// repeated at the end.
std::vector<GeoPoint> MapBenchBox(double south, double west, double height, double width) {
  return {{south, west}, {south, west + width}, {south + height, west + width}, {south + height, west}};
}

// The list is taken by value, so a caller that passes a named list keeps it; the copy shares the
// feature objects themselves.
std::shared_ptr<tirsane::maps::MapFeatureList> MapBenchList(MapFeatures features) {
  return std::make_shared<tirsane::maps::MapFeatureList>(std::move(features));
}

// The page at the window's size over Miami at zoom 11, every layer answering from memory.
struct MapBenchPage {
  // The scene and the surface are ready when this body runs, since members are initialised before
  // it. That is why the body can already draw frames.
  MapBenchPage() : page(std::make_shared<modules::haulvane::MapPage>(nullptr, nullptr)) {
    MapFeatures counties, cells, pins, terminals, cities;
    // Twenty counties to a row and 15 rows, each 0.04 degrees square, cover 0.8 degrees of
    // longitude and 0.6 of latitude without gaps.
    for (int i = 0; i < 300; ++i)
      counties.push_back(std::make_shared<tirsane::maps::PolygonFeature>(
          "c" + std::to_string(i), "county",
          std::vector<std::vector<GeoPoint>>{
              MapBenchBox(kSouth + 0.04 * (i / 20), kWest + 0.04 * (i % 20), 0.04, 0.04)}));
    // Cells are as wide as the counties but half as high, 20 by 20 of them, so two cells lie in
    // each county over the southern 0.4 degrees.
    for (int i = 0; i < 400; ++i) {
      auto cell = std::make_shared<tirsane::maps::PolygonFeature>(
          std::to_string(33000 + i), "zcta",
          std::vector<std::vector<GeoPoint>>{
              MapBenchBox(kSouth + 0.02 * (i / 20), kWest + 0.04 * (i % 20), 0.02, 0.04)});
      cell->SetLabel(std::to_string(33000 + i));
      cell->SetStyle(tirsane::maps::PolygonStyle{tirsane::maps::MapTone::Accent, 0.3f,
                                                 tirsane::maps::MapTone::Accent, 0.9f, 0.7f, nullptr, false});
      // i % 20 is the column of the grid, so the cells held twice are the 20 in the westernmost
      // one.
      cell->SetHolders(i % 20 == 0 ? std::vector<std::string>{"z1", "z2"} : std::vector<std::string>{"z1"});
      cells.push_back(cell);
    }
    const char* classes[] = {"primary", "secondary", "local"};
    // Grouped by class because the page keeps a layer for each. The names above must equal the
    // page's keys, or the roads would reach no layer.
    std::map<std::string, MapFeatures> roads;
    for (int i = 0; i < 600; ++i) {
      // The roads start 0.0013 degrees apart, from 25.60 up to about 26.38, and each crosses the
      // full 0.8 degrees in three bends-free segments.
      const double lat = kSouth + 0.0013 * i;
      auto road = std::make_shared<tirsane::maps::LineFeature>(
          "r" + std::to_string(i), "road",
          std::vector<GeoPoint>{
              {lat, kWest}, {lat + 0.05, kWest + 0.3}, {lat + 0.02, kWest + 0.6}, {lat + 0.06, kWest + 0.8}});
      road->SetLabel("Road " + std::to_string(i));
      roads[classes[i % 3]].push_back(road);
    }
    // The kinds take turns, 500 pins each. 37 shares no factor with 1,500, so the longitudes are
    // all different and the pins scatter instead of forming a line. Pin 1,000 lies 0.0001 north
    // and 1,000 x 0.00053 = 0.53 east of the corner.
    for (int i = 0; i < 1500; ++i) {
      auto pin = std::make_shared<tirsane::maps::PointFeature>(
          "p" + std::to_string(i),
          i % 3 == 0   ? "port"
          : i % 3 == 1 ? "terminal"
                       : "city",
          GeoPoint{kSouth + 0.0005 * (i % 1000) + 0.0001 * (i / 1000), kWest + 0.00053 * ((i * 37) % 1500)});
      pin->SetLabel("P" + std::to_string(i));
      (i % 3 == 0 ? pins : i % 3 == 1 ? terminals : cities).push_back(pin);
    }
    page->Counties()->SetFeatures(MapBenchList(counties));
    page->ZoneCellLayer()->SetFeatures(MapBenchList(cells));
    // Looking up a class without roads creates an empty entry, so such a layer is given an empty
    // list.
    for (const auto& [roadClass, layer] : page->Roads()) layer->SetFeatures(MapBenchList(roads[roadClass]));
    page->Ports()->SetFeatures(MapBenchList(pins));
    page->Terminals()->SetFeatures(MapBenchList(terminals));
    page->Cities()->SetFeatures(MapBenchList(cities));
    // The ids serve as layer key, as feature kind and as start of the feature ids. Each layer gets
    // 40 slanting lines, 0.02 degrees apart.
    for (const char* id : {"hazmat", "truck"}) {
      MapFeatures routes;
      for (int i = 0; i < 40; ++i) {
        const double lon = kWest + 0.02 * i;
        routes.push_back(std::make_shared<tirsane::maps::LineFeature>(
            std::string(id) + std::to_string(i), id,
            std::vector<GeoPoint>{{kSouth, lon}, {kSouth + 0.8, lon + 0.1}}));
      }
      const auto& layer = page->TruckLayers().at(id);
      layer->SetFeatures(MapBenchList(routes));
      // Switched on here, so that the two truck layers are part of the drawing being measured.
      layer->IsVisible = true;
    }
    scene.SetRoot(page);
    tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    // The centre is 0.2 degrees north and 0.3 east of the corner, in the middle of the zone cells
    // from south to north.
    page->Map()->SetCenter({25.80, -80.20});
    page->Map()->SetZoom(11);
    // Ten frames of 0.2 s let two seconds of scene time pass, so anything that changes over time
    // has had that long before the first measured frame.
    for (int i = 0; i < 10; ++i) Frame(0.2f);
  }
  // Draws one whole frame; the default step is that of a display at 60 frames a second.
  void Frame(float elapsed = 1.0f / 60) { scene.Render(surface->Canvas(), elapsed); }

  std::shared_ptr<modules::haulvane::MapPage> page;
  tirsane::UiScene scene;
  std::unique_ptr<tirsane::gfx::Surface> surface = tirsane::gfx::Surface::Create(1280, 820);
};

void BM_MapPagePan(benchmark::State& state) {
  MapBenchPage bench;
  // Counts the passes of one run. The direction changes after every 200, so the map is never more
  // than 200 pixels from where it began. Each repetition builds a new page and starts from 0
  // again.
  int step = 0;
  for (auto _ : state) {
    // Back and forth, so a long run stays over the features.
    bench.page->Map()->PanBy((step++ / 200) % 2 == 0 ? 1.0f : -1.0f, 0);
    bench.Frame();
  }
}
// Five repetitions with only their aggregates printed, as the target is set for the median.
BENCHMARK(BM_MapPagePan)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MapPageSettled(benchmark::State& state) {
  MapBenchPage bench;
  // Nothing is moved between frames, but time still advances by a sixtieth of a second in each.
  for (auto _ : state) bench.Frame();
}
BENCHMARK(BM_MapPageSettled)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The map port answering counties from memory at once.
class MapBenchQueries : public modules::haulvane::IMapQueries {
 public:
 private:
  using Geometries = base::Task<base::wire::RecordList<application::GeometryFeature>>;

 public:
  explicit MapBenchQueries(base::wire::RecordList<application::GeometryFeature> counties)
      : counties_(std::move(counties)) {}
  base::Task<std::optional<modules::haulvane::MapReach>> ReachAsync(base::CancellationToken) override {
    // The answers a county source has no use for are completed tasks with nothing in them, so a
    // call to one would still return at once.
    return base::FromResult<std::optional<modules::haulvane::MapReach>>(std::nullopt);
  }
  base::Task<std::optional<modules::haulvane::MapPins>> PinsAsync(base::CancellationToken) override {
    return base::FromResult<std::optional<modules::haulvane::MapPins>>(std::nullopt);
  }
  base::Task<std::optional<modules::haulvane::MapSelection>> DescribeAsync(base::wire::NullableText,
                                                                           base::wire::NullableText,
                                                                           base::CancellationToken) override {
    return base::FromResult<std::optional<modules::haulvane::MapSelection>>(std::nullopt);
  }
  Geometries StatesAsync(std::optional<application::GeoBounds>, std::int32_t,
                         base::CancellationToken) override {
    return None();
  }
  Geometries CountiesAsync(std::optional<application::GeoBounds>, std::int32_t,
                           base::CancellationToken) override {
    // Bounds and limit are ignored: the full list comes back for any view, and the amount to
    // convert stays the same.
    return base::FromResult(counties_);
  }
  Geometries BuildingsAsync(std::optional<application::GeoBounds>, std::int32_t,
                            base::CancellationToken) override {
    return None();
  }
  Geometries RoadsAsync(base::wire::NullableText, std::optional<application::GeoBounds>, std::int32_t,
                        base::CancellationToken) override {
    return None();
  }
  Geometries WaterAsync(std::optional<application::GeoBounds>, std::int32_t,
                        base::CancellationToken) override {
    return None();
  }
  Geometries ZctasAsync(std::optional<application::GeoBounds>, std::int32_t,
                        base::CancellationToken) override {
    return None();
  }
  base::Task<base::wire::Map<base::wire::RecordList<modules::haulvane::ZoneHolding>>> ZoneHoldingsAsync(
      base::CancellationToken) override {
    return base::FromResult(base::wire::Map<base::wire::RecordList<modules::haulvane::ZoneHolding>>());
  }
  base::Task<base::wire::RecordList<modules::haulvane::RoadFeature>> RoadLayerAsync(
      base::wire::NullableText, std::optional<application::GeoBounds>, std::int32_t,
      base::CancellationToken) override {
    return base::FromResult(base::wire::RecordList<modules::haulvane::RoadFeature>());
  }

 private:
  // The shared empty answer for the geometry kinds other than counties.
  static Geometries None() {
    return base::FromResult(base::wire::RecordList<application::GeometryFeature>());
  }
  base::wire::RecordList<application::GeometryFeature> counties_;
};

void BM_MapSourceConvert(benchmark::State& state) {
  auto records = std::make_shared<std::vector<std::optional<application::GeometryFeature>>>();
  for (int i = 0; i < 2000; ++i) {
    // Fifty outlines to a row and 40 rows, 0.01 degrees apart. Each is a circle of radius 0.004
    // around the middle of its square, so neighbours do not touch.
    const double south = kSouth + 0.01 * (i / 50), west = kWest + 0.01 * (i % 50);
    std::string ring = "[";
    // A county outline of 24 points, closed.
    for (int k = 0; k <= 24; ++k) {
      // The remainder takes the last point back to angle 0, so its text equals that of the first
      // and the ring closes exactly: 25 points written, 24 of them different. The constant is a
      // full turn in radians.
      const double angle = 6.283185307179586 * (k % 24) / 24;
      // Longitude comes first here, as GeoJSON has it, the reverse of the GeoPoint values above.
      ring += (k ? "," : "") + std::string("[") + std::to_string(west + 0.005 + 0.004 * std::cos(angle)) +
              "," + std::to_string(south + 0.005 + 0.004 * std::sin(angle)) + "]";
    }
    application::GeometryFeature feature;
    feature.Id = "120" + std::to_string(i);
    feature.Name = "County " + std::to_string(i);
    // The ring still lacks its closing bracket: of the two brackets added here, the first ends the
    // ring and the second the list of rings.
    feature.GeometryJson = R"({"type":"Polygon","coordinates":[)" + ring + "]]}";
    feature.PropertiesJson = R"({"state":"FL","aland":123456789})";
    records->push_back(std::move(feature));
  }
  auto source =
      std::make_shared<modules::haulvane::CountyFeatures>(std::make_shared<MapBenchQueries>(records));
  // West, south, east, north. The last outline starts 0.49 east and 0.39 north of the corner, so
  // the view takes in all 2,000.
  const tirsane::maps::GeoBounds view{kWest, kSouth, kWest + 0.5, kSouth + 0.4};
  // The port hands back completed tasks, so Result has no outside answer to wait for and the time
  // is that of the conversion.
  for (auto _ : state) benchmark::DoNotOptimize(source->FeaturesInAsync(view, 10, {}).Result().size());
}
BENCHMARK(BM_MapSourceConvert)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace haulvane_map_bench

// The boards and the Today page, drawn as the module shows them.
namespace {

using modules::haulvane::AppointmentBoard;
using modules::haulvane::YardBoard;

// A composed board: the pages judge refusals only when a board port is there; nothing is read here.
class BenchDispatchBoard final : public modules::haulvane::IDispatchBoard {
 public:
  base::Task<base::DateOnly> TodayAsync(base::CancellationToken) override {
    // The same day that PlannedTrip gives to the trips, so a page that asks for today gets the day
    // of its rows.
    return base::FromResult(kBoardDay);
  }
  base::Task<base::wire::RecordList<modules::haulvane::BoardRow>> BoardAsync(
      base::CancellationToken) override {
    return base::FromResult(base::wire::RecordList<modules::haulvane::BoardRow>());
  }
  base::Task<base::wire::RecordList<modules::haulvane::DutyRow>> OnDutyAsync(
      base::CancellationToken) override {
    return base::FromResult(base::wire::RecordList<modules::haulvane::DutyRow>());
  }
};

// 500 board rows and 40 drivers shown, then one pick, which redraws every driver card with its refusal.
void BM_DispatchShowAndPick(benchmark::State& state) {
  std::vector<modules::haulvane::BoardRow> rows;
  for (int i = 0; i < 500; ++i) rows.push_back(BoardRowOf(i));
  const std::vector<modules::haulvane::DutyRow> duty = DutyRowsOf(40);
  // The page is not put into a scene, so the figure holds what Show and the pick do, without a
  // drawn frame.
  modules::haulvane::DispatchPage page(std::make_shared<BenchDispatchBoard>(), nullptr);
  int pick = 0;
  for (auto _ : state) {
    page.Show(rows, duty);
    // The index moves on by one and wraps after the 500 rows, so two passes in a row never pick
    // the same one.
    page.Orders()->SetSelectedIndex(pick++ % 500);
    benchmark::DoNotOptimize(page.Cards().size());
  }
}
BENCHMARK(BM_DispatchShowAndPick)->Unit(benchmark::kMillisecond);

// Builds a board of the given size in which every second window has an appointment. Windows open
// every two hours from 4:00, so at most ten fit into a day. The refs are t * 10 + w, which also
// stay unique only with up to ten windows: terminal 3, window 4 gives AP-34.
AppointmentBoard BenchAppointments(int terminals, int windows) {
  AppointmentBoard board;
  board.Date = kBoardDay;
  std::vector<std::optional<modules::haulvane::Terminal>> list;
  std::vector<modules::haulvane::AppointmentSlots::Entry> slots;
  std::vector<std::pair<std::string, base::wire::List<base::TimeOnly>>> own;
  std::vector<base::TimeOnly> hours;
  for (int w = 0; w < windows; ++w) hours.push_back(base::TimeOnly(4 + 2 * w, 0));
  for (int t = 0; t < terminals; ++t) {
    const std::string id = "T" + std::to_string(t);
    list.push_back(modules::haulvane::Terminal{.Id = id, .Name = "Terminal " + std::to_string(t)});
    own.emplace_back(id, base::wire::MakeList(hours));
    // With eight windows this fills numbers 0, 2, 4 and 6. Numbers 0 and 4 are confirmed, and the
    // other two keep the default status, so the matrix shows two kinds of filled cell.
    for (int w = 0; w < windows; w += 2) {
      modules::haulvane::Appointment slot{.Ref = "AP-" + std::to_string(t * 10 + w),
                                          .TerminalId = id,
                                          .Date = kBoardDay,
                                          .Window = hours[static_cast<std::size_t>(w)],
                                          .ContainerNum = "MSKU" + std::to_string(4'000'000 + t * 10 + w)};
      if (w % 4 == 0) slot.Status = modules::haulvane::AppointmentStatus::Confirmed;
      // The key is read from the appointment itself, so it matches what the slot holds.
      slots.push_back({modules::haulvane::SlotKey{slot.TerminalId, slot.Window}, slot});
    }
  }
  board.Terminals = base::wire::MakeList(std::move(list));
  board.Slots = modules::haulvane::AppointmentSlots::Make(std::move(slots));
  board.TerminalWindows =
      std::make_shared<const std::vector<std::pair<std::string, base::wire::List<base::TimeOnly>>>>(
          std::move(own));
  return board;
}

// The matrix of 20 terminals by 8 windows rebuilt, half its cells filled slots.
void BM_AppointmentsDrawMatrix(benchmark::State& state) {
  modules::haulvane::AppointmentsPage page(nullptr, nullptr);
  // The board is shown once, before timing; the passes then redraw from what the page already has.
  page.Show(BenchAppointments(20, 8));
  for (auto _ : state) {
    page.DrawMatrix();
    benchmark::DoNotOptimize(page.Cells().size());
  }
}
BENCHMARK(BM_AppointmentsDrawMatrix)->Unit(benchmark::kMillisecond);

// A yard of four blocks of 120 positions each, two in three occupied, shown with a pick kept.
void BM_YardShow(benchmark::State& state) {
  YardBoard board;
  const modules::haulvane::Yard yard{.Id = "Y-1", .Name = "Waltershof yard"};
  board.Yards = base::wire::MakeList(std::vector<std::optional<modules::haulvane::Yard>>{yard});
  board.Yard = yard;
  std::vector<std::optional<modules::haulvane::YardBlockView>> blocks;
  for (int b = 0; b < 4; ++b) {
    std::vector<std::optional<modules::haulvane::YardTile>> tiles;
    for (int n = 1; n <= 120; ++n) {
      // Block 0 gives the letter A, so the positions run from A-1 to D-120.
      modules::haulvane::YardTile tile{.Position = std::string(1, static_cast<char>('A' + b)) + "-" +
                                                   std::to_string(n)};
      // A tile whose number divides by three keeps just its position. That leaves 80 occupied
      // tiles in a block and 320 on the yard.
      if (n % 3 != 0) {
        // Blocks are 1,000 apart and have 120 tiles, so no unit number occurs twice: B-4 holds
        // MSKU4001004.
        tile.Unit = "MSKU" + std::to_string(4'000'000 + b * 1000 + n);
        tile.Detail = std::string("loaded \xC2\xB7 40HC");
        tile.GatedInAt = base::DateTimeOffset(2025, 3, 13, 14, 30, 0, base::TimeSpan());
        tile.DaysInPosition = n % 5;
      }
      tiles.push_back(std::move(tile));
    }
    blocks.push_back(modules::haulvane::YardBlockView{.Block = static_cast<modules::haulvane::YardBlock>(b),
                                                      .Tiles = base::wire::MakeList(std::move(tiles))});
  }
  board.Blocks = base::wire::MakeList(std::move(blocks));
  modules::haulvane::YardPage page(nullptr);
  // Shown before the pick, so that B-4 is on the page when it is picked.
  page.Show(board, "");
  page.Pick(std::string("B-4"));
  for (auto _ : state) {
    // The same board again on each pass, so the page has to rebuild its tiles while a pick is set.
    page.Show(board, "Waltershof yard");
    benchmark::DoNotOptimize(page.Tiles().size());
  }
}
BENCHMARK(BM_YardShow)->Unit(benchmark::kMillisecond);

// The Today page shown a full snapshot, laid out and drawn at 1280 by 820.
void BM_TodayShowLayoutDraw(benchmark::State& state) {
  // The snapshot is given to Show directly, so the page needs no source to read from and gets
  // null.
  auto page = std::make_shared<modules::haulvane::HaulvaneHomePage>(nullptr);
  modules::haulvane::OperationsSnapshot snapshot;
  snapshot.Today = kBoardDay;
  snapshot.OrdersOnBoard = 1234;
  snapshot.TripsWithoutDriver = 3;
  snapshot.ContainerNumbersMissing = 4;
  snapshot.UnratedChargeLines = 7;
  snapshot.ChassisOffHireDue = 2;
  snapshot.AtOrPastLastFreeDay = 2;
  snapshot.Held = 1;
  snapshot.UnbilledOnQuotes = base::Decimal::Parse("18400.00");
  snapshot.UnbilledOnOrders = base::Decimal::Parse("31275.25");
  std::vector<std::optional<modules::haulvane::BoardTrip>> trips;
  // In the window text the literal is split after the dash, because a hex escape takes in all hex
  // digits that follow: joined up, the "09" of the hour would be read as part of it.
  for (int i = 0; i < 5; ++i)
    trips.push_back(modules::haulvane::BoardTrip{.OrderRef = "O-" + std::to_string(i),
                                                 .Route = std::string("Pier 400 \xE2\x86\x92 Warehouse"),
                                                 .Leg = std::string("Pull from terminal"),
                                                 .Container = std::string("MSKU4410271"),
                                                 .Window = std::string("07:00\xE2\x80\x93"
                                                                       "09:00")});
  snapshot.NeedingDriver = base::wire::MakeList(std::move(trips));
  tirsane::UiScene scene;
  scene.SetRoot(page);
  tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  scene.Render(surface->Canvas(), 0);  // the shaped-run cache warm, as on a shown page
  for (auto _ : state) {
    page->Show(snapshot);
    // Included in the pass, so that layout and drawing of the newly shown values are timed along
    // with Show.
    scene.Render(surface->Canvas(), 0);
  }
}
BENCHMARK(BM_TodayShowLayoutDraw)->Unit(benchmark::kMillisecond);

}  // namespace

// The terminals screens: the catalogue dialog's Bind of a 50-row page with 40 picks (target 2 ms), and
// TerminalsPage::Show of 5,000 terminals followed by one layout and draw of the page (target 10 ms).
namespace terminals_screens_bench {

using modules::haulvane::CatalogueTerminalRow;
using modules::haulvane::TerminalCataloguePage;
using modules::haulvane::TerminalRow;

// Answers every catalogue read with the same page at once; nothing else is called.
struct BenchTerminals : modules::haulvane::ITerminalQueries, modules::haulvane::ITerminalCommands {
  // Must be set before the dialog asks for a page. The search text, port filter and paging values
  // are ignored, so page 1 and any other give the same rows.
  TerminalCataloguePage page;

  base::Task<base::wire::RecordList<TerminalRow>> ListAsync(base::CancellationToken) override {
    return base::FromResult(base::wire::RecordList<TerminalRow>());
  }
  base::Task<base::wire::RecordList<modules::haulvane::OrganizationSummary>> OperatorChoicesAsync(
      base::CancellationToken) override {
    return base::FromResult(base::wire::RecordList<modules::haulvane::OrganizationSummary>());
  }
  base::Task<base::wire::RecordList<modules::haulvane::ContactChoice>> GateContactChoicesAsync(
      base::wire::NullableText, base::CancellationToken) override {
    return base::FromResult(base::wire::RecordList<modules::haulvane::ContactChoice>());
  }
  base::Task<base::wire::NullableText> GatePhoneAsync(base::wire::NullableText,
                                                      base::CancellationToken) override {
    return base::FromResult(base::wire::NullableText());
  }
  base::Task<base::wire::RecordList<Place>> PortChoicesAsync(base::CancellationToken) override {
    return base::FromResult(base::wire::RecordList<Place>());
  }
  base::Task<std::optional<TerminalCataloguePage>> CatalogueAsync(base::wire::NullableText,
                                                                  modules::haulvane::CataloguePorts,
                                                                  std::int32_t, std::int32_t,
                                                                  base::CancellationToken) override {
    return base::FromResult(std::optional<TerminalCataloguePage>(page));
  }
  base::Task<std::optional<modules::haulvane::TerminalSaved>> SaveAsync(
      std::optional<modules::haulvane::Terminal>, base::CancellationToken) override {
    return base::FromResult(std::optional<modules::haulvane::TerminalSaved>());
  }
  base::Task<base::wire::RecordList<modules::haulvane::Terminal>> AddFromCatalogueAsync(
      base::wire::RecordList<modules::haulvane::CatalogueTerminal>, base::CancellationToken) override {
    return base::FromResult(base::wire::RecordList<modules::haulvane::Terminal>());
  }
  base::Task<> DeleteAsync(base::wire::NullableText, base::CancellationToken) override {
    return base::Task<>::CompletedTask();
  }
};

void BM_TerminalCatalogueBind(benchmark::State& state) {
  // One object stands for both the queries and the commands, so it is passed twice to the dialog
  // and to the page below.
  auto terminals = std::make_shared<BenchTerminals>();
  std::vector<std::optional<CatalogueTerminalRow>> rows;
  for (int i = 0; i < 50; ++i) {
    modules::haulvane::CatalogueTerminal entry{.Id = "E" + std::to_string(i),
                                               .Locode = "NLRTM",
                                               .Code = "T" + std::to_string(i),
                                               .Name = "Rotterdam terminal " + std::to_string(i),
                                               .Operator = "Operator " + std::to_string(i % 7)};
    // Rows 9, 19, 29, 39 and 49 are already in the list, which agrees with the InYourList of 5 set
    // below. The other 45 leave enough for 40 picks even if listed rows take no tick. AddsPort is
    // set on ten rows.
    rows.push_back(CatalogueTerminalRow{.Entry = entry, .InList = i % 10 == 9, .AddsPort = i % 5 == 0});
  }
  terminals->page =
      TerminalCataloguePage{.Rows = base::wire::MakeList(std::move(rows)), .Total = 1386, .InYourList = 5};
  modules::haulvane::TerminalCatalogueDialog dialog(terminals, terminals);
  // The catalogue answer is complete when it is returned, and the code relies on this: the next
  // lines read the grid without waiting for the task.
  auto showing = dialog.ShowPageAsync(1);
  const auto& grid = dialog.Body()->Grid();
  // Walks over a copy, so that the walk holds even if a tick changes the grid's own list. The
  // number of picks is asked before each tick, so a row that takes none does not count towards the
  // 40.
  for (const tirsane::Item& item : std::vector<tirsane::Item>(grid->Items()))
    if (dialog.Picks().size() < 40) grid->SetTicked(item, true);
  // A wrong number of picks would time other work than intended. After SkipWithError the loop
  // below makes no passes and the run is reported as an error.
  if (dialog.Picks().size() != 40) state.SkipWithError("the page did not take 40 picks");
  for (auto _ : state) {
    // Binds the page already loaded; no catalogue read is part of the pass.
    dialog.Bind();
    benchmark::DoNotOptimize(grid->Items().data());
  }
}
BENCHMARK(BM_TerminalCatalogueBind)->Unit(benchmark::kMicrosecond);

void BM_TerminalsPageShow(benchmark::State& state) {
  auto terminals = std::make_shared<BenchTerminals>();
  auto page = std::make_shared<modules::haulvane::TerminalsPage>(terminals, terminals);
  std::vector<std::optional<TerminalRow>> rows;
  rows.reserve(5000);
  for (int i = 0; i < 5000; ++i) {
    // Variety for the columns: a blank operator on every third terminal and otherwise 40 ids, four
    // kinds and two ports. The Firms codes have three digits and repeat after 900 rows.
    modules::haulvane::Terminal terminal{
        .Id = "T" + std::to_string(i),
        .Name = "Terminal " + std::to_string(i),
        .OperatorOrganizationId = i % 3 == 0 ? "" : "OP" + std::to_string(i % 40),
        .Firms = "Y" + std::to_string(100 + i % 900),
        .Kind = static_cast<modules::haulvane::TerminalKind>(i % 4),
        .PortLocode = i % 2 == 0 ? "USLAX" : "USLGB"};
    rows.push_back(TerminalRow{.Terminal = terminal});
  }
  // Made once and shown on each pass, so building the 5,000 rows is not timed.
  const base::wire::RecordList<TerminalRow> list = base::wire::MakeList(std::move(rows));
  tirsane::UiScene scene;
  scene.SetRoot(page);
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  // A frame drawn before any rows are shown keeps the page's first layout and draw out of the
  // timing.
  scene.Render(surface->Canvas(), 0.0f);
  for (auto _ : state) {
    page->Show(list);
    scene.Render(surface->Canvas(), 0.0f);
  }
}
BENCHMARK(BM_TerminalsPageShow)->Unit(benchmark::kMillisecond);

}  // namespace terminals_screens_bench
