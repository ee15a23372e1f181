/*
 * Assembles the chat module's frame: the constructor picks the rail, creates the page hosts, fills
 * those whose content it owns and shows the workbench as the first page. The agents, workflows and
 * runs hosts stay empty here and are reached through the accessors. The overrides at the end place
 * a page beside the rail, take it away again and move the focus when Home appears.
 */
#include "modules/chat/screens/ChatAppShell.h"

#include <string>
#include <utility>
#include <vector>

#include "modules/chat/screens/ChatHomePage.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"

namespace modules::chat {
namespace {

std::shared_ptr<tirsane::NavigationView> ChatRailFor(
    const std::shared_ptr<const tirsane::ShellDescription>& description) {
  if (!description) return ChatAppShell::DefaultRail();
  return tirsane::ModuleShell::RailFromDocument(description, tirsane::NavigationDisplayMode::Compact, true);
}

}  // namespace

// The base is built first and only borrows the description; the member at the end of the list then
// moves it away. In the body the parameter is therefore empty, and shellDocument_ is the one to
// read.
ChatAppShell::ChatAppShell(std::shared_ptr<const tirsane::ShellDescription> description)
    : ModuleShell(ChatRailFor(description)),
      workbench_(std::make_shared<ChatWorkbench>()),
      homeHost_(std::make_shared<tirsane::PageHost>()),
      projectsHost_(std::make_shared<tirsane::PageHost>()),
      agentsHost_(std::make_shared<tirsane::PageHost>()),
      workflowsHost_(std::make_shared<tirsane::PageHost>()),
      runsHost_(std::make_shared<tirsane::PageHost>()),
      settingsHost_(std::make_shared<tirsane::PageHost>()),
      projectsList_(std::make_shared<tirsane::WindowedStack>()),
      homePage_(std::make_shared<ChatHomePage>()),
      settingsPage_(std::make_shared<ChatSettingsPage>()),
      shellDocument_(std::move(description)) {
  std::vector<std::string> lead;
  if (shellDocument_)
    for (const auto& action : shellDocument_->Lead) lead.push_back(action.Name);
  // Without a description the list is empty, and it is set all the same.
  SetLeadActions(std::move(lead));

  projectsList_->SetSpacing(8);
  projectsList_->SetPadding(24);
  projectsList_->SetStretchCross(true);
  projectsList_->SetAutoSize(true);
  auto projectsScroll = std::make_shared<tirsane::ScrollView>();
  projectsScroll->SetScrollSpeed(40);
  projectsScroll->SetContent(projectsList_);
  projectsHost_->SetContent(projectsScroll);
  // Home lays itself out in the window it has and asks for more when what it holds needs it: a short
  // window scrolls the rest into reach.
  auto homeScroll = std::make_shared<tirsane::ScrollView>();
  homeScroll->SetScrollSpeed(40);
  homeScroll->SetFillViewport(true);
  homeScroll->SetContent(homePage_);
  homeHost_->SetContent(homeScroll);
  settingsHost_->SetContent(settingsPage_);

  SelectDestination("Chats");
  SetRows({tirsane::GridLength::Star(1)});
  Add(Nav(), 0, 0);
  // The object is already a ChatAppShell in this body, so virtual calls made from here reach the
  // overrides below. They use homeHost_ and homePage_, which must be set by now.
  ShowPage(workbench_);
}

ChatAppShell::~ChatAppShell() = default;

// ChatCompositionState::Route finds a rail choice by its text, with "New Chat" and "Chats" spelled
// out there. A label changed here has to change there and in the page table too.
std::shared_ptr<tirsane::NavigationView> ChatAppShell::DefaultRail() {
  struct Entry {
    const char* Label;
    tirsane::IconGlyph Glyph;
  };
  using G = tirsane::IconGlyph;
  static constexpr Entry Entries[] = {
      {"New Chat", G::Plus}, {"Home", G::Cottage},     {"Chats", G::Chat},   {"Projects", G::FolderOpen},
      {"Agents", G::Agent},  {"Workflows", G::Branch}, {"Runs", G::History}, {"Settings", G::Settings},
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
  // Settings sits at the bottom because it is the last entry; one added after it would take its
  // place.
  rail->SetBottomItemCount(1);
  return rail;
}

void ChatAppShell::MountPage(const std::shared_ptr<tirsane::UiElement>& page) {
  Add(page, 0, 1, 1, 1);
}

void ChatAppShell::UnmountPage(const std::shared_ptr<tirsane::UiElement>& page) {
  RemoveChild(page.get());
}

void ChatAppShell::OnPageShown(const std::shared_ptr<tirsane::UiElement>& page) {
  // What is shown is the host, not the page inside it, so the comparison is with homeHost_.
  if (page != homeHost_) return;
  if (auto* scene = homePage_->Scene()) scene->SetFocus(homePage_->Composer().get());
}

}  // namespace modules::chat
