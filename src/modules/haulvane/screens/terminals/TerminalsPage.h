#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/frames/RowRecords.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"
#include "modules/haulvane/contracts/terminals/TerminalRow.h"
#include "modules/haulvane/screens/frame/HaulvaneList.h"

namespace modules::haulvane {

class ITerminalCommands;
class ITerminalQueries;
class TerminalCatalogueDialog;

// The tenant's terminals: marine terminals, rail ramps, depots and freight stations. The blade says what
// a terminal still lacks, the second action asks for its appointments, and the header adds terminals
// from the SMDG catalogue. While the last load failed nothing can be created, edited or added.
class TerminalsPage : public ListPageOf<TerminalRow, Terminal> {
 public:
  static constexpr const char* AccountingMissing =
      "Accounting is not composed in this host, so terminals cannot show who operates them.";

  // The cells, pairs, sections and refusals of "terminals.view.json".
  class TerminalRecords : public RowRecords<TerminalRow> {
   public:
    static constexpr const char* NoLine = "No line calls here. Nothing can be appointed at this terminal.";

    TerminalRecords() : RowRecords("terminals.view.json") {}

    std::optional<std::string> Derived(std::string_view key, const Rows& rows) const override;
    std::optional<std::string> Pair(const Row& row, const markup::MainViewPair& pair) const override;
    std::optional<std::string> Status(const Row& row) const override;
    std::vector<std::vector<std::string>> SectionRows(const Row& row,
                                                      const markup::MainViewSection& section) const override;
    std::vector<std::string> SectionLines(const Row& row,
                                          const markup::MainViewSection& section) const override;
    std::optional<std::string> Refusal(const Row& row, const markup::MainViewAction& action) const override;
    bool Lacks(const Row& row, std::string_view field) const override;

   protected:
    std::optional<std::string> CellOf(const TerminalRow& row, std::string_view key) const override;
    bool MatchesRow(const TerminalRow& row, std::string_view query) const override;
    std::string SummaryOf(const TerminalRow& row) const override;
    std::string StatusOf(const TerminalRow& row) const override;
  };

  TerminalsPage(std::shared_ptr<ITerminalQueries> queries, std::shared_ptr<ITerminalCommands> commands);
  ~TerminalsPage() override;

  // The rows last shown, for the ports list to tell which terminals stand at a port.
  std::vector<TerminalRow> Rows() const;
  // Opens the catalogue dialog and loads its first page; none while the page cannot add.
  std::shared_ptr<TerminalCatalogueDialog> OpenCatalogue();
  const std::shared_ptr<TerminalCatalogueDialog>& OpenCatalogueDialog() const { return catalogue_; }
  // The load failure first, then what the selected terminal lacks; cleared when nothing applies.
  void ShowNotice();

  // The id of the terminal whose appointments the person asked for.
  base::Event<std::string> AppointmentsRequested;

 protected:
  base::Task<base::wire::RecordList<TerminalRow>> ListAsync(base::CancellationToken cancellation) override;
  base::Task<std::optional<std::string>> DeleteOneAsync(const TerminalRow& row,
                                                        base::CancellationToken cancellation) override;
  Terminal RecordOf(const TerminalRow& row) const override { return row.Terminal.value_or(Terminal{}); }
  std::string TitleOf(const TerminalRow& row) const override;
  std::optional<std::string> CaughtLoadFailure(const std::exception& error) const override;
  bool CanCreate() const override { return !LastFailure(); }
  bool EditorWanted() const override { return !LastFailure() && EditorRequested.HasSubscribers(); }
  void OnShown() override;
  void OnAction(const std::string& action, const Row& selected) override;

 private:
  std::shared_ptr<ITerminalQueries> queries_;
  std::shared_ptr<ITerminalCommands> commands_;
  std::shared_ptr<TerminalCatalogueDialog> catalogue_;
  std::vector<base::EventSubscription> own_;
};

}  // namespace modules::haulvane
