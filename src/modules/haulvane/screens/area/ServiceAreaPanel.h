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
#include "modules/haulvane/contracts/areas/ServiceAreaAnchor.h"
#include "modules/haulvane/contracts/areas/ServiceAreaCity.h"
#include "modules/haulvane/contracts/areas/ServiceAreaCounty.h"
#include "modules/haulvane/contracts/areas/ServiceAreaListing.h"
#include "modules/haulvane/contracts/areas/ServiceAreaMarket.h"
#include "modules/haulvane/contracts/areas/ServiceAreaRule.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/rows/ServiceAreaReach.h"
#include "modules/haulvane/screens/area/ServiceAreaRuleRow.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class ComboBox;
class DataGrid;
class FrameDispatcher;
class NumericUpDown;
class SearchBox;
class TextBlock;
}  // namespace tirsane

namespace modules::haulvane {

class IPlaceCommands;
class IPlaceQueries;
class IServiceAreaCities;
class IServiceAreaCommands;
class IServiceAreaQueries;
class PlaceCatalogueDialog;

// The left column of the service area page: the company's ports with the catalogue button, the rules
// of the service area, and the controls that describe a new rule, previewed by the install before
// "Add rule" may store it. It also carries the per-city action the map selection offers. The panel
// never resolves rules itself. Only the newest search and the newest preview are shown, and one write
// runs at a time.
class ServiceAreaPanel : public tirsane::Panel {
 public:
  using RuleRow = ServiceAreaRuleRow;

  static constexpr const char* NoServiceArea =
      "No service area: this install composes no customer database, so rules cannot be stored.";
  static constexpr float Width = 340;

  ServiceAreaPanel(std::shared_ptr<IServiceAreaQueries> area, std::shared_ptr<IPlaceQueries> places,
                   std::shared_ptr<IServiceAreaCommands> commands, std::shared_ptr<IServiceAreaCities> cities,
                   std::shared_ptr<IPlaceCommands> placeCommands);
  ~ServiceAreaPanel() override;

  const std::shared_ptr<tirsane::FrameDispatcher>& Ui() const { return ui_; }
  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> value) { Assign(ui_, std::move(value)); }
  const ServiceAreaReach& Reach() const { return reach_; }
  void SetReach(const ServiceAreaReach& value) { Assign(reach_, value); }
  const ServiceAreaListing& Listing() const { return listing_; }
  const std::optional<ServiceAreaCity>& SelectedCity() const { return selected_; }
  const std::string& ActionLabel() const { return actionLabel_; }
  const std::shared_ptr<PlaceCatalogueDialog>& OpenCatalogueDialog() const { return catalogue_; }

  const std::shared_ptr<tirsane::TextBlock>& Footer() const { return footer_; }
  const std::shared_ptr<tirsane::DataGrid>& PortsGrid() const { return ports_; }
  const std::shared_ptr<tirsane::Button>& CatalogueButton() const { return catalogueButton_; }
  const std::shared_ptr<tirsane::DataGrid>& RulesGrid() const { return rules_; }
  const std::shared_ptr<tirsane::Button>& RemoveButton() const { return remove_; }
  const std::shared_ptr<tirsane::ComboBox>& KindPicker() const { return kind_; }
  const std::shared_ptr<tirsane::SearchBox>& Search() const { return search_; }
  const std::shared_ptr<tirsane::ComboBox>& StatePicker() const { return state_; }
  const std::shared_ptr<tirsane::ComboBox>& CountyPicker() const { return county_; }
  const std::shared_ptr<tirsane::ComboBox>& AnchorPicker() const { return anchor_; }
  const std::shared_ptr<tirsane::NumericUpDown>& MilesBox() const { return miles_; }
  const std::shared_ptr<tirsane::DataGrid>& ResultGrid() const { return results_; }
  const std::shared_ptr<tirsane::TextBlock>& PreviewLine() const { return preview_; }
  const std::shared_ptr<tirsane::Button>& AddRuleButton() const { return addRule_; }
  const std::shared_ptr<tirsane::TextBlock>& NoteLine() const { return note_; }

