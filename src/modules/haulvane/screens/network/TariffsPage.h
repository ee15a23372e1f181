#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/frames/RowRecords.h"
#include "modules/haulvane/contracts/rates/Tariff.h"
#include "modules/haulvane/contracts/rates/TariffRow.h"
#include "modules/haulvane/screens/frame/HaulvaneList.h"

namespace modules::haulvane {

class ITariffCommands;
class ITariffQueries;

// Every tariff with its party and the rates on it. A tariff that carries rates is archived, never
// deleted; the blade's second action starts a new rate on the selected tariff.
class TariffsPage : public ListPageOf<TariffRow, Tariff> {
 public:
  // The cells, pairs, rate lines and figures of "tariffs.view.json".
  class TariffRecords : public RowRecords<TariffRow> {
   public:
    TariffRecords() : RowRecords("tariffs.view.json", "r") {}

    std::optional<std::string> Derived(std::string_view key, const Rows& rows) const override;
    std::optional<std::string> Pair(const Row& row, const markup::MainViewPair& pair) const override;
    std::vector<std::vector<std::string>> SectionRows(const Row& row,
                                                      const markup::MainViewSection& section) const override;
    std::optional<std::string> Refusal(const Row& row, const markup::MainViewAction& action) const override;

   protected:
    std::optional<std::string> CellOf(const TariffRow& row, std::string_view key) const override;
    bool MatchesRow(const TariffRow& row, std::string_view query) const override;
    std::string SummaryOf(const TariffRow& row) const override;
    std::string StatusOf(const TariffRow& row) const override;
  };

  TariffsPage(std::shared_ptr<ITariffQueries> queries, std::shared_ptr<ITariffCommands> commands);
  ~TariffsPage() override;

  // "Standard income", "Customer income", "Vendor cost", ...
  static std::string Kind(const Tariff& tariff);
  // "2024-01-01 → 2024-12-31", or "… → open" without an end.
  static std::string Effective(const Tariff& tariff);

  // A new rate on the selected tariff.
  base::Event<Tariff> NewRateRequested;

 protected:
  base::Task<base::wire::RecordList<TariffRow>> ListAsync(base::CancellationToken cancellation) override;
  base::Task<std::optional<std::string>> DeleteOneAsync(const TariffRow& row,
                                                        base::CancellationToken cancellation) override;
  Tariff RecordOf(const TariffRow& row) const override { return row.Tariff.value_or(Tariff{}); }
  std::string TitleOf(const TariffRow& row) const override;
  void OnAction(const std::string& action, const Row& selected) override;

 private:
  std::shared_ptr<ITariffQueries> queries_;
  std::shared_ptr<ITariffCommands> commands_;
};

}  // namespace modules::haulvane
