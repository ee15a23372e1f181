#pragma once

#include <memory>
#include <optional>

#include "tirsane/shell/PanelModuleShell.h"

namespace tirsane {
class NavigationView;
class Panel;
struct ShellDescription;
}  // namespace tirsane

namespace modules::communications {

// The Communications module's frame: its rail of seven destinations and a panel that holds the shown
// page. A shell description, when the host has one, replaces the built-in rail.
class CommunicationsShell : public tirsane::PanelModuleShell {
 public:
  explicit CommunicationsShell(std::shared_ptr<const tirsane::ShellDescription> description = nullptr);

  // Compact, with the Expand/Collapse row, "Settings" pinned to the bottom.
  static std::shared_ptr<tirsane::NavigationView> Rail();

  const std::shared_ptr<tirsane::Panel>& PagePanel() const { return PageArea(); }
  const std::shared_ptr<const tirsane::ShellDescription>& Description() const { return description_; }

  std::optional<float> RailForcedCompactBelow() const override { return 900.0f; }

 private:
  std::shared_ptr<const tirsane::ShellDescription> description_;
};

}  // namespace modules::communications
