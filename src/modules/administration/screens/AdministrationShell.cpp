/*
 * Assembles the module's frame as a grid of header, rail beside page area, and status bar, and
 * decides which rows the rail holds. RailFor is the source of the built-in rows: Rail uses it for
 * the first rail when no shell document is given, and ShowRail uses it again to refill. A row's
 * caption doubles as its destination key, so Destinations and the Settings filter in ShowRail
 * depend on the exact wording. edition_ stays as constructed, while shownEdition_ follows ShowRail
 * and can be empty.
 */
#include "modules/administration/screens/AdministrationShell.h"

#include <cmath>

#include "base/Text.h"
#include "modules/administration/screens/PageParts.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/HeaderBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/StatusBar.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/shell/NavigationDisplayMode.h"
#include "tirsane/shell/NavigationItem.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"

namespace modules::administration {

namespace {

using Row = AdministrationShell::RailRow;
using tirsane::GridLength;
using tirsane::GridUnitType;

const std::vector<Row>& HubRows() {
  static const std::vector<Row> rows{{"smart_toy", "Agents", "Hub"},
                                     {"api", "Model endpoints", "Hub"},
                                     {"conveyor_belt", "Jobs", "Hub"},
                                     {"database", "Storage", "Hub"},
                                     {"history", "Activity", "Hub"}};
  return rows;
}

const std::vector<Row>& IdentityRows() {
  static const std::vector<Row> rows{{"account_tree", "Business units", "Identity"},
                                     {"person", "Users", "Identity"},
                                     {"tune", "Assignments", "Identity"}};
  return rows;
}

void Append(std::vector<Row>& rows, const std::vector<Row>& more) {
  rows.insert(rows.end(), more.begin(), more.end());
}

}  // namespace

std::vector<std::string> AdministrationShell::Destinations::For(AdministrationEdition edition) {
  std::vector<std::string> keys;
  for (const auto& row : RailFor(edition)) keys.push_back(row.Caption);
  return keys;
}

// Holds every caption of RailFor except Overview, Security and Settings. Tenants is included
// although only the factory's rail has it, so a key from here is not sure to be on the rail.
const std::vector<std::string>& AdministrationShell::Destinations::Lists() {
  static const std::vector<std::string> lists{"Environments",   "Agents",   "Model endpoints", "Jobs",
                                              "Storage",        "Activity", "Tenants",         "Teams",
                                              "Business units", "Users",    "Assignments",     "API keys"};
  return lists;
}

// Settings must stay last, because Fill pins the final row to the foot. The factory gets 15 rows
// and the other edition 14: Tenants is left out there, and Environments moves up to second place
// without a group, where the factory has it under Access.
std::vector<AdministrationShell::RailRow> AdministrationShell::RailFor(AdministrationEdition edition) {
  const Row overview{"space_dashboard", "Overview", ""};
  const Row teams{"how_to_reg", "Teams", "Identity"};
  const Row apiKeys{"token", "API keys", "Access"};
  const Row security{"lock", "Security", "Access"};
  const Row settings{"settings", "Settings", ""};
  std::vector<Row> rows{overview};
  if (edition == AdministrationEdition::Factory) {
    Append(rows, HubRows());
    rows.push_back({"cloud", "Tenants", "Identity"});
    rows.push_back(teams);
    Append(rows, IdentityRows());
    rows.push_back(apiKeys);
    rows.push_back({"web_asset", "Environments", "Access"});
  } else {
    rows.push_back({"web_asset", "Environments", ""});
    Append(rows, HubRows());
    rows.push_back(teams);
    Append(rows, IdentityRows());
    rows.push_back(apiKeys);
  }
  rows.push_back(security);
  rows.push_back(settings);
  return rows;
}

std::shared_ptr<tirsane::NavigationView> AdministrationShell::Rail(AdministrationEdition edition) {
  auto rail = std::make_shared<tirsane::NavigationView>();
  rail->SetShowModeToggle(true);
  rail->SetDisplayMode(tirsane::NavigationDisplayMode::Compact);
  Fill(*rail, RailFor(edition));
  return rail;
}

// Refills the existing view instead of making a new one, so the rail already placed in the shell's
// grid stays the same object.
void AdministrationShell::Fill(tirsane::NavigationView& rail, const std::vector<RailRow>& rows) {
  rail.Items().clear();
  for (const auto& row : rows) {
    auto item = std::make_shared<tirsane::NavigationItem>();
    item->Text = row.Caption;
    item->Group = row.Group;
    // A blank glyph name, such as two spaces, trims to nothing and gives an item without an icon
    // instead of a lookup by name.
    const std::string name = base::Trim(row.Glyph);
    item->Glyph = name.empty() ? tirsane::IconGlyph::None : page_parts::Glyph(name);
    rail.Items().push_back(std::move(item));
  }
  // Settings sits at the rail's foot.
  rail.SetBottomItemCount(1);
}

// The base is initialized before the members, so the rail is made from description before the last
// initializer moves it into description_. Rows that came from a document last until the first
// ShowRail, which refills from RailFor.
AdministrationShell::AdministrationShell(AdministrationEdition edition,
                                         std::shared_ptr<const tirsane::ShellDescription> description)
    // A grid of one cell: the mounted page covers the whole content area.
    : PanelModuleShell(description
                           ? RailFromDocument(description, tirsane::NavigationDisplayMode::Compact, true)
                           : Rail(edition),
                       std::make_shared<tirsane::Grid>()),
      edition_(edition),
      shownEdition_(edition),
      description_(std::move(description)) {
  header_ = std::make_shared<tirsane::HeaderBar>();
  header_->SetTitle("Tirsane Administration");
  header_->SetFontSize(13);
  auto environment = page_parts::Sized(std::make_shared<tirsane::Label>(), 86, 16);
  environment->SetText("ENVIRONMENT");
  environment->SetFontSize(11);
  environment->SetBold(true);
  selector_ = page_parts::Sized(std::make_shared<tirsane::ComboBox>(), 190, 28);
  selector_->SetPlaceholder("No environment");
  selector_->SetFontSize(12.5f);
  header_->AddChild(environment);
  header_->AddChild(selector_);
  status_ = std::make_shared<tirsane::StatusBar>();
  status_->SetFontSize(12);
  hubSources_ = std::make_shared<tirsane::Label>();
  hubSources_->SetFontSize(12);
  status_->AddChild(hubSources_);

  // Header and status bar have fixed heights and the middle row takes the rest: a shell 700 high
  // leaves 636 for the rail and the page. Header and status bar span both columns.
  SetRows({{40, GridUnitType::Pixel}, GridLength::Star(1), {24, GridUnitType::Pixel}});
  SetRowSpacing(0);
  Add(header_, 0, 0, 1, 2);
  Add(Nav(), 1, 0);
  Add(PageArea(), 1, 1);
  Add(status_, 2, 0, 1, 2);
}

void AdministrationShell::ShowRail(std::optional<AdministrationEdition> edition) {
  CheckDrawThread();
  std::vector<RailRow> rows;
  if (edition) {
    rows = RailFor(*edition);
  } else {
    // The Settings row is picked from the constructed edition's rows. Both editions have exactly
    // one, so the rail is never left empty.
    for (const auto& row : RailFor(edition_))
      if (row.Caption == "Settings") rows.push_back(row);
  }
  // Read before Fill clears the items, since the selection has to be known by its key to be found
  // among the new rows.
  const auto kept = SelectedDestination();
  Fill(*Nav(), rows);
  shownEdition_ = edition;
  // Index 0 is the fallback: with Tenants selected, going from the factory to the other edition
  // lands on Overview, and a rail without an edition lands on Settings.
  if (!kept || !SelectDestination(*kept)) Nav()->SetSelectedIndex(0);
  Layout();
}

void AdministrationShell::ShowHubSources(const std::string& text) {
  CheckDrawThread();
  hubSources_->SetText(text);
  // The label keeps its left and top and takes the size of the new text. The width is rounded up,
  // so 120.3 becomes 121 and the last character keeps its room.
  const auto size = hubSources_->Measure();
  hubSources_->SetBounds(tirsane::gfx::Rect::FromXYWH(hubSources_->Bounds().Left, hubSources_->Bounds().Top,
                                                      std::ceil(size.Width), size.Height));
}

}  // namespace modules::administration
