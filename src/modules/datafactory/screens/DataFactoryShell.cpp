/*
 * Builds the Data Factory frame: a rail column beside a page host, with a 26-pixel status bar
 * under the pages. The rail comes from a description when one is given and from a fixed list
 * otherwise, and the constructor sets up the rail's actions to match. The action row and the rail
 * action named "newPipeline" both end in one event, so a listener need not know which rail is in
 * use.
 */
#include "modules/datafactory/screens/DataFactoryShell.h"

#include <string>
#include <utility>
#include <vector>

#include "tirsane/controls/StatusBar.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"

namespace modules::datafactory {

namespace {

// Runs while the base class is still being constructed, so it works from the description alone and
// touches no shell member.
std::shared_ptr<tirsane::NavigationView> RailFor(
    const std::shared_ptr<const tirsane::ShellDescription>& description) {
  if (!description) return DataFactoryShell::Rail();
  return tirsane::ModuleShell::RailFromDocument(description, tirsane::NavigationDisplayMode::Compact, true);
}

}  // namespace

DataFactoryShell::DataFactoryShell(std::shared_ptr<const tirsane::ShellDescription> description)
    : ModuleShell(RailFor(description)),
      status_(std::make_shared<tirsane::StatusBar>()),
      pages_(std::make_shared<tirsane::PageHost>()) {
  if (description) {
    std::vector<std::string> names;
    for (const auto& action : description->Lead) names.push_back(action.Name);
    SetLeadActions(std::move(names));
  } else {
    // Index 0 is the "New pipeline" entry of the built-in rail; the two must move together.
    SetActionRowIndex(0);
  }
  actionRow_ = ActionRowInvoked().SubscribeScoped([this] { newPipelineInvoked_.Invoke(); });
  railAction_ = RailAction().SubscribeScoped([this](const std::string& name) {
    if (name == "newPipeline") newPipelineInvoked_.Invoke();
  });
  SetRows({tirsane::GridLength::Star(1), tirsane::GridLength{26, tirsane::GridUnitType::Pixel}});
  SetRowSpacing(0);
  Add(Nav(), 0, 0, 2, 1);
  Add(pages_, 0, 1);
  Add(status_, 1, 1);
}

DataFactoryShell::~DataFactoryShell() = default;

std::shared_ptr<tirsane::NavigationView> DataFactoryShell::Rail() {
  struct Entry {
    const char* Label;
    tirsane::IconGlyph Glyph;
  };
  using G = tirsane::IconGlyph;
  static constexpr Entry Entries[] = {
      {"New pipeline", G::Plus},         {"Home", G::Cottage},
      {"Pipelines", G::ConveyorBelt},    {"Builder", G::Branch},
      {"Notebooks", G::StackLayout},     {"Datasets", G::Database},
      {"Linked services", G::Connector}, {"Triggers", G::Clock},
      {"Monitoring", G::Dashboard},      {"Alerts", G::Warning},
      {"Settings", G::Settings},
  };
  auto rail = std::make_shared<tirsane::NavigationView>();
  rail->SetDisplayMode(tirsane::NavigationDisplayMode::Compact);
  rail->SetShowModeToggle(true);
  for (const Entry& entry : Entries) {
    auto item = std::make_shared<tirsane::NavigationItem>();
    item->Text = entry.Label;
    item->Glyph = entry.Glyph;
    rail->Items().push_back(std::move(item));
  }
  // Pins the last entry, so "Settings" has to stay at the end of the list.
  rail->SetBottomItemCount(1);
  return rail;
}

void DataFactoryShell::MountPage(const std::shared_ptr<tirsane::UiElement>& page) {
  pages_->SetContent(page);
}

// The host holds one page at a time, so it is cleared whichever page is named.
void DataFactoryShell::UnmountPage(const std::shared_ptr<tirsane::UiElement>&) {
  pages_->SetContent(nullptr);
}

}  // namespace modules::datafactory