  // Shows a loaded listing with the company's ports and the anchors; none of the three may be null.
  void Show(const ServiceAreaListing* listing, const std::vector<haulvane::Place>* ports,
            const std::vector<ServiceAreaAnchor>* anchors);
  // The city selected on the map, and the action it is offered.
  void ShowSelected(std::optional<ServiceAreaCity> city);
  // Adds, excludes or includes again the selected city.
  base::Task<> ActOnSelectedAsync(base::CancellationToken cancellation = {});

  // The rule the controls describe, or none without a kind.
  std::optional<ServiceAreaRule> Draft() const;
  base::Task<> SearchAsync(std::string text, base::CancellationToken cancellation = {});
  base::Task<> LoadStatesAsync(base::CancellationToken cancellation = {});
  base::Task<> StateChangedAsync(base::CancellationToken cancellation = {});
  base::Task<> PreviewAsync(base::CancellationToken cancellation = {});
  base::Task<> CommitAsync(base::CancellationToken cancellation = {});
  base::Task<> RemoveAsync(base::CancellationToken cancellation = {});
  std::shared_ptr<PlaceCatalogueDialog> OpenCatalogue();

  base::Event<base::Task<>> Working;
  base::Event<> Changed;

  void Layout() override;

 private:
  void OnKindChanged();
  void Start(base::Task<> task);
  // Starts the work only when someone takes the task: without a subscriber nothing is sent at all.
  template <class Make>
  void StartIfTracked(Make make) {
    if (Working.HasSubscribers()) Working.Invoke(make());
  }
  // A refusal goes to the note line; none means the page reloads.
  void Written(const base::wire::NullableText& refusal);
  // Runs one write at a time.
  base::Task<> WriteAsync(base::Task<base::wire::NullableText> write);
  std::string Kind() const;
  bool Excluded(const std::string& geoid) const;
  bool Member(const std::string& geoid) const;

  std::shared_ptr<IServiceAreaQueries> area_;
  std::shared_ptr<IPlaceQueries> places_;
  std::shared_ptr<IServiceAreaCommands> commands_;
  std::shared_ptr<IServiceAreaCities> cities_;
  std::shared_ptr<IPlaceCommands> placeCommands_;
  std::shared_ptr<tirsane::FrameDispatcher> ui_;
  ServiceAreaReach reach_;
  ServiceAreaListing listing_ = ServiceAreaListing::Empty(std::nullopt);
  std::vector<ServiceAreaAnchor> anchors_;
  std::vector<std::string> states_;
  std::vector<ServiceAreaCounty> counties_;
  std::vector<ServiceAreaMarket> marketResults_;
  std::vector<ServiceAreaCity> cityResults_;
  std::optional<ServiceAreaCity> selected_;
  std::string actionLabel_;
  std::shared_ptr<PlaceCatalogueDialog> catalogue_;
  bool syncing_ = false;
  // Tickets of the newest search and preview: an older answer arriving later is dropped.
  std::uint64_t searches_ = 0;
  std::uint64_t previews_ = 0;
  bool writing_ = false;

  std::shared_ptr<tirsane::TextBlock> title_;
  std::shared_ptr<tirsane::TextBlock> footer_;
  std::shared_ptr<tirsane::TextBlock> portsHeading_;
  std::shared_ptr<tirsane::DataGrid> ports_;
  std::shared_ptr<tirsane::Button> catalogueButton_;
  std::shared_ptr<tirsane::TextBlock> rulesHeading_;
  std::shared_ptr<tirsane::DataGrid> rules_;
  std::shared_ptr<tirsane::Button> remove_;
  std::shared_ptr<tirsane::ComboBox> kind_;
  std::shared_ptr<tirsane::SearchBox> search_;
  std::shared_ptr<tirsane::ComboBox> state_;
  std::shared_ptr<tirsane::ComboBox> county_;
  std::shared_ptr<tirsane::ComboBox> anchor_;
  std::shared_ptr<tirsane::NumericUpDown> miles_;
  std::shared_ptr<tirsane::DataGrid> results_;
  std::shared_ptr<tirsane::TextBlock> preview_;
  std::shared_ptr<tirsane::Button> addRule_;
  std::shared_ptr<tirsane::TextBlock> note_;
};

}  // namespace modules::haulvane
