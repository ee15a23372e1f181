#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "markup/frames/SearchGridOf.h"
#include "modules/accounting/contracts/pricing/Tariff.h"

namespace modules::accounting {

class IRateQueries;

// The tariffs with the rate in force today and, in the blade, why that rate applies. The page only
// reads: "New version" and "End-date" leave as requests the module answers with the version dialog.
class RatesPage : public markup::SearchGridOf<Tariff> {
 public:
  RatesPage(std::shared_ptr<IRateQueries> queries, base::DateOnly today);

  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::RecordList<Tariff>& rows);
  void BindDetail() override;
  const std::string& ProvenanceText() const { return provenance_; }
  // The rate in force on the date as "N2/unit"; "—" without one.
  static std::string RateCell(const Tariff& tariff, const base::DateOnly& on);

  base::Event<Tariff> NewVersionRequested;
  base::Event<Tariff> EndDateRequested;

 private:
  std::shared_ptr<IRateQueries> queries_;
  base::DateOnly today_;
  std::string provenance_;
};

}  // namespace modules::accounting
