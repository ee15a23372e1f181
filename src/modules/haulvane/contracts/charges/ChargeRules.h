#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/charges/ChargeLineInput.h"
#include "modules/haulvane/contracts/charges/RatedLine.h"
#include "modules/haulvane/contracts/rates/RateResolution.h"

namespace modules::haulvane {

// What the quote, booking and order editors check before they save their charge lines, and the pick
// among candidate rates.
class ChargeRules {
 public:
  // "container", "move", "day", "mile", "hour", "each": compared exactly, letter case included.
  static const std::vector<std::string>& Units();
  // The sentence of the first rule any line breaks, each rule tried on every line before the next: the
  // code, quantity and rate; the unit; an expense's payee. Nothing when all pass. Null lines are passed
  // over; a null list is refused naming "lines".
  static std::optional<std::string> Refusal(const base::wire::RecordList<ChargeLineInput>& lines);
  // "T-7 · APM → Joliet, IL · start – open · 1,250.50", in the invariant culture. A null candidate is
  // refused naming "candidate".
  static std::string Describe(const RateResolution* candidate);
  // The line priced by the candidate the user chose: its amount as rate, "Rated by " and its rate id as
  // provenance, no refusal, no candidates. The candidate must equal one of the line's (by value);
  // otherwise an argument error naming "candidate".
  static RatedLine Picked(const RatedLine* line, const RateResolution* candidate);
};

}  // namespace modules::haulvane
