#pragma once

#include <array>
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

namespace modules::haulvane {

// The haulage module's frame: a rail of the "New booking" action row and 22 destinations in five
// groups, Settings pinned at its foot (or the rail of a shell description), forced compact below 900
// pixels, and one panel holding the shown page. The labels are the destinations' keys: which page each
// shows is the hosted module's business.
class HaulvaneShell : public tirsane::PanelModuleShell {
 public:
  explicit HaulvaneShell(std::shared_ptr<const tirsane::ShellDescription> description = nullptr);
  ~HaulvaneShell() override;

  // Compact, with the Expand/Collapse row; "New booking" first, "Settings" pinned to the bottom.
  static std::shared_ptr<tirsane::NavigationView> Rail();
  // The destinations whose pages are record lists.
  static const std::array<std::string, 13>& Destinations();

  const std::shared_ptr<const tirsane::ShellDescription>& Description() const { return description_; }

  // The table rail's action row, or a described lead action named "newBooking".
  base::Event<> NewBookingInvoked;

  std::optional<float> RailForcedCompactBelow() const override { return 900.0f; }

 private:
  std::shared_ptr<const tirsane::ShellDescription> description_;
  base::EventSubscription actionRow_;
  base::EventSubscription railAction_;
};

}  // namespace modules::haulvane
