#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "tirsane/shell/PanelModuleShell.h"

namespace tirsane {
class NavigationView;
class Panel;
struct ShellDescription;
}  // namespace tirsane

namespace modules::accounting {

// The Accounting module's frame: a rail of one "New invoice" action row and fifteen destinations (or
// the rail of a shell description), forced compact below 900 pixels, and one panel holding the shown
// page. Which page a destination shows is the hosted module's business.
class AccountingShell : public tirsane::PanelModuleShell {
 public:
  explicit AccountingShell(std::shared_ptr<const tirsane::ShellDescription> description = nullptr);
  ~AccountingShell() override;

  // Compact, with the Expand/Collapse row; "New invoice" first, "Settings" pinned to the bottom.
  static std::shared_ptr<tirsane::NavigationView> Rail();

  const std::shared_ptr<tirsane::Panel>& PageHost() const { return PageArea(); }
  const std::shared_ptr<const tirsane::ShellDescription>& Description() const { return description_; }
  // Pages without a rail row, by label.
  std::map<std::string, std::shared_ptr<tirsane::UiElement>>& Pages() {
    CheckDrawThread();
    return pages_;
  }

  // The built-in rail's action row, or a description action named "newInvoice".
  base::Event<> NewInvoiceInvoked;

  std::optional<float> RailForcedCompactBelow() const override { return 900.0f; }

 private:
  std::map<std::string, std::shared_ptr<tirsane::UiElement>> pages_;
  std::shared_ptr<const tirsane::ShellDescription> description_;
  base::EventSubscription actionRow_;
  base::EventSubscription railAction_;
};

}  // namespace modules::accounting
