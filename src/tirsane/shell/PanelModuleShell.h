#pragma once

#include <memory>

#include "tirsane/shell/ModuleShell.h"

namespace tirsane {

class Panel;

// A module shell whose pages are mounted into one panel, its page area, which each mounted page
// fills by its own alignment. The subclass places the page area in the grid.
class PanelModuleShell : public ModuleShell {
 public:
  ~PanelModuleShell() override;

  const std::shared_ptr<Panel>& PageArea() const { return pageArea_; }

  void Layout() override;

 protected:
  // Without a page area of the subclass's own, a plain panel.
  explicit PanelModuleShell(std::shared_ptr<NavigationView> rail, std::shared_ptr<Panel> pageArea = nullptr);

  void MountPage(const std::shared_ptr<UiElement>& element) override;
  void UnmountPage(const std::shared_ptr<UiElement>& element) override;

 private:
  std::shared_ptr<Panel> pageArea_;
};

}  // namespace tirsane
