/*
 * Checks an editor's charge lines and turns a chosen candidate rate into a priced line. Refusal
 * runs one predicate per rule over the list and answers with that rule's fixed sentence; the unit
 * predicate reads the list Units keeps. Picked builds a fresh line from a candidate and leaves
 * both its arguments unchanged.
 */
#include "modules/haulvane/contracts/charges/ChargeRules.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Text.h"

namespace modules::haulvane {

namespace {

bool BreaksAmounts(const ChargeLineInput& line) {
  // A rate of 0 passes, a quantity of 0 does not.
  return base::IsBlank(base::wire::TextOf(line.ChargeCodeId)) || line.Qty <= base::Decimal() ||
         line.Rate.IsNegative();
}

bool BreaksUnit(const ChargeLineInput& line) {
  // Trimmed before the lookup, so " day " passes while "Day" is refused; a blank unit counts as no
  // unit and passes.
  const std::string unit = base::Trim(base::wire::TextOf(line.Unit));
  if (unit.empty()) return false;
  const std::vector<std::string>& units = ChargeRules::Units();
  return std::find(units.begin(), units.end(), unit) == units.end();
}

bool BreaksPayee(const ChargeLineInput& line) {
  return line.Direction == ChargeDirection::Expense && base::IsBlank(base::wire::TextOf(line.PayeeId));
}

// "Joliet, IL" for a city with its state, the reference alone otherwise; "—" for no end.
std::string DescribedEnd(const std::optional<RateEndpoint>& end) {
  if (!end) return "\u2014";
  const std::string& ref = base::wire::TextOf(end->Ref);
  const std::string& state = base::wire::TextOf(end->State);
  // A city without a state falls through to its reference alone, so no dangling comma is written.
  if (end->Type == RateEndpointType::City && !state.empty()) return ref + ", " + state;
  return ref;
}

std::string DescribedDay(const std::optional<base::DateOnly>& day, const char* none) {
  return day ? day->ToIsoString() : std::string(none);
}

}  // namespace

const std::vector<std::string>& ChargeRules::Units() {
  static const std::vector<std::string> units{"container", "move", "day", "mile", "hour", "each"};
  return units;
}

std::optional<std::string> ChargeRules::Refusal(const base::wire::RecordList<ChargeLineInput>& lines) {
  base::ThrowIfNull(lines, "lines");
  // Tests one rule against the whole list, so the order of the calls below decides which sentence
  // wins: with a missing payee on the first line and a missing code on the second, the code
  // sentence is returned.
  const auto any = [&lines](bool (*breaks)(const ChargeLineInput&)) {
    return std::any_of(lines->begin(), lines->end(), [breaks](const std::optional<ChargeLineInput>& line) {
      return line && breaks(*line);
    });
  };
  if (any(&BreaksAmounts))
    return "Each charge needs a code, a quantity above zero, and a rate of zero or more.";
  if (any(&BreaksUnit)) return "A charge's unit is one of container, move, day, mile, hour or each.";
  if (any(&BreaksPayee)) return "An expense line needs its payee \u2014 the driver or subcontractor it pays.";
  return std::nullopt;
}

std::string ChargeRules::Describe(const RateResolution* candidate) {
  base::ThrowIfNull(candidate, "candidate");
  return base::wire::TextOf(candidate->TariffId) + " \u00B7 " + DescribedEnd(candidate->Origin) + " \u2192 " +
         DescribedEnd(candidate->Destination) + " \u00B7 " + DescribedDay(candidate->From, "start") +
         " \u2013 " + DescribedDay(candidate->To, "open") + " \u00B7 " +
         base::Format(candidate->Amount, "N2");
}

RatedLine ChargeRules::Picked(const RatedLine* line, const RateResolution* candidate) {
  base::ThrowIfNull(line, "line");
  base::ThrowIfNull(candidate, "candidate");
  // A line without a candidate list has nothing to match, so every pick on it throws.
  const bool among = line->Candidates && std::any_of(line->Candidates->begin(), line->Candidates->end(),
                                                     [candidate](const std::optional<RateResolution>& c) {
                                                       return c && *c == *candidate;
                                                     });
  if (!among)
    throw base::ArgumentException(
        base::wire::TextOf(candidate->RateId) + " is not one of this line's candidates.", "candidate");
  // The members not named here keep their defaults; with a rate set and no candidates, NeedsPick
  // is false for the result.
  return RatedLine{.Key = line->Key,
                   .Rate = candidate->Amount,
                   .Provenance = "Rated by " + base::wire::TextOf(candidate->RateId)};
}

}  // namespace modules::haulvane
