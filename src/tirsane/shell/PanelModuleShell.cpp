/*
 * Mounts pages as children of one panel and, at layout, places each by its own alignment within
 * that panel's bounds.
 */
#include "tirsane/shell/PanelModuleShell.h"

#include <utility>

#include "tirsane/scene/Panel.h"
#include "tirsane/shell/NavigationView.h"

namespace tirsane {

// The null test comes before the move, so pageArea_ is never null and the methods below use it
// unchecked.
PanelModuleShell::PanelModuleShell(std::shared_ptr<NavigationView> rail, std::shared_ptr<Panel> pageArea)
    : ModuleShell(std::move(rail)), pageArea_(pageArea ? std::move(pageArea) : std::make_shared<Panel>()) {}

PanelModuleShell::~PanelModuleShell() = default;

void PanelModuleShell::MountPage(const std::shared_ptr<UiElement>& element) {
  pageArea_->AddChild(element);
}

void PanelModuleShell::UnmountPage(const std::shared_ptr<UiElement>& element) {
  pageArea_->RemoveChild(element.get());
}

void PanelModuleShell::Layout() {
  // The page area lays out nothing itself: the shown page fills it.
  const gfx::Rect slot = pageArea_->Bounds();
  for (const auto& child : pageArea_->Children()) Place(*child, AlignInSlot(*child, slot));
  ModuleShell::Layout();
}

}  // namespace tirsane
