/*
 * Shared helpers for the editor tests: builders for forms, charges and rate candidates, and a
 * scripted rating port. The using lines bring the module's types and the screen test helpers into
 * this namespace, so test files that include this header can write them unqualified.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Task.h"
#include "base/wire/Types.h"
#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/RecordFormContract.h"
#include "markup/frames/RecordForm.h"
#include "modules/haulvane/contracts/charges/Charge.h"
#include "modules/haulvane/contracts/charges/RatedLine.h"
#include "modules/haulvane/contracts/ports/IChargeRating.h"
#include "modules/haulvane/contracts/rates/RateResolution.h"
#include "modules/haulvane/screens/HaulvaneContracts.h"
#include "modules/haulvane/screens/HaulvaneScreenFakes.h"

namespace haulvane_editors_test {

using namespace modules::haulvane;
using haulvane_screens_test::ListOf;
using haulvane_screens_test::MessageOf;
using haulvane_screens_test::RenderOn;
using haulvane_screens_test::RunOn;

// Does not look at the contract's Problems, so a faulty document still goes on to Build.
inline std::shared_ptr<markup::RecordForm> FormOf(const std::string& file, bool isNew = false) {
  auto contract = std::make_shared<const markup::RecordFormContract>(
      markup::RecordFormContract::Parse(HaulvaneContracts::Carried().Read(file)));
  return markup::RecordForm::Build(std::move(contract), isNew);
}

// Quantity and rate are passed as text and must parse as decimals. Fields not set here, such as
// State and InvoiceId, are left for the caller.
inline Charge ChargeOf(std::string id, std::string codeId, std::string qty, std::string rate,
                       std::string provenance = "Unrated") {
  Charge charge;
  charge.Id = std::move(id);
  charge.ChargeCodeId = std::move(codeId);
  charge.Qty = base::Decimal::Parse(qty);
  charge.Rate = base::Decimal::Parse(rate);
  charge.Provenance = std::move(provenance);
  return charge;
}

inline RateResolution CandidateOf(std::string rateId, std::string amount) {
  RateResolution candidate;
  candidate.RateId = std::move(rateId);
  candidate.TariffId = "T-1";
  candidate.Amount = base::Decimal::Parse(amount);
  return candidate;
}

// Answers every rating call with the lines it was given, and remembers what it was asked.
class FakeRating final : public IChargeRating {
 public:
  base::Task<base::wire::RecordList<RatedLine>> RateLinesAsync(base::wire::NullableText laneCode,
                                                               base::wire::NullableText customer,
                                                               base::wire::RecordList<RatingInput> lines,
                                                               base::CancellationToken) override {
    // The request is recorded before the fault is considered, so a failing call can be inspected
    // as well. calls adds up over the fake's life, while the asked fields describe the latest
    // call.
    ++calls;
    askedLane = laneCode;
    askedCustomer = customer;
    asked.clear();
    // A null list leaves asked empty and null entries are skipped, so asked can be shorter than
    // the list sent.
    if (lines)
      for (const auto& line : *lines)
        if (line) asked.push_back(*line);
    if (fault) return base::FromException<base::wire::RecordList<RatedLine>>(fault);
    return base::FromResult(ListOf<RatedLine>(answer));
  }

  int calls = 0;
  base::wire::NullableText askedLane;
  base::wire::NullableText askedCustomer;
  std::vector<RatingInput> asked;
  std::vector<RatedLine> answer;
  // Null by default, which means answer is returned; once set, calls fail until it is reset.
  std::exception_ptr fault;
};

}  // namespace haulvane_editors_test
