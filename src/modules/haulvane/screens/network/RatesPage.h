#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Decimal.h"
#include "markup/frames/RowRecords.h"
#include "modules/haulvane/contracts/rates/PriceBasis.h"
#include "modules/haulvane/contracts/rates/Rate.h"
#include "modules/haulvane/contracts/rates/RatePrice.h"
#include "modules/haulvane/contracts/rates/RateRow.h"
#include "modules/haulvane/contracts/rates/Tariff.h"
#include "modules/haulvane/screens/frame/HaulvaneList.h"

namespace modules::haulvane {

class IRateCommands;
class IRateQueries;

// The tenant's haulage rates, each pricing one container from one end to another under a tariff and a
// charge code. Its header command opens the tariffs list. The texts of a tariff's kind and of a rate's
// price are here once, for the rate and tariff screens to share.
class RatesPage : public ListPageOf<RateRow, Rate> {
 public:
  // The cells, pairs and figures of "rates.view.json".
  class RateRecords : public RowRecords<RateRow> {
   public:
    static constexpr const char* NotRanked =
        "Not ranked \u2014 County, State and the fallback are matched through the postal reference (slice "
        "3).";

    RateRecords() : RowRecords("rates.view.json", "r") {}

    std::optional<std::string> Derived(std::string_view key, const Rows& rows) const override;
    std::optional<std::string> Pair(const Row& row, const markup::MainViewPair& pair) const override;
    // CellOf, with no value where it would fail.
    std::optional<std::string> SafeCell(const RateRow& row, std::string_view key) const;

   protected:
    std::optional<std::string> CellOf(const RateRow& row, std::string_view key) const override;
    bool MatchesRow(const RateRow& row, std::string_view query) const override;
    std::string SummaryOf(const RateRow& row) const override;
    std::string StatusOf(const RateRow&) const override { return "Active"; }
  };

  RatesPage(std::shared_ptr<IRateQueries> queries, std::shared_ptr<IRateCommands> commands);
  ~RatesPage() override;

  // The header command that asks for the tariffs list: the slug of "Tariffs…".
  static const std::string& TariffsCommand();
  // "—" without a tariff; "Standard income", "Standard cost", "Customer income" or "Vendor cost".
  static std::string Kind(const std::optional<Tariff>& tariff);
  // "350 flat", "20GP 300 · 40HC 350.50", "3.25/mi · min 150"; "—" when the basis has no amount.
  static std::string Price(const std::optional<RatePrice>& price);
  // A whole amount without decimals, any other with two.
  static std::string Money(const base::Decimal& amount);
  static std::string Basis(PriceBasis basis);

  base::Event<> TariffsRequested;

 protected:
  base::Task<base::wire::RecordList<RateRow>> ListAsync(base::CancellationToken cancellation) override;
  base::Task<std::optional<std::string>> DeleteOneAsync(const RateRow& row,
                                                        base::CancellationToken cancellation) override;
  Rate RecordOf(const RateRow& row) const override { return row.Rate.value_or(Rate{}); }
  std::string TitleOf(const RateRow& row) const override;

 private:
  std::shared_ptr<IRateQueries> queries_;
  std::shared_ptr<IRateCommands> commands_;
  std::vector<base::EventSubscription> rateSubscriptions_;
};

}  // namespace modules::haulvane
