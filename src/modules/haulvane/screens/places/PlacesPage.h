#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/frames/RowRecords.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/terminals/TerminalRow.h"
#include "modules/haulvane/screens/frame/HaulvaneList.h"

namespace modules::haulvane {

class IPlaceCommands;
class IPlaceQueries;
class PlaceCatalogueDialog;

// The tenant's places: references into the UN/LOCODE list, added only from the catalogue and never
// deleted here, since removing a place that terminals or lanes still name is not decided. Which
// terminals stand at a place comes from the rows the terminals list showed last.
class PlacesPage : public ListPageOf<haulvane::Place, haulvane::Place> {
 public:
  using TerminalRows = std::vector<TerminalRow>;
  // The terminal rows at one locode, in their order.
  using TerminalsAt = std::function<TerminalRows(const std::string& locode)>;

  static constexpr const char* NoneYet = "No place in your list yet. Add from the catalogue.";
  static constexpr const char* NotDecided =
      "Removing a place a terminal or a lane still references is not decided yet.";
  static constexpr const char* NoTerminal =
      "No terminal here yet. A port with no terminal cannot receive a container.";
  static constexpr const char* TerminalElsewhere = "Add a terminal from Terminals \u203a New terminal.";
  static constexpr const char* CatalogueCommand = "add-from-catalogue";

  // The cells, pairs and figures of "ports.view.json".
  class PlaceRecords : public RowRecords<haulvane::Place> {
   public:
    explicit PlaceRecords(TerminalsAt terminalsAt);

    std::optional<std::string> Derived(std::string_view key, const Rows& rows) const override;
    std::vector<std::vector<std::string>> SectionRows(const Row& row,
                                                      const markup::MainViewSection& section) const override;
    std::optional<std::string> Refusal(const Row& row, const markup::MainViewAction& action) const override;

   protected:
    std::optional<std::string> CellOf(const haulvane::Place& place, std::string_view key) const override;
    bool MatchesRow(const haulvane::Place& place, std::string_view query) const override;
    std::string SummaryOf(const haulvane::Place& place) const override;
    std::string StatusOf(const haulvane::Place& place) const override;

   private:
    TerminalRows At(const haulvane::Place& place) const;

    TerminalsAt terminalsAt_;
  };

  PlacesPage(std::shared_ptr<IPlaceQueries> queries, std::shared_ptr<IPlaceCommands> commands);
  ~PlacesPage() override;

  // Set by the host: the rows the terminals list showed last. Unset, every place has no terminal.
  void SetTerminalRows(std::function<TerminalRows()> rows) { Assign(terminalRows_, std::move(rows)); }
  const std::shared_ptr<PlaceCatalogueDialog>& OpenCatalogueDialog() const { return catalogue_; }

  // Opens the UN/LOCODE catalogue and starts its first load; none without a query port.
  std::shared_ptr<PlaceCatalogueDialog> OpenCatalogue();

 protected:
  base::Task<base::wire::RecordList<haulvane::Place>> ListAsync(
      base::CancellationToken cancellation) override;
  base::Task<std::optional<std::string>> DeleteOneAsync(const haulvane::Place& place,
                                                        base::CancellationToken cancellation) override;
  haulvane::Place RecordOf(const haulvane::Place& place) const override { return place; }
  std::string TitleOf(const haulvane::Place& place) const override { return place.ComposedLabel(); }
  std::optional<std::string> DeleteGuard(const Row&) const override { return std::string(NotDecided); }

 private:
  TerminalRows TerminalsAtLocode(const std::string& locode) const;
  // The header's catalogue command follows the query port, as the create button does.
  void EnableCatalogueCommand();

  std::shared_ptr<IPlaceQueries> queries_;
  std::shared_ptr<IPlaceCommands> commands_;
  std::function<TerminalRows()> terminalRows_;
  std::shared_ptr<PlaceCatalogueDialog> catalogue_;
  std::vector<base::EventSubscription> placeSubscriptions_;
};

}  // namespace modules::haulvane
