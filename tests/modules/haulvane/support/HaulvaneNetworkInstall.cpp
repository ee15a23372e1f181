/*
 * Builds the reference lists of the network pages from HaulvaneFirm and HaulvaneWork, then scripts
 * one answer for each list operation. The rates are built first, because lanes count them and
 * tariffs group them, so the three lists agree. Rates and tariff rows both draw on one shared
 * tariff table, joined by tariff id. Many optional fields are dereferenced without a check, so the
 * firm's records must carry the ids, names and codes read here.
 */
#include "modules/haulvane/support/HaulvaneNetworkInstall.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/DateTimeOffset.h"
#include "base/Decimal.h"
#include "modules/haulvane/contracts/relay/HaulvaneOperations.h"
#include "modules/haulvane/support/HaulvaneFirm.h"
#include "modules/haulvane/support/HaulvaneInstall.h"
#include "modules/haulvane/support/HaulvaneWork.h"

namespace haulvane_test {

using namespace modules::haulvane;

namespace {

// Wraps each value in a filled optional, since the wire list holds optional entries; the order of
// the input is kept and no entry is null.
template <class T>
base::wire::RecordList<T> NetworkRows(const std::vector<T>& rows) {
  return base::wire::MakeList(std::vector<std::optional<T>>(rows.begin(), rows.end()));
}

base::wire::List<base::wire::NullableText> NetworkTexts(const std::vector<std::string>& texts) {
  return base::wire::MakeList(std::vector<base::wire::NullableText>(texts.begin(), texts.end()));
}

// Joins each terminal to its operator, port, gate contact and calling lines by scanning the firm's
// lists. Every terminal needs an operator id and a port code, as both are dereferenced for the
// lookups.
std::vector<TerminalRow> TerminalRows() {
  const auto& firm = HaulvaneFirm::Get();
  std::vector<TerminalRow> rows;
  for (const auto& terminal : firm.Terminals) {
    TerminalRow row{.Terminal = terminal,
                    .Operator = firm.Organization(*terminal.OperatorOrganizationId),
                    .Port = firm.PlaceOf(*terminal.PortLocode)};
    // Names the operator's other terminals. The id test keeps the terminal out of its own list,
    // and an operator with a single terminal gives an empty list.
    std::vector<std::string> also;
    for (const auto& other : firm.Terminals)
      if (other.OperatorOrganizationId == terminal.OperatorOrganizationId && other.Id != terminal.Id)
        also.push_back(*other.Name);
    row.AlsoOperates = NetworkTexts(also);
    // The scan doesn't stop at a match, so the last person with this contact id would win; with no
    // match the gate contact stays unset.
    for (const auto& person : firm.People)
      if (person.Contact.Id == terminal.GateContactId) row.GateContact = person.Contact;
    std::vector<std::string> lines;
    std::vector<LineCall> calls;
    for (const auto& line : firm.Lines) {
      // A line calls here only if its own terminal list holds this id. Names and calls are pushed
      // together past this test, so both lists have the same length and order.
      if (std::find(line.Terminals.begin(), line.Terminals.end(), *terminal.Id) == line.Terminals.end())
        continue;
      lines.push_back(*line.Organization.Name);
      // Free days come from the line's per diem terms, which must be present for any line that
      // calls at a terminal.
      const auto free = std::to_string(line.Record.PerDiem->FreeDays);
      // The services text depends on the carrier code: MAEU and MSCU have their own, and every
      // other line gets the same general one. Where empties go depends on the terminal's kind, not
      // on the line.
      calls.push_back(LineCall{.Line = line.Organization.Name,
                               .Services = *line.Record.Scac == "MAEU"   ? "TP11, MECL"
                                           : *line.Record.Scac == "MSCU" ? "Lone Star, Amerigo"
                                                                         : "Asia\u2013US East Coast",
                               .Empties = terminal.Kind == TerminalKind::Marine ? "Back to this terminal"
                                                                                : "Savannah Container Depot",
                               .FreeTime = free + " days"});
    }
    row.LinesCalling = NetworkTexts(lines);
    row.Calls = NetworkRows(calls);
    rows.push_back(row);
  }
  return rows;
}

std::vector<ShippingLineRow> LineRows() {
  const auto& firm = HaulvaneFirm::Get();
  std::vector<ShippingLineRow> rows;
  // Rows keep the order of the firm's lines. The stale desk mark below is set by position, on the
  // seventh row, so at least seven lines are needed and adding one ahead of it moves the mark to
  // another line.
  for (const auto& line : firm.Lines) {
    ShippingLineRow row{.Line = line.Record, .Organization = line.Organization, .DeskContact = line.Desk};
    std::vector<std::string> terminals;
    for (const auto& id : line.Terminals) terminals.push_back(*firm.TerminalOf(id).Name);
    row.Terminals = NetworkTexts(terminals);
    rows.push_back(row);
  }
  // The desk ZIM gave last year left in the autumn; the line has not named a new one.
  rows[6].DeskContactStale = true;
  return rows;
}

std::vector<LaneRow> LaneRows(const std::vector<RateRow>& rates) {
  const auto& firm = HaulvaneFirm::Get();
  std::vector<LaneRow> rows;
  for (const auto& lane : firm.Lanes) {
    LaneRow row{.Lane = lane, .Origin = firm.TerminalOf(*lane.OriginTerminalId)};
    // Only a facility destination is looked up as a terminal. For other kinds the row's
    // destination stays unset, though the lane's reference still serves to match rates.
    if (lane.DestinationKind == LaneDestinationKind::Facility)
      row.Destination = firm.TerminalOf(*lane.DestinationRef);
    row.Port = firm.PlaceOf(*lane.PortLocode);
    for (const auto& rate : rates) {
      const auto& origin = rate.Rate->Origin;
      const auto& destination = rate.Rate->Destination;
      // Adds 1 for each rate whose two references equal the lane's, unless its tariff is present
      // and not active. Charge codes aren't compared: for T-GCT to SAV-WEST both R-102 and R-109
      // count, giving 2. For T-GCT to SAV-METRO R-101 counts but R-098 doesn't, its tariff being
      // superseded, giving 1.
      row.ActiveRates += origin && origin->Ref == lane.OriginTerminalId && destination &&
                         destination->Ref == lane.DestinationRef &&
                         (!rate.Tariff || rate.Tariff->Status == TariffStatus::Active);
    }
    rows.push_back(row);
  }
  return rows;
}

// An empty party marks a standard tariff, which later shows as "Standard", and a null end date
// leaves the tariff open-ended. The change time is the same for every tariff.
Tariff TariffOf(const char* id, TariffDirection direction, const char* party, const char* market,
                const char* note, base::DateOnly from, std::optional<base::DateOnly> to,
                TariffStatus status) {
  Tariff tariff{.Id = id, .Direction = direction, .PartyOrganizationId = party};
  tariff.Market = market;
  tariff.Note = note;
  tariff.From = from;
  tariff.To = to;
  tariff.Status = status;
  tariff.ChangedAt = base::DateTimeOffset(2025, 1, 6, 9, 30, 0, base::TimeSpan::FromHours(-5));
  return tariff;
}

// Built once on the first call and shared by reference, so rates and tariff rows see the same
// records. The order here is the order of the tariff list.
const std::vector<Tariff>& TariffTable() {
  static const std::vector<Tariff> tariffs = {
      TariffOf("TF-STD-25", TariffDirection::Income, "", "USSAV", "Savannah and Charleston drayage, 2025",
               base::DateOnly(2025, 1, 1), base::DateOnly(2025, 12, 31), TariffStatus::Active),
      TariffOf("TF-STD-24", TariffDirection::Income, "", "USSAV", "2024 standard, kept for disputes",
               base::DateOnly(2024, 1, 1), base::DateOnly(2024, 12, 31), TariffStatus::Superseded),
      TariffOf("TF-CHF-25", TariffDirection::Income, "ORG-CHF", "USSAV", "Contract rates, PO series 44xxx",
               base::DateOnly(2025, 2, 1), base::DateOnly(2026, 1, 31), TariffStatus::Active),
      TariffOf("TF-PAS-Q2", TariffDirection::Income, "ORG-PAS", "USATL", "Rail option via Mason Mega Rail",
               base::DateOnly(2025, 4, 1), std::nullopt, TariffStatus::Draft),
      TariffOf("TF-ORT-25", TariffDirection::Cost, "ORG-DRV-03", "USSAV", "Owner-operator settlement",
               base::DateOnly(2025, 1, 1), std::nullopt, TariffStatus::Active)};
  return tariffs;
}

RateEndpoint End(RateEndpointType type, const char* ref) {
  return RateEndpoint{.Type = type, .Ref = ref};
}

// One line of the rate table below. What Amount means follows from Basis: a flat price, the price
// of a 40-foot box on a container scale, or a price per mile. A null Minimum means the rate has
// none.
struct RateFacts {
  const char* Id;
  const char* Tariff;
  const char* Code;
  RateEndpoint Origin;
  RateEndpoint Destination;
  PriceBasis Basis;
  const char* Amount;
  const char* Minimum;
  RateReturnType Return;
};

std::vector<RateRow> RateRows() {
  const auto& firm = HaulvaneFirm::Get();
  using T = RateEndpointType;
  using B = PriceBasis;
  using R = RateReturnType;
  // Rows come out in this order, which isn't the order of the ids. Each tariff id must exist in
  // TariffTable, because the row's tariff is dereferenced further down, and each terminal, zone or
  // port reference is looked up in the firm for its label.
  const RateFacts facts[] = {
      {"R-101", "TF-STD-25", "DRAY", End(T::Terminal, "T-GCT"), End(T::Zone, "SAV-METRO"), B::ContainerScale,
       "475.00", nullptr, R::SameAsOrigin},
      {"R-102", "TF-STD-25", "DRAY", End(T::Terminal, "T-GCT"), End(T::Zone, "SAV-WEST"), B::Flat, "395.00",
       nullptr, R::SameAsOrigin},
      {"R-103", "TF-STD-25", "DRAY", End(T::Terminal, "T-GCT"), End(T::Zone, "EFFINGHAM"), B::Flat, "520.00",
       nullptr, R::SameAsOrigin},
      {"R-104", "TF-STD-25", "DRAY", End(T::Terminal, "T-GCT"), End(T::Zone, "STATESBORO"), B::PerMile,
       "4.10", "650.00", R::SameAsOrigin},
      {"R-105", "TF-STD-25", "DRAY", End(T::Terminal, "T-GCT"), End(T::Zone, "ATL-SOUTH"), B::PerMile, "3.45",
       "1150.00", R::SameAsOrigin},
      {"R-106", "TF-STD-25", "DRAY", End(T::Terminal, "T-WWT"), End(T::Zone, "CHS-METRO"), B::ContainerScale,
       "450.00", nullptr, R::SameAsOrigin},
      {"R-107", "TF-STD-25", "CHAS", End(T::Port, "USSAV"), End(T::Port, "USSAV"), B::Flat, "25.00", nullptr,
       R::None},
      {"R-108", "TF-STD-25", "DRAY", End(T::Terminal, "T-GCT"), End(T::Terminal, "T-SCD"), B::Flat, "245.00",
       nullptr, R::None},
      {"R-109", "TF-STD-25", "PP", End(T::Terminal, "T-GCT"), End(T::Zone, "SAV-WEST"), B::Flat, "175.00",
       nullptr, R::None},
      {"R-114", "TF-STD-25", "DRAY", End(T::Terminal, "T-OCT"), End(T::Zone, "SAV-ISLANDS"), B::Flat,
       "445.00", nullptr, R::SameAsOrigin},
      {"R-115", "TF-STD-25", "DRAY", End(T::Terminal, "T-HLT"), End(T::Zone, "CHS-METRO"), B::ContainerScale,
       "425.00", nullptr, R::SameAsOrigin},
      {"R-111", "TF-STD-25", "FSC", End(T::Port, "USSAV"), End(T::Zone, "ELSEWHERE"), B::Flat, "61.75",
       nullptr, R::None},
      {"R-112", "TF-CHF-25", "DRAY", End(T::Terminal, "T-GCT"), End(T::City, "SAVANNAH"), B::Flat, "440.00",
       nullptr, R::Terminal},
      {"R-113", "TF-PAS-Q2", "DRAY", End(T::Terminal, "T-FRB"), End(T::Site, "Peachtree Appliance, Fairburn"),
       B::Flat, "310.00", nullptr, R::Terminal},
      {"R-110", "TF-ORT-25", "SUBH", End(T::Terminal, "T-GCT"), End(T::Zone, "ATL-SOUTH"), B::Flat, "480.00",
       nullptr, R::SameAsOrigin},
      {"R-098", "TF-STD-24", "DRAY", End(T::Terminal, "T-GCT"), End(T::Zone, "SAV-METRO"), B::Flat, "450.00",
       nullptr, R::SameAsOrigin}};
  std::vector<RateRow> rows;
  for (const auto& f : facts) {
    Rate rate{.Id = f.Id,
              .TariffId = f.Tariff,
              .ChargeCode = f.Code,
              .Origin = f.Origin,
              .Destination = f.Destination};
    // A city reference such as SAVANNAH carries no state of its own, so it is added here, on the
    // destination only.
    if (rate.Destination->Type == T::City) rate.Destination->State = "GA";
    RatePrice price{.Basis = f.Basis};
    switch (f.Basis) {
      case B::Flat:
        price.Flat = base::Decimal::Parse(f.Amount);
        break;
      case B::ContainerScale: {
        // The listed amount is the 40-foot price and the other sizes are offsets from it: 475.00
        // gives 425.00 for 20GP, 475.00 for 40GP and 40HC, and 560.00 for 40RH.
        const base::Decimal forty = base::Decimal::Parse(f.Amount);
        price.Scale = base::wire::MakeList(std::vector<std::optional<ScalePrice>>{
            ScalePrice{.Equipment = "20GP", .Amount = forty + base::Decimal::Parse("-50.00")},
            ScalePrice{.Equipment = "40GP", .Amount = forty},
            ScalePrice{.Equipment = "40HC", .Amount = forty},
            ScalePrice{.Equipment = "40RH", .Amount = forty + base::Decimal::Parse("85.00")}});
        break;
      }
      case B::PerMile:
        price.PerMile = base::Decimal::Parse(f.Amount);
        break;
    }
    // Parsed only when given; the two rates that have one, R-104 and R-105, are both priced per
    // mile.
    if (f.Minimum) price.Minimum = base::Decimal::Parse(f.Minimum);
    rate.Price = price;
    // A rate takes its validity dates from its tariff, so those under TF-PAS-Q2 and TF-ORT-25 have
    // no end date.
    for (const auto& tariff : TariffTable())
      if (tariff.Id == f.Tariff) {
        rate.From = tariff.From;
        rate.To = tariff.To;
      }
    rate.Return = RateReturn{.Type = f.Return};
    // Only a return to a named terminal needs a reference, and it is the rate's origin: R-112
    // returns to T-GCT. The other return types leave it unset.
    if (f.Return == R::Terminal) rate.Return->Ref = f.Origin.Ref;
    rate.ChangedAt = base::DateTimeOffset(2025, 1, 6, 9, 30, 0, base::TimeSpan::FromHours(-5));

    RateRow row{.Rate = rate};
    for (const auto& tariff : TariffTable())
      if (tariff.Id == f.Tariff) row.Tariff = tariff;
    // Turns an endpoint into display text. Terminals and zones show their name, a port shows its
    // code and place name, and a site shows its reference as written. A city always reads
    // "Savannah, GA" whatever its reference, so a second city would need its own case.
    const auto label = [&firm](const RateEndpoint& end) -> std::string {
      const std::string ref = base::wire::TextOf(end.Ref);
      switch (end.Type) {
        case T::Terminal:
          return *firm.TerminalOf(ref).Name;
        case T::Zone:
          return *firm.ZoneOf(ref).Record.Name;
        case T::Port:
          return ref + " \u00b7 " + *firm.PlaceOf(ref).Name;
        case T::City:
          return "Savannah, GA";
        case T::Site:
          return ref;
      }
      return ref;
    };
    row.OriginLabel = label(f.Origin);
    row.DestinationLabel = label(f.Destination);
    if (f.Return == R::Terminal) row.ReturnLabel = label(f.Origin);
    // Relies on the tariff set above. A standard tariff has an empty party, which must not reach
    // the organization lookup, so its rates keep no party name.
    const std::string party = base::wire::TextOf(row.Tariff->PartyOrganizationId);
    if (!party.empty()) row.PartyName = firm.Organization(party).Name;
    rows.push_back(row);
  }
  return rows;
}

// Groups the given rates under their tariffs, in the order of the tariff table. The labels must
// already be filled, as each line's text joins them. TF-STD-25 gets twelve of the sixteen rates
// and the other four tariffs get one each.
std::vector<TariffRow> TariffRows(const std::vector<RateRow>& rates) {
  const auto& firm = HaulvaneFirm::Get();
  std::vector<TariffRow> rows;
  for (const auto& tariff : TariffTable()) {
    TariffRow row{.Tariff = tariff};
    const std::string party = base::wire::TextOf(tariff.PartyOrganizationId);
    row.Party = party.empty() ? std::string("Standard") : *firm.Organization(party).Name;
    std::vector<TariffRateLine> lines;
    for (const auto& rate : rates)
      if (rate.Rate->TariffId == tariff.Id)
        lines.push_back(TariffRateLine{.Rate = rate.Rate,
                                       .Pair = *rate.OriginLabel + " \u2192 " + *rate.DestinationLabel});
    row.Lines = NetworkRows(lines);
    rows.push_back(row);
  }
  return rows;
}

ZoneListing ZoneRows() {
  const auto& firm = HaulvaneFirm::Get();
  ZoneListing listing;
  std::vector<ZoneRow> rows;
  // Both lists run across all zones, not one. A code goes into held the first time it is met and
  // into overlapping each time after that: zones with codes {a, b} and {b, c} give three held
  // codes and b as overlapping. A code in three zones would be listed as overlapping twice.
  std::vector<std::string> held, overlapping;
  for (const auto& zone : firm.Zones) {
    ZoneRow row{.Zone = zone.Record};
    std::vector<ZoneMembership> codes;
    for (const auto& code : zone.Codes) {
      // The zone's creation date serves as the start of every membership, so each zone that has
      // codes must carry one. Overlapping codes still stay in each zone's own row.
      codes.push_back(
          ZoneMembership{.ZoneId = zone.Record.Id, .PostalCode = code, .ValidFrom = *zone.Record.Created});
      if (std::find(held.begin(), held.end(), code) != held.end())
        overlapping.push_back(code);
      else
        held.push_back(code);
    }
    row.Codes = NetworkRows(codes);
    // Counts lanes by reference alone, without looking at the lane's destination kind.
    for (const auto& lane : firm.Lanes) row.Lanes += lane.DestinationRef == zone.Record.Id;
    rows.push_back(row);
  }
  listing.Rows = NetworkRows(rows);
  listing.HeldCodes = static_cast<std::int32_t>(held.size());
  listing.OverlappingCodes = NetworkTexts(overlapping);
  return listing;
}

std::vector<EquipmentRow> EquipmentRows() {
  const auto& work = HaulvaneWork::Get();
  std::vector<EquipmentRow> rows;
  for (const auto& unit : work.Units) {
    // Days on hire are counted to the sample's own today, which keeps the figure the same whenever
    // the tests run.
    EquipmentRow row{.Unit = unit, .Days = unit.DaysOnHire(work.Today)};
    std::vector<Container> under;
    // A unit may be a chassis or a genset, so both fields are compared. A container using one of
    // each appears under both units.
    for (const auto& container : work.Containers)
      if (container.Chassis == unit.Num || container.Genset == unit.Num) under.push_back(container);
    row.UnderContainers = NetworkRows(under);
    rows.push_back(row);
  }
  return rows;
}

std::vector<YardRow> YardRows() {
  const auto& firm = HaulvaneFirm::Get();
  // The board's positions taken this morning: two loaded imports, one in storage, an empty, the genset
  // and the chassis in the shop bay.
  YardRow row{.Yard = firm.Yard, .Place = firm.PlaceOf(*firm.Yard.PlaceLocode).Name};
  // These counts are written by hand, not worked out from the containers. They add up to the six
  // positions named above, so a change to the board's yard positions has to be repeated here.
  row.OccupiedBy = base::wire::MakeEnumMap<YardBlock, std::int32_t>(
      {{YardBlock::A, 2}, {YardBlock::B, 1}, {YardBlock::C, 1}, {YardBlock::D, 2}});
  return {row};
}

}  // namespace

HaulvaneNetworkData HaulvaneNetworkData::Sample() {
  const auto& firm = HaulvaneFirm::Get();
  const auto& work = HaulvaneWork::Get();
  HaulvaneNetworkData data;
  data.Places = NetworkRows(firm.Places);
  data.Terminals = NetworkRows(TerminalRows());
  data.ShippingLines = NetworkRows(LineRows());
  // Kept in a local because lanes and tariffs need the plain rows, before they are wrapped for the
  // wire.
  const std::vector<RateRow> rates = RateRows();
  data.Lanes = NetworkRows(LaneRows(rates));
  data.Rates = NetworkRows(rates);
  data.Tariffs = NetworkRows(TariffRows(rates));
  data.Zones = ZoneRows();
  std::vector<DriverRow> drivers;
  // Driver rows come from the work sample, looked up by organization id, while the firm's list
  // sets which drivers appear and in what order.
  for (const auto& driver : firm.Drivers) drivers.push_back(work.DriverRowOf(*driver.Organization.Id));
  data.Drivers = NetworkRows(drivers);
  data.Equipment = NetworkRows(EquipmentRows());
  data.Yards = NetworkRows(YardRows());
  return data;
}

// Gives each list operation the matching part of the data, so a test can change one list of a
// sample and pass it in.
void ScriptHaulvaneNetwork(test_support::ScriptedInstall& install, const HaulvaneNetworkData& data) {
  namespace op = operations;
  AnswerHaulvane(install, op::PlaceQueriesList, HaulvaneReply(data.Places));
  AnswerHaulvane(install, op::TerminalQueriesList, HaulvaneReply(data.Terminals));
  AnswerHaulvane(install, op::ShippingLineQueriesList, HaulvaneReply(data.ShippingLines));
  AnswerHaulvane(install, op::LaneQueriesList, HaulvaneReply(data.Lanes));
  AnswerHaulvane(install, op::RateQueriesList, HaulvaneReply(data.Rates));
  AnswerHaulvane(install, op::TariffQueriesList, HaulvaneReply(data.Tariffs));
  // Zones are one listing record with its own totals, not a plain list of rows, so the record is
  // wrapped in an optional for the reply.
  AnswerHaulvane(install, op::ZoneQueriesList, HaulvaneReply(std::optional(data.Zones)));
  AnswerHaulvane(install, op::DriverQueriesList, HaulvaneReply(data.Drivers));
  AnswerHaulvane(install, op::EquipmentQueriesList, HaulvaneReply(data.Equipment));
  AnswerHaulvane(install, op::YardQueriesList, HaulvaneReply(data.Yards));
}

}  // namespace haulvane_test
