/*
 * Builds the module's two-part frame, a navigation rail beside the page panel. RailFor picks the
 * rail, the constructor hands it to PanelModuleShell, then places Nav() and PageArea() in one
 * star-sized row, columns 0 and 1.
 */
#include "modules/communications/screens/CommunicationsShell.h"

#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"

namespace modules::communications {

namespace {

// A null description means the built-in rail; otherwise the rail comes from the document, also in
// Compact mode.
std::shared_ptr<tirsane::NavigationView> RailFor(
    const std::shared_ptr<const tirsane::ShellDescription>& description) {
  if (!description) return CommunicationsShell::Rail();
  return tirsane::ModuleShell::RailFromDocument(description, tirsane::NavigationDisplayMode::Compact, true);
}

}  // namespace

// The base is initialised before description_, so RailFor reads the pointer before it is moved
// from.
CommunicationsShell::CommunicationsShell(std::shared_ptr<const tirsane::ShellDescription> description)
    : PanelModuleShell(RailFor(description)), description_(std::move(description)) {
  Rows().push_back(tirsane::GridLength::Star(1));
  Add(Nav(), 0, 0);
  Add(PageArea(), 0, 1);
}

std::shared_ptr<tirsane::NavigationView> CommunicationsShell::Rail() {
  auto rail = std::make_shared<tirsane::NavigationView>();
  rail->SetDisplayMode(tirsane::NavigationDisplayMode::Compact);
  rail->SetShowModeToggle(true);
  rail->SetBottomItemCount(1);
  // Order matters: the one bottom item is the last, "Settings". OverviewPage navigates by the
  // exact texts "Message log" and "Channels".
  const std::pair<const char*, tirsane::IconGlyph> items[] = {
      {"Overview", tirsane::IconGlyph::Dashboard}, {"Message log", tirsane::IconGlyph::ListDetail},
      {"Compose", tirsane::IconGlyph::Send},       {"Channels", tirsane::IconGlyph::Archive},
      {"Directory", tirsane::IconGlyph::Person},   {"Reporting", tirsane::IconGlyph::Columns},
      {"Settings", tirsane::IconGlyph::Settings}};
  for (const auto& [text, glyph] : items) {
    auto item = std::make_shared<tirsane::NavigationItem>();
    item->Text = text;
    item->Glyph = glyph;
    rail->Items().push_back(std::move(item));
  }
  return rail;
}

}  // namespace modules::communications
