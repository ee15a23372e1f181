#pragma once

#include <memory>
#include <optional>

#include "base/Event.h"
#include "tirsane/shell/ModuleShell.h"

namespace tirsane {
class PageHost;
class StatusBar;
struct ShellDescription;
}  // namespace tirsane

namespace modules::datafactory {

// The Data Factory frame: its rail (ten destinations under a "New pipeline" action row), the page area
// and a one-line status bar beneath it. It knows no page and no service; the composition switches its
// pages and answers its events.
class DataFactoryShell : public tirsane::ModuleShell {
 public:
  // Without a description the built-in rail; with one, the description's rail, whose lead actions are
  // the rail actions.
  explicit DataFactoryShell(std::shared_ptr<const tirsane::ShellDescription> description = nullptr);
  ~DataFactoryShell() override;

  // A new built-in rail: compact, with its toggle row, "Settings" pinned to the bottom.
  static std::shared_ptr<tirsane::NavigationView> Rail();

  const std::shared_ptr<tirsane::StatusBar>& Status() const { return status_; }
  const std::shared_ptr<tirsane::PageHost>& Pages() const { return pages_; }

  // The action row, or a rail action named exactly "newPipeline".
  base::Event<>& NewPipelineInvoked() { return newPipelineInvoked_; }

  std::optional<float> RailForcedCompactBelow() const override { return 900.0f; }

 protected:
  void MountPage(const std::shared_ptr<tirsane::UiElement>& page) override;
  void UnmountPage(const std::shared_ptr<tirsane::UiElement>& page) override;

 private:
  std::shared_ptr<tirsane::StatusBar> status_;
  std::shared_ptr<tirsane::PageHost> pages_;
  base::Event<> newPipelineInvoked_;
  base::EventSubscription actionRow_;
  base::EventSubscription railAction_;
};

}  // namespace modules::datafactory
