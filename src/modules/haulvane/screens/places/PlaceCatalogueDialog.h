#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/places/CataloguePicks.h"
#include "modules/haulvane/contracts/places/CatalogueRow.h"
#include "modules/haulvane/contracts/places/IsoCountry.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/data/Item.h"

namespace tirsane {
class ComboBox;
class DataGridColumn;
class FrameDispatcher;
class SegmentedControl;
}  // namespace tirsane

namespace modules::haulvane {

class CatalogueBody;
class IPlaceCommands;
class IPlaceQueries;

// "Add from the UN/LOCODE catalogue": pages through the reference list fifty entries at a time, by
// kind, country and search text, with the tenant's home country first. Ticked entries stay picked by
// their normalised code across pages and filters, and one Add sends them all. Only the newest page
// request is shown; an older answer that arrives later is dropped.
class PlaceCatalogueDialog : public tirsane::Dialog {
 public:
  static constexpr std::int32_t PageSize = 50;
  static constexpr const char* AllCountries = "All countries";
  static constexpr const char* NothingMatches = "Nothing in the catalogue matches those filters.";

  PlaceCatalogueDialog(std::shared_ptr<IPlaceQueries> service, std::shared_ptr<IPlaceCommands> commands);
  ~PlaceCatalogueDialog() override;

  const std::shared_ptr<tirsane::FrameDispatcher>& Ui() const { return ui_; }
  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> value) { Assign(ui_, std::move(value)); }
  const std::shared_ptr<CatalogueBody>& Body() const { return body_; }
  const std::shared_ptr<tirsane::SegmentedControl>& KindSelector() const { return kind_; }
  const std::shared_ptr<tirsane::ComboBox>& CountryBox() const { return country_; }
  const std::shared_ptr<tirsane::Button>& AddButton() const { return add_; }
  const CataloguePicks& Picks() const { return picks_; }
  const std::vector<CatalogueRow>& Rows() const { return rows_; }
  std::int32_t Page() const { return page_; }
  const std::string& Query() const { return query_; }
  const std::optional<std::string>& HomeCountry() const { return homeCountry_; }
  std::int64_t ReferenceSize() const { return referenceSize_; }
  const std::optional<std::string>& UnreachableSentence() const { return unreachable_; }

  // The home country, the countries and the size of the whole list, then page 1.
  base::Task<> LoadAsync(base::CancellationToken cancellation = {});
  base::Task<> ShowPageAsync(std::int32_t page, base::CancellationToken cancellation = {});
  base::Task<> SearchAsync(std::string text, base::CancellationToken cancellation = {});
  // Sends the picks; a second press while one commit runs sends nothing.
  base::Task<> CommitAsync(base::CancellationToken cancellation = {});
  void Cancel();
  void Refilter();
  void Bind();
  void BindLines();

  // The code of the country chosen, none for "All countries".
  std::optional<std::string> SelectedCountry() const;
  // "Netherlands (the)" reads "Netherlands"; a code not loaded reads as the code.
  std::string CountryName(const std::string& code) const;
  std::string Cell(const CatalogueRow& row, const std::string& column) const;

  base::Event<base::Task<>> Working;
  base::Event<base::wire::RecordList<haulvane::Place>> Committed;

 private:
  std::shared_ptr<tirsane::DataGridColumn> Column(std::string key, std::string header, float width, bool star,
                                                  bool fixedWidth, int alignment);
  void OnTicks();
  void Start(base::Task<> task);
  // Starts the work only when someone takes the task: without a subscriber nothing is sent at all.
  template <class Make>
  void StartIfTracked(Make make) {
    if (Working.HasSubscribers()) Working.Invoke(make());
  }

  std::shared_ptr<IPlaceQueries> service_;
  std::shared_ptr<IPlaceCommands> commands_;
  std::shared_ptr<tirsane::FrameDispatcher> ui_;
  std::shared_ptr<tirsane::SegmentedControl> kind_;
  std::shared_ptr<tirsane::ComboBox> country_;
  std::shared_ptr<tirsane::Button> cancel_;
  std::shared_ptr<tirsane::Button> add_;
  std::shared_ptr<CatalogueBody> body_;
  CataloguePicks picks_;
  std::vector<CatalogueRow> rows_;
  std::int64_t total_ = 0;
  std::int32_t inYourList_ = 0;
  std::int32_t page_ = 1;
  std::string query_;
  std::optional<std::string> unreachable_;
  std::vector<IsoCountry> countries_;
  std::optional<std::string> homeCountry_;
  std::int64_t referenceSize_ = 0;
  std::uint32_t requests_ = 0;
  bool binding_ = false;
  bool committing_ = false;
};

}  // namespace modules::haulvane
