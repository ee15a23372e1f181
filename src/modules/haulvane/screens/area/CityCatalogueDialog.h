#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "modules/haulvane/contracts/areas/ServiceAreaCity.h"
#include "modules/haulvane/contracts/rows/ServiceAreaReach.h"
#include "modules/haulvane/screens/area/CityCatalogueRow.h"
#include "tirsane/controls/Dialog.h"

namespace tirsane {
class ComboBox;
class DataGridColumn;
class FrameDispatcher;
class SegmentedControl;
}  // namespace tirsane

namespace modules::haulvane {

class CatalogueBody;
class IServiceAreaCities;
class IServiceAreaCommands;
class IServiceAreaQueries;

// "Add a city": searches the census places by name or LOCODE (at most 200 a search), narrows the answer
// by segment and county without asking again, and adds the ticked places as City rules in one command.
// Picks are kept by place GEOID across searches; only the newest search's answer is shown.
class CityCatalogueDialog : public tirsane::Dialog {
 public:
  static constexpr std::int32_t SearchLimit = 200;
  static constexpr const char* AllCounties = "All counties";
  static constexpr const char* SearchFirst = "Search a city or a LOCODE to list census places.";
  static constexpr const char* NoCityData =
      "No city data: this install composes no reference database, so a rule cannot be resolved to cities.";
  static constexpr const char* NoServiceArea =
      "No service area: this install composes no customer database, so rules cannot be stored.";

  // Without a reach, one is made from the ports given.
  CityCatalogueDialog(std::shared_ptr<IServiceAreaQueries> service,
                      std::shared_ptr<IServiceAreaCommands> commands,
                      std::shared_ptr<IServiceAreaCities> cities, std::optional<ServiceAreaReach> reach);
  ~CityCatalogueDialog() override;

  const std::shared_ptr<tirsane::FrameDispatcher>& Ui() const { return ui_; }
  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> value) { Assign(ui_, std::move(value)); }
  const std::shared_ptr<CatalogueBody>& Body() const { return body_; }
  const std::shared_ptr<tirsane::SegmentedControl>& SegmentSelector() const { return segment_; }
  const std::shared_ptr<tirsane::ComboBox>& CountyBox() const { return county_; }
  const std::shared_ptr<tirsane::Button>& AddButton() const { return add_; }
  const std::map<std::string, ServiceAreaCity>& Picks() const { return picks_; }
  const ServiceAreaReach& Reach() const { return reach_; }
  const std::string& Query() const { return query_; }
  const std::optional<std::string>& SearchNote() const { return note_; }
  const std::optional<std::string>& LastCommit() const { return lastCommit_; }

  base::Task<> SearchAsync(std::string text, base::CancellationToken cancellation = {});
  // Sends the picks; a second press while one commit runs sends nothing.
  base::Task<> CommitAsync(base::CancellationToken cancellation = {});
  void Cancel();
  void Bind();
  void BindLines();
  // The rows that pass the segment and county filters.
  std::vector<CityCatalogueRow> Shown() const;
  static bool InSegment(const ServiceAreaCity& city, const std::string& segment);
  static std::string Cell(const CityCatalogueRow* row, const std::string& column);

  base::Event<base::Task<>> Working;
  base::Event<> Committed;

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

  std::shared_ptr<IServiceAreaQueries> service_;
  std::shared_ptr<IServiceAreaCommands> commands_;
  std::shared_ptr<IServiceAreaCities> cities_;
  ServiceAreaReach reach_;
  std::shared_ptr<tirsane::FrameDispatcher> ui_;
  std::shared_ptr<tirsane::SegmentedControl> segment_;
  std::shared_ptr<tirsane::ComboBox> county_;
  std::shared_ptr<tirsane::Button> cancel_;
  std::shared_ptr<tirsane::Button> add_;
  std::shared_ptr<CatalogueBody> body_;
  std::vector<CityCatalogueRow> rows_;
  std::map<std::string, ServiceAreaCity> picks_;
  std::string query_;
  std::optional<std::string> note_;
  std::optional<std::string> lastCommit_;
  std::uint32_t requests_ = 0;
  bool binding_ = false;
  bool committing_ = false;
};

}  // namespace modules::haulvane
