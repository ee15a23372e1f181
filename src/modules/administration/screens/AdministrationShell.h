#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/administration/contracts/AdministrationEdition.h"
#include "tirsane/shell/PanelModuleShell.h"

namespace tirsane {
class ComboBox;
class HeaderBar;
class Label;
class NavigationView;
class Panel;
class StatusBar;
struct ShellDescription;
}  // namespace tirsane

namespace modules::administration {

// The frame Administration shows inside the host shell: a header with the title and the environment
// selector, the rail of the edition's destinations, the page area and a status bar with the hub
// sources. The controller fills the lines and decides which page shows.
class AdministrationShell : public tirsane::PanelModuleShell {
 public:
  struct RailRow {
    std::string Glyph;
    std::string Caption;
    std::string Group;
    bool operator==(const RailRow&) const = default;
  };

  // The destination keys (the rail's captions) of each edition.
  struct Destinations {
    static std::vector<std::string> For(AdministrationEdition edition);
    // The rows whose finished page is a list.
    static const std::vector<std::string>& Lists();
  };

  AdministrationShell(AdministrationEdition edition,
                      std::shared_ptr<const tirsane::ShellDescription> description);

  static std::shared_ptr<tirsane::NavigationView> Rail(AdministrationEdition edition);
  static std::vector<RailRow> RailFor(AdministrationEdition edition);

  // Rebuilds the rail for the edition, or with Settings alone when there is none, keeping the
  // selected destination when the new rows have it.
  void ShowRail(std::optional<AdministrationEdition> edition);
  void ShowHubSources(const std::string& text);

  AdministrationEdition Edition() const { return edition_; }
  const std::optional<AdministrationEdition>& ShownEdition() const { return shownEdition_; }
  const std::shared_ptr<tirsane::HeaderBar>& Header() const { return header_; }
  const std::shared_ptr<tirsane::ComboBox>& Selector() const { return selector_; }
  const std::shared_ptr<tirsane::StatusBar>& Status() const { return status_; }
  const std::shared_ptr<tirsane::Label>& HubSourcesLabel() const { return hubSources_; }
  const std::shared_ptr<tirsane::Panel>& ContentHost() const { return PageArea(); }

  std::optional<float> RailForcedCompactBelow() const override { return 900.0f; }

 private:
  static void Fill(tirsane::NavigationView& rail, const std::vector<RailRow>& rows);

  AdministrationEdition edition_;
  std::optional<AdministrationEdition> shownEdition_;
  std::shared_ptr<const tirsane::ShellDescription> description_;
  std::shared_ptr<tirsane::HeaderBar> header_;
  std::shared_ptr<tirsane::ComboBox> selector_;
  std::shared_ptr<tirsane::StatusBar> status_;
  std::shared_ptr<tirsane::Label> hubSources_;
};

}  // namespace modules::administration
