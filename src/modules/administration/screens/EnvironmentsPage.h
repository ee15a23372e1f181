#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/administration/contracts/AdminEnvironment.h"
#include "modules/administration/contracts/PlatformAnswer.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/ICollapseAware.h"

namespace markup {
class MainViewFrame;
}
namespace tirsane {
class DataGrid;
class FootStrip;
}  // namespace tirsane

namespace modules::administration {

class EnvironmentsService;

// The page behind "Environments": the install's environments in a grid, the selected one in the blade,
// and why nothing could be read in the grid, the header and the notice. It has no actions of its own.
class EnvironmentsPage : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  explicit EnvironmentsPage(std::shared_ptr<EnvironmentsService> service);

  // Reads the environments and fills the page, keeping the selected one when it is still listed.
  base::Task<void> RefreshAsync(base::CancellationToken cancellation = {});
  // The blade, its sections and the notice for the last list answer (none: the grid's selection).
  void ShowSelection(const PlatformAnswer<AdminEnvironments>* answer);
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }

  // The environments the grid holds, in its item order.
  AdminEnvironments Environments() const;

  // Its address, else the platform's note on it, else "No URL recorded".
  static std::string Url(const AdminEnvironment& environment);
  // The short title of an unanswered read.
  static std::string Title(PlatformReach reach);
  // "1 environment", "1,234 environments".
  static std::string Plural(int count);

  const std::shared_ptr<tirsane::DataGrid>& DataGrid() const { return grid_; }
  const std::shared_ptr<tirsane::FootStrip>& Foot() const { return foot_; }
  const std::shared_ptr<markup::MainViewFrame>& Frame() const { return frame_; }

  void Layout() override;

 private:
  void BuildColumns();

  std::shared_ptr<EnvironmentsService> service_;
  std::shared_ptr<tirsane::DataGrid> grid_;
  std::shared_ptr<tirsane::FootStrip> foot_;
  std::shared_ptr<markup::MainViewFrame> frame_;
  float collapseWidth_ = 0;
};

}  // namespace modules::administration
