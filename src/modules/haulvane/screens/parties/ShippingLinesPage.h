#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/frames/RowRecords.h"
#include "modules/haulvane/contracts/lines/ShippingLineRow.h"
#include "modules/haulvane/screens/frame/HaulvaneList.h"

namespace modules::haulvane {

class IShippingLineCommands;
class IShippingLineQueries;

// The ocean carriers the haulier works with, each decorating an Accounting organisation with its SCAC,
// import desk, per diem and the terminals it calls at. The blade's notice follows the last load and the
// selected line: a failed load, an organisation Accounting lost, or a desk contact gone stale.
class ShippingLinesPage : public ListPageOf<ShippingLineRow, ShippingLineRow> {
 public:
  static constexpr const char* AccountingMissing =
      "Accounting is not composed in this host, so shipping lines cannot show the organizations they "
      "decorate.";

  // The cells, pairs and refusals of "shipping-lines.view.json".
  class LineRecords : public RowRecords<ShippingLineRow> {
   public:
    static constexpr const char* NoSeam =
        "Opening Accounting from here needs a navigation seam that does not exist yet.";

    LineRecords() : RowRecords("shipping-lines.view.json", "r") {}

    // The trading name, else the registered name, else the SCAC.
    static std::string NameOf(const ShippingLineRow& row);

    std::optional<std::string> Derived(std::string_view key, const Rows& rows) const override;
    std::optional<std::string> Pair(const Row& row, const markup::MainViewPair& pair) const override;
    std::optional<std::string> Status(const Row& row) const override;
    std::optional<std::string> Refusal(const Row& row, const markup::MainViewAction& action) const override;

   protected:
    std::optional<std::string> CellOf(const ShippingLineRow& row, std::string_view key) const override;
    bool MatchesRow(const ShippingLineRow& row, std::string_view query) const override;
    std::string SummaryOf(const ShippingLineRow& row) const override;
    std::string StatusOf(const ShippingLineRow& row) const override;
  };

  ShippingLinesPage(std::shared_ptr<IShippingLineQueries> queries,
                    std::shared_ptr<IShippingLineCommands> commands);
  ~ShippingLinesPage() override;

  // The load failure first, then what the selected line lacks; cleared when nothing applies.
  void ShowNotice();

 protected:
  base::Task<base::wire::RecordList<ShippingLineRow>> ListAsync(
      base::CancellationToken cancellation) override;
  base::Task<std::optional<std::string>> DeleteOneAsync(const ShippingLineRow& row,
                                                        base::CancellationToken cancellation) override;
  ShippingLineRow RecordOf(const ShippingLineRow& row) const override { return row; }
  std::string TitleOf(const ShippingLineRow& row) const override { return LineRecords::NameOf(row); }
  std::optional<std::string> CaughtLoadFailure(const std::exception& error) const override;
  bool CanCreate() const override { return !LastFailure(); }
  bool EditorWanted() const override { return !LastFailure() && EditorRequested.HasSubscribers(); }
  void OnShown() override { ShowNotice(); }

 private:
  std::shared_ptr<IShippingLineQueries> queries_;
  std::shared_ptr<IShippingLineCommands> commands_;
  base::EventSubscription selection_;
};

}  // namespace modules::haulvane
