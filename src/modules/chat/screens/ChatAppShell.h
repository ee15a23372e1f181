#pragma once

#include <memory>

#include "tirsane/shell/ModuleShell.h"

namespace tirsane {
class PageHost;
class WindowedStack;
}  // namespace tirsane

namespace modules::chat {

class ChatHomePage;
class ChatSettingsPage;
class ChatWorkbench;
// The chat module's frame: its rail on the left and one page at a time on the right. It builds and
// mounts the pages; the composition decides what each rail choice does.
class ChatAppShell final : public tirsane::ModuleShell {
 public:
  // Without a description the built-in rail: New Chat, Home, Chats, Projects, Agents, Workflows, Runs,
  // and Settings at the bottom.
  explicit ChatAppShell(std::shared_ptr<const tirsane::ShellDescription> description = nullptr);
  ~ChatAppShell() override;

  static std::shared_ptr<tirsane::NavigationView> DefaultRail();

  const std::shared_ptr<ChatWorkbench>& Workbench() const { return workbench_; }
  const std::shared_ptr<tirsane::PageHost>& HomeHost() const { return homeHost_; }
  const std::shared_ptr<tirsane::PageHost>& ProjectsHost() const { return projectsHost_; }
  const std::shared_ptr<tirsane::PageHost>& AgentsHost() const { return agentsHost_; }
  const std::shared_ptr<tirsane::PageHost>& WorkflowsHost() const { return workflowsHost_; }
  const std::shared_ptr<tirsane::PageHost>& RunsHost() const { return runsHost_; }
  const std::shared_ptr<tirsane::PageHost>& SettingsHost() const { return settingsHost_; }
  const std::shared_ptr<tirsane::WindowedStack>& ProjectsList() const { return projectsList_; }
  const std::shared_ptr<ChatSettingsPage>& SettingsPage() const { return settingsPage_; }
  const std::shared_ptr<ChatHomePage>& HomePage() const { return homePage_; }
  const std::shared_ptr<const tirsane::ShellDescription>& ShellDocument() const { return shellDocument_; }

 protected:
  void MountPage(const std::shared_ptr<tirsane::UiElement>& page) override;
  void UnmountPage(const std::shared_ptr<tirsane::UiElement>& page) override;
  void OnPageShown(const std::shared_ptr<tirsane::UiElement>& page) override;

 private:
  std::shared_ptr<ChatWorkbench> workbench_;
  std::shared_ptr<tirsane::PageHost> homeHost_;
  std::shared_ptr<tirsane::PageHost> projectsHost_;
  std::shared_ptr<tirsane::PageHost> agentsHost_;
  std::shared_ptr<tirsane::PageHost> workflowsHost_;
  std::shared_ptr<tirsane::PageHost> runsHost_;
  std::shared_ptr<tirsane::PageHost> settingsHost_;
  std::shared_ptr<tirsane::WindowedStack> projectsList_;
  std::shared_ptr<ChatHomePage> homePage_;
  std::shared_ptr<ChatSettingsPage> settingsPage_;
  std::shared_ptr<const tirsane::ShellDescription> shellDocument_;
};

}  // namespace modules::chat
