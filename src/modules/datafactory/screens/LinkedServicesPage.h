#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "modules/datafactory/contracts/LinkedServiceDetail.h"
#include "modules/datafactory/contracts/LinkedServiceSummary.h"
#include "modules/datafactory/screens/BladeView.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/LoadTicket.h"

namespace markup {
class MainViewFrame;
}
namespace tirsane {
class DataGrid;
class FilterStrip;
class FootStrip;
}  // namespace tirsane

namespace modules::datafactory {

class LinkedServiceService;

// The Linked services destination: every service with its kind, endpoint, sign-in and health, and a
// blade with its facts and a connection test. An endpoint that carries a credential is never drawn.
class LinkedServicesPage : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  static constexpr const char* HiddenEndpoint = "(hidden \u2014 credential)";

  explicit LinkedServicesPage(std::shared_ptr<LinkedServiceService> services);
  ~LinkedServicesPage() override;

  // Reloads the list, keeps the selection by id, then binds the blade.
  base::Task<> RefreshAsync(base::CancellationToken cancellation = {});
  // Shows the selected service; shown only while it is still the one selected.
  base::Task<> BindDetailAsync(base::CancellationToken cancellation = {});
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }

  // The endpoint, or the hidden text when it seems to carry a credential.
  static std::string ShownEndpoint(const std::string& endpoint);
  static std::string HealthName(ServiceHealth health);

  base::Event<>& TestAllRequested() { return testAllRequested_; }
  base::Event<std::string>& TestOneRequested() { return testOneRequested_; }
  base::Event<>& SelectionChanged() { return selectionChanged_; }

  const std::shared_ptr<markup::MainViewFrame>& Frame() const { return frame_; }
  const std::shared_ptr<tirsane::DataGrid>& List() const { return grid_; }
  std::optional<LinkedServiceSummary> Selected() const;
  bool SelectById(const std::string& id);
  const BladeView& Blade() const { return blade_; }
  const std::string& Counts() const { return counts_; }

  void Layout() override;

 private:
  void ShowSelection(const std::optional<LinkedServiceSummary>& summary,
                     const std::optional<LinkedServiceDetail>& detail);

  std::shared_ptr<LinkedServiceService> services_;
  std::shared_ptr<tirsane::FilterStrip> filter_;
  std::shared_ptr<tirsane::DataGrid> grid_;
  std::shared_ptr<tirsane::FootStrip> foot_;
  std::shared_ptr<markup::MainViewFrame> frame_;
  BladeView blade_;
  std::string counts_;
  float collapseWidth_ = 0;
  tirsane::LoadTicket refreshes_;
  std::vector<base::EventSubscription> subscriptions_;
  base::Event<> testAllRequested_;
  base::Event<std::string> testOneRequested_;
  base::Event<> selectionChanged_;
};

}  // namespace modules::datafactory
