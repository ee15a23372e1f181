#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/wire/Types.h"
#include "markup/frames/IMainViewRecords.h"
#include "modules/haulvane/contracts/areas/CityView.h"
#include "modules/haulvane/contracts/rows/ServiceAreaReach.h"
#include "modules/haulvane/screens/frame/HaulvaneList.h"

namespace modules::haulvane {

class CityCatalogueDialog;
class ICityCommands;
class ICityQueries;
class IServiceAreaCities;
class IServiceAreaCommands;
class IServiceAreaQueries;

// The census places the service area concerns: every member city with the reasons that bring it in and
// every excluded one with the reasons that would, their postal codes and the zones that hold them. The
// blade excludes a member or includes an excluded city again; rules themselves are edited on the
// service area page, where the primary button leads.
class CitiesPage : public ListPage {
 public:
  static constexpr const char* CatalogueCommand = "add-a-city\u2026";
  static constexpr const char* Reading = "Reading the cities of your service area\u2026";
  static constexpr const char* NoServiceArea =
      "No service area: this host composes none, so there is no city to list.";
  static constexpr const char* CatalogueNeeds =
      "Adding a city needs the customer database (for the rule) and the reference database (for the search).";

  // The row source: the cells, pairs and figures of "cities.view.json", with the three list-wide
  // figures the page keeps up to date.
  class CityRecords : public markup::IMainViewRecords {
   public:
    std::string Edition;
    std::int32_t Rules = 0;
    std::int32_t Inside = 0;

    std::optional<std::string> Cell(const Row& row, std::string_view key) const override;
    bool Matches(const Row& row, std::string_view query) const override;
    std::optional<std::string> Derived(std::string_view key, const Rows& rows) const override;
    std::optional<std::string> Pair(const Row& row, const markup::MainViewPair& pair) const override;
    std::optional<std::string> Summary(const Row& row) const override;
    std::optional<std::string> Status(const Row& row) const override;
    std::optional<std::string> ActionLabel(const Row& row,
                                           const markup::MainViewAction& action) const override;
    bool CanBulk(const Row& row, std::string_view action) const override;
    std::optional<std::string> Refusal(const Row& row, const markup::MainViewAction& action) const override;
    tirsane::StatusTone Tone(const Row& row, std::string_view key) const override;

    static std::string Reason(const CityView& row);
    // The reasons joined with " · ", or "—" for none.
    static std::string Joined(const base::wire::List<base::wire::NullableText>& reasons);
    static std::string Dash(const base::wire::NullableText& text);

   private:
    static const CityView& Of(const Row& row);
  };

  // "All", "UN/LOCODE", "Incorporated", "Unincorporated"; the city catalogue filters by the same.
  static const std::vector<std::string>& Segments();

  CitiesPage(std::shared_ptr<ICityQueries> cities, std::shared_ptr<ICityCommands> commands,
             std::shared_ptr<IServiceAreaQueries> area, std::shared_ptr<IServiceAreaCommands> areaCommands,
             std::shared_ptr<IServiceAreaCities> directory);
  ~CitiesPage() override;

  const CityRecords& Records() const { return *records_; }
  const std::vector<CityView>& Rows() const { return *rows_; }
  const std::optional<ServiceAreaReach>& Reach() const { return reach_; }
  const std::optional<std::string>& Note() const { return note_; }
  const std::optional<std::string>& LastWrite() const { return lastWrite_; }
  const std::shared_ptr<CityCatalogueDialog>& OpenCatalogueDialog() const { return catalogue_; }
  std::optional<CityView> Selected() const;

  // Reads the listing and the reach again. Only the load started last is shown.
  base::Task<> RequeryAsync(base::CancellationToken cancellation = {}) override;
  void Show(const std::vector<CityView>& rows);
  void ShowFiltered();
  static bool InSegment(const CityView* row, const std::string& segment);
  // Awaits an include or exclude; a refusal stays under the blade's actions and nothing reloads.
  base::Task<> WriteAsync(base::Task<base::wire::NullableText> write);
  // The blade's "PostalCodeList": the row's codes, read-only when the section says so.
  std::shared_ptr<tirsane::UiElement> PostalCodes(const CityView& row,
                                                  const markup::MainViewSection& section);
  std::shared_ptr<CityCatalogueDialog> OpenCatalogue();

  base::Event<std::string> NavigateRequested;

 protected:
  // The listing is more than its rows (a note, the edition, the rules), so RequeryAsync reads it
  // itself and the frame never asks for rows.
  base::Task<ListPage::Rows> ListRowsAsync(std::string /*search*/,
                                           base::CancellationToken /*cancellation*/) override {
    co_return ListPage::Rows{};
  }
  base::Task<std::optional<std::string>> SendDeleteAsync(const Row& /*row*/,
                                                         base::CancellationToken /*cancellation*/) override {
    co_return std::nullopt;
  }
  bool IsRow(const Row& row) const override { return row.As<CityView>() != nullptr; }
  std::string DisplayText(const Row& /*row*/) const override { return {}; }
  // The header's button leads to the service area page, where the rules are edited.
  bool EditorWanted() const override { return NavigateRequested.HasSubscribers(); }
  void RequestEditor(const Row* row) override;
  // A city is excluded, never deleted.
  std::optional<std::string> DeleteGuard(const Row& /*row*/) const override { return std::string(); }
  void OnAction(const std::string& action, const Row& selected) override;

 private:
  CitiesPage(std::shared_ptr<CityRecords> records, std::shared_ptr<ICityQueries> cities,
             std::shared_ptr<ICityCommands> commands, std::shared_ptr<IServiceAreaQueries> area,
             std::shared_ptr<IServiceAreaCommands> areaCommands,
             std::shared_ptr<IServiceAreaCities> directory);

  bool CatalogueAllowed() const;

  std::shared_ptr<ICityQueries> cities_;
  std::shared_ptr<ICityCommands> commands_;
  std::shared_ptr<IServiceAreaQueries> area_;
  std::shared_ptr<IServiceAreaCommands> areaCommands_;
  std::shared_ptr<IServiceAreaCities> directory_;
  std::shared_ptr<CityRecords> records_;
  // Shared by the grid's items, so a row keeps its identity (and its selection) across segment changes.
  std::shared_ptr<const std::vector<CityView>> rows_ = std::make_shared<const std::vector<CityView>>();
  std::optional<ServiceAreaReach> reach_;
  std::optional<std::string> note_;
  std::optional<std::string> lastWrite_;
  std::shared_ptr<CityCatalogueDialog> catalogue_;
  // One include or exclude at a time: a second press would send the write twice.
  bool writing_ = false;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::haulvane
