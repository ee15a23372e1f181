/*
 * Declares the lanes list page and the records object that words its rows. The page owns both
 * ports and supplies data, while LaneRecords works purely on the rows passed to it. The base calls
 * both through the overrides, so the keys handled there have to stay in step with the view
 * contract named in the constructor.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "markup/frames/RowRecords.h"
#include "modules/haulvane/contracts/lanes/Lane.h"
#include "modules/haulvane/contracts/lanes/LaneRow.h"
#include "modules/haulvane/screens/frame/HaulvaneList.h"

namespace modules::haulvane {

class ILaneCommands;
class ILaneQueries;

// The lanes with their pricing state. Every lane can be deleted, singly or in bulk; the blade's rate
// action is always refused, since a rate is added on the rates list.
class LanesPage : public ListPageOf<LaneRow, Lane> {
 public:
  // The cells, pairs and figures of "lanes.view.json".
  class LaneRecords : public RowRecords<LaneRow> {
   public:
    // Given by Refusal for a lane that already has active rates.
    static constexpr const char* RatesElsewhere =
        "A rate is added on Rates with New rate. Opening the rate editor from a lane is not drawn yet.";
    // The fallback for an unpriced lane, used when the view contract carries no refusal of its
    // own.
    static constexpr const char* NoTariff = "No tariff prices this lane yet.";

    LaneRecords() : RowRecords("lanes.view.json") {}

    // Works on the rows passed in, so a figure covers those and not necessarily the whole list.
    std::optional<std::string> Derived(std::string_view key, const Rows& rows) const override;
    std::optional<std::string> Pair(const Row& row, const markup::MainViewPair& pair) const override;
    std::optional<std::string> Refusal(const Row& row, const markup::MainViewAction& action) const override;

   protected:
    std::optional<std::string> CellOf(const LaneRow& row, std::string_view key) const override;
    bool MatchesRow(const LaneRow& row, std::string_view query) const override;
    std::string SummaryOf(const LaneRow& row) const override;
    std::string StatusOf(const LaneRow& row) const override;
  };

  LanesPage(std::shared_ptr<ILaneQueries> queries, std::shared_ptr<ILaneCommands> commands);
  ~LanesPage() override;

 protected:
  base::Task<base::wire::RecordList<LaneRow>> ListAsync(base::CancellationToken cancellation) override;
  base::Task<std::optional<std::string>> DeleteOneAsync(const LaneRow& row,
                                                        base::CancellationToken cancellation) override;
  // A row can come without its lane; the caller then gets a default lane instead of having to
  // handle a missing one.
  Lane RecordOf(const LaneRow& row) const override { return row.Lane.value_or(Lane{}); }
  std::string TitleOf(const LaneRow& row) const override;

 private:
  // Either port may be null: the constructor tells the base which ones are there.
  std::shared_ptr<ILaneQueries> queries_;
  std::shared_ptr<ILaneCommands> commands_;
};

}  // namespace modules::haulvane
