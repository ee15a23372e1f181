#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/frames/RowRecords.h"
#include "modules/haulvane/contracts/yards/YardRow.h"
#include "modules/haulvane/screens/frame/HaulvaneList.h"

namespace modules::haulvane {

class IYardCommands;
class IYardQueries;

// The install's container yards with their size and occupancy. Empty yards can be deleted; a yard
// with units in position cannot, singly or in bulk. The blade's second action opens the yard's board.
class YardsPage : public ListPageOf<YardRow, YardRow> {
 public:
  // The cells, pairs, block rows and figures of "yard.view.json".
  class YardRecords : public RowRecords<YardRow> {
   public:
    YardRecords() : RowRecords("yard.view.json") {}
    // Counts with thousands separators and no decimals.
    static std::string N(std::int64_t value);

    std::optional<std::string> Derived(std::string_view key, const Rows& rows) const override;
    std::vector<std::vector<std::string>> SectionRows(const Row& row,
                                                      const markup::MainViewSection& section) const override;
    std::optional<std::string> Refusal(const Row& row, const markup::MainViewAction& action) const override;

   protected:
    std::optional<std::string> CellOf(const YardRow& row, std::string_view key) const override;
    bool MatchesRow(const YardRow& row, std::string_view query) const override;
    std::string SummaryOf(const YardRow& row) const override;
    std::string StatusOf(const YardRow& row) const override;
  };

  YardsPage(std::shared_ptr<IYardQueries> queries, std::shared_ptr<IYardCommands> commands);
  ~YardsPage() override;

  // The yard whose board the person asked for, by its id.
  base::Event<std::string> OpenRequested;

 protected:
  base::Task<base::wire::RecordList<YardRow>> ListAsync(base::CancellationToken cancellation) override;
  base::Task<std::optional<std::string>> DeleteOneAsync(const YardRow& row,
                                                        base::CancellationToken cancellation) override;
  YardRow RecordOf(const YardRow& row) const override { return row; }
  std::string TitleOf(const YardRow& row) const override;
  std::optional<std::string> DeleteGuard(const Row& row) const override;
  void OnAction(const std::string& action, const Row& selected) override;

 private:
  std::shared_ptr<IYardQueries> queries_;
  std::shared_ptr<IYardCommands> commands_;
};

}  // namespace modules::haulvane
