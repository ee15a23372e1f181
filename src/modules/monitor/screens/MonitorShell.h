#pragma once

#include <memory>
#include <optional>

#include "tirsane/shell/ModuleShell.h"

namespace tirsane {
class PageHost;
struct ShellDescription;
}  // namespace tirsane

namespace modules::monitor {

// Monitor's frame: its rail beside one page at a time.
class MonitorShell : public tirsane::ModuleShell {
 public:
  // The built-in rail unless a shell document describes one.
  explicit MonitorShell(std::shared_ptr<const tirsane::ShellDescription> description = nullptr);

  // Overview, Faults, Alerts and, pinned at the foot, Settings; compact with its toggle row.
  static std::shared_ptr<tirsane::NavigationView> Rail();

  std::optional<float> RailForcedCompactBelow() const override { return 900.0f; }
  const std::shared_ptr<tirsane::PageHost>& Pages() const { return pages_; }

 protected:
  void MountPage(const std::shared_ptr<tirsane::UiElement>& page) override;
  void UnmountPage(const std::shared_ptr<tirsane::UiElement>& page) override;

 private:
  std::shared_ptr<tirsane::PageHost> pages_;
};

}  // namespace modules::monitor
