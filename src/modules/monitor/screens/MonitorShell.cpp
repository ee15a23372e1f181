/*
 * Builds the monitor module's frame: a navigation rail in column 0 and, in column 1, a host that
 * holds a single page. The rail comes from the shell document passed to the constructor, or from
 * the fixed list in Rail() when there is none. MountPage and UnmountPage then swap the content of
 * that one host.
 */
#include "modules/monitor/screens/MonitorShell.h"

#include "tirsane/layout/PageHost.h"
#include "tirsane/shell/NavigationItem.h"
#include "tirsane/shell/NavigationView.h"

namespace modules::monitor {

namespace {

std::shared_ptr<tirsane::NavigationView> RailFor(
    const std::shared_ptr<const tirsane::ShellDescription>& description) {
  if (!description) return MonitorShell::Rail();
  return tirsane::ModuleShell::RailFromDocument(description, tirsane::NavigationDisplayMode::Compact, true);
}

}  // namespace

std::shared_ptr<tirsane::NavigationView> MonitorShell::Rail() {
  auto rail = std::make_shared<tirsane::NavigationView>();
  rail->SetDisplayMode(tirsane::NavigationDisplayMode::Compact);
  rail->SetShowModeToggle(true);
  const std::pair<tirsane::IconGlyph, const char*> destinations[] = {
      {tirsane::IconGlyph::Dashboard, "Overview"},
      {tirsane::IconGlyph::Error, "Faults"},
      {tirsane::IconGlyph::Bolt, "Alerts"},
      {tirsane::IconGlyph::Settings, "Settings"}};
  for (const auto& [glyph, label] : destinations) {
    auto item = std::make_shared<tirsane::NavigationItem>();
    item->Glyph = glyph;
    item->Text = label;
    rail->Items().push_back(std::move(item));
  }
  // Counts from the end of the list, so Settings has to stay the last destination.
  rail->SetBottomItemCount(1);
  return rail;
}

MonitorShell::MonitorShell(std::shared_ptr<const tirsane::ShellDescription> description)
    : ModuleShell(RailFor(description)), pages_(std::make_shared<tirsane::PageHost>()) {
  SetRows({tirsane::GridLength::Star(1)});
  Add(Nav(), 0, 0);
  Add(pages_, 0, 1);
}

void MonitorShell::MountPage(const std::shared_ptr<tirsane::UiElement>& page) {
  pages_->SetContent(page);
}

void MonitorShell::UnmountPage(const std::shared_ptr<tirsane::UiElement>& page) {
  // Clears the host only while it still holds this page, so unmounting an old page after its
  // successor was mounted leaves the successor in place.
  if (pages_->Content() == page) pages_->SetContent(nullptr);
}

}  // namespace modules::monitor
