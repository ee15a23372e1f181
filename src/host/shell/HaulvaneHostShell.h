#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "host/composition/IApplicationHost.h"
#include "host/composition/IHostedModule.h"
#include "tirsane/layout/Grid.h"

namespace tirsane {
class AppBar;
class InfoBar;
class NavigationView;
class PageHost;
class Separator;
class StatusBar;
}  // namespace tirsane

namespace host {

// The window's root: the app bar, the notice bar under it, the host rail with one row per hosted module
// and the Settings row pinned at the bottom, the shown module's shell (or the settings element) and the
// footer. Modules and the settings element are fixed at construction. UI thread only.
class HaulvaneHostShell : public tirsane::Grid, public IApplicationHost {
 public:
  // Opens on `initialKey`, else the first module. Refuses (ArgumentException) an empty list, two
  // modules of one key (ordinal), a module keyed "settings" beside a settings element, and an initial
  // key no module has. Without an install name the app bar reads "Quarnix".
  HaulvaneHostShell(std::vector<std::shared_ptr<IHostedModule>> modules,
                    std::optional<std::string> initialKey = std::nullopt,
                    std::shared_ptr<tirsane::UiElement> settings = nullptr,
                    std::optional<std::string> installName = std::nullopt);
  ~HaulvaneHostShell() override;

  // Shows the module of that key, or the settings element for "settings" when there is one; false,
  // changing nothing, for a key that is neither.
  bool Show(const std::string& key);
  // The module's index in rail order, or −1.
  std::int32_t IndexOf(const std::string& key) const;

  std::vector<std::shared_ptr<IHostedModule>> Modules() const override { return modules_; }
  void ShowNotice(const std::optional<EnvironmentNotice>& notice) override;
  void SetStatusTooltip(const std::string& tooltip) override;

  const std::shared_ptr<tirsane::NavigationView>& Rail() const { return rail_; }
  const std::shared_ptr<tirsane::AppBar>& AppBar() const { return appBar_; }
  const std::shared_ptr<tirsane::StatusBar>& StatusBar() const { return statusBar_; }
  const std::shared_ptr<tirsane::InfoBar>& NoticeBar() const { return noticeBar_; }
  const std::shared_ptr<tirsane::PageHost>& Pages() const { return pageHost_; }
  const std::shared_ptr<tirsane::UiElement>& Settings() const { return settings_; }
  // The rail's Settings row, pinned at its bottom; null without a settings element or before layout.
  tirsane::UiElement* SettingsRow() const;
  // The module shown last (it stays current while the settings element is shown), or null.
  const std::shared_ptr<IHostedModule>& CurrentModule() const { return current_; }
  bool SettingsShown() const { return settingsShown_; }

  void Layout() override;
  void OnRailSelectionChanged(std::int32_t index);

 private:
  void ShowModule(const std::shared_ptr<IHostedModule>& module);
  void ShowSettings();
  void UpdateFooter();

  std::vector<std::shared_ptr<IHostedModule>> modules_;
  std::shared_ptr<tirsane::UiElement> settings_;
  std::shared_ptr<tirsane::PageHost> pageHost_;
  std::shared_ptr<tirsane::NavigationView> rail_;
  std::shared_ptr<tirsane::AppBar> appBar_;
  std::shared_ptr<tirsane::InfoBar> noticeBar_;
  std::optional<EnvironmentNotice> closedNotice_;
  std::shared_ptr<tirsane::StatusBar> statusBar_;
  std::shared_ptr<tirsane::Separator> separator_;

  std::shared_ptr<IHostedModule> current_;
  bool settingsShown_ = false;
  // What the footer shows now, so that it is rewritten only when that changes.
  const IHostedModule* footerModule_ = nullptr;
  std::optional<std::string> footerDestination_;
  bool footerShowsSettings_ = false;

  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace host
