#pragma once

#include <memory>
#include <optional>

#include "tirsane/shell/ModuleShell.h"

namespace tirsane {
class NavigationView;
class Panel;
struct ShellDescription;
}  // namespace tirsane

namespace modules::communications {

// The Communications module's frame: its rail of seven destinations and a panel that holds the shown
// page. A shell description, when the host has one, replaces the built-in rail.
class CommunicationsShell : public tirsane::ModuleShell {
 public:
  explicit CommunicationsShell(std::shared_ptr<const tirsane::ShellDescription> description = nullptr);

  // Compact, with the Expand/Collapse row, "Settings" pinned to the bottom.
  static std::shared_ptr<tirsane::NavigationView> Rail();

  const std::shared_ptr<tirsane::Panel>& PagePanel() const { return pagePanel_; }
  const std::shared_ptr<const tirsane::ShellDescription>& Description() const { return description_; }

  void Layout() override;
  std::optional<float> RailForcedCompactBelow() const override { return 900.0f; }

 protected:
  void MountPage(const std::shared_ptr<tirsane::UiElement>& element) override;
  void UnmountPage(const std::shared_ptr<tirsane::UiElement>& element) override;

 private:
  std::shared_ptr<tirsane::Panel> pagePanel_;
  std::shared_ptr<const tirsane::ShellDescription> description_;
};

}  // namespace modules::communications
