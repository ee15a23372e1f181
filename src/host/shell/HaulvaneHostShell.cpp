/*
 * Builds the window's grid and keeps the rail, the page and the footer in step. A rail selection
 * arrives through OnRailSelectionChanged, while Show switches the page itself and then moves the
 * rail's selection; both end in ShowModule or ShowSettings. Rail rows follow the order of
 * modules_, with the Settings row after them at index modules_.size(). current_ and settingsShown_
 * say what is shown, and UpdateFooter derives the footer from them.
 */
#include "host/shell/HaulvaneHostShell.h"

#include <unordered_map>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "tirsane/controls/AppBar.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Separator.h"
#include "tirsane/controls/StatusBar.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/shell/ModuleShell.h"
#include "tirsane/shell/NavigationView.h"

namespace host {

namespace {

constexpr const char* SettingsKey = "settings";

tirsane::GridLength Pixels(float value) {
  return {value, tirsane::GridUnitType::Pixel};
}

}  // namespace

HaulvaneHostShell::HaulvaneHostShell(std::vector<std::shared_ptr<IHostedModule>> modules,
                                     std::optional<std::string> initialKey,
                                     std::shared_ptr<tirsane::UiElement> settings,
                                     std::optional<std::string> installName)
    : pageHost_(std::make_shared<tirsane::PageHost>()) {
  if (modules.empty()) throw base::ArgumentException("A host with no modules is an empty window.", "modules");
  // Keys are counted in full before any is judged: for b, a, a, b both counts are 2 and the loop
  // below names b, where a check made while counting would have named a.
  std::unordered_map<std::string, int> keys;
  for (const auto& module : modules) {
    if (!module) throw base::ArgumentNullException("modules");
    ++keys[module->Key()];
  }
  // With several shared keys, the one named is the first to appear, not the first to repeat.
  for (const auto& module : modules)
    if (keys[module->Key()] > 1)
      throw base::ArgumentException("Two modules share the key '" + module->Key() + "'.", "modules");
  // Show tests for the Settings row before it looks at modules, so a module with this key could
  // not be reached by it. Without a settings element the key is free.
  if (settings && keys.contains(SettingsKey))
    throw base::ArgumentException("A module takes the key 'settings', which is the host's Settings row.",
                                  "modules");
  // The checks above read the parameter, so the move has to come after them.
  modules_ = std::move(modules);
  settings_ = std::move(settings);
  SetRowSpacing(0);
  SetColumnSpacing(0);

  rail_ = std::make_shared<tirsane::NavigationView>();
  rail_->SetDisplayMode(tirsane::NavigationDisplayMode::Compact);
  for (const auto& module : modules_) {
    auto item = std::make_shared<tirsane::NavigationItem>();
    item->Text = module->Label();
    item->Glyph = module->Glyph();
    rail_->Items().push_back(std::move(item));
  }
  if (settings_) {
    auto item = std::make_shared<tirsane::NavigationItem>();
    item->Text = "Settings";
    item->Glyph = tirsane::IconGlyph::Settings;
    rail_->Items().push_back(std::move(item));
    // Pins the last item, which is the Settings row just added.
    rail_->SetBottomItemCount(1);
  }

  appBar_ = std::make_shared<tirsane::AppBar>();
  appBar_->SetInstallName(installName.value_or("Quarnix"));
  // Nothing to pick until the app bar's wiring names the profile's environment: an empty picker would
  // only be a Tab stop that chooses nothing.
  appBar_->EnvironmentPicker()->SetIsVisible(false);
  statusBar_ = std::make_shared<tirsane::StatusBar>();
  statusBar_->SetCornerRadius(0);
  noticeBar_ = std::make_shared<tirsane::InfoBar>();
  noticeBar_->SetSeverity(tirsane::InfoBarSeverity::Error);
  noticeBar_->SetWrapMessage(true);
  noticeBar_->SetIsOpen(false);
  separator_ = std::make_shared<tirsane::Separator>();
  separator_->SetOrientation(tirsane::Orientation::Vertical);
  separator_->SetThickness(1);
  separator_->SetIsHitTestVisible(false);

  SetColumns({Pixels(rail_->PreferredWidth()), Pixels(1), tirsane::GridLength::Star(1)});
  // The notice row starts at height 0; Layout gives it the bar's measured height while a notice is
  // open.
  SetRows({Pixels(40), Pixels(0), tirsane::GridLength::Star(1), Pixels(34)});
  Add(appBar_, 0, 0, 1, 3);
  Add(noticeBar_, 1, 0, 1, 3);
  Add(rail_, 2, 0);
  Add(separator_, 2, 1);
  Add(pageHost_, 2, 2);
  Add(statusBar_, 3, 0, 1, 3);

  // The handlers capture this, so their subscriptions are kept in subscriptions_. That member is
  // declared last and therefore destroyed first, before the elements the handlers use.
  subscriptions_.push_back(noticeBar_->Closed.SubscribeScoped([this] {
    CheckDrawThread();
    // Remembers the closed text so that ShowNotice can recognise the same notice when it is sent
    // again.
    closedNotice_ = EnvironmentNotice{noticeBar_->Title(), noticeBar_->Message()};
    Layout();
  }));
  subscriptions_.push_back(rail_->SelectionChanged().SubscribeScoped(
      [this](std::int32_t index) { OnRailSelectionChanged(index); }));
  subscriptions_.push_back(
      rail_->DisplayModeChanged().SubscribeScoped([this](tirsane::NavigationDisplayMode) { Layout(); }));
  for (const auto& module : modules_) {
    auto shell = module->Shell();
    if (!shell) continue;
    // Moving inside a module changes the destination named in the footer, though the host rail's
    // own selection stays the same.
    subscriptions_.push_back(shell->Nav()->SelectionChanged().SubscribeScoped([this](std::int32_t) {
      CheckDrawThread();
      UpdateFooter();
    }));
    shell->SetRailExpanded(true);
    shell->Nav()->SetShowModeToggle(false);
  }

  std::string opening = initialKey.value_or(modules_.front()->Key());
  // IndexOf knows modules only, so "settings" is refused as an opening key when it belongs to the
  // settings element. Past this check the Show below cannot return false.
  if (IndexOf(opening) < 0) {
    std::vector<std::string> hosted;
    for (const auto& module : modules_) hosted.push_back(module->Key());
    throw base::ArgumentException(
        "No module '" + opening + "' to open on; hosted: " + base::Join(", ", hosted) + ".", "initialKey");
  }
  // Comes last because it lays out the grid and uses the rail, the page host and both bars.
  Show(opening);
}

HaulvaneHostShell::~HaulvaneHostShell() = default;

bool HaulvaneHostShell::Show(const std::string& key) {
  CheckDrawThread();
  if (settings_ && key == SettingsKey) {
    ShowSettings();
    // With three modules at rows 0 to 2, Settings is row 3. The page is already switched, so a
    // selection event raised here finds settingsShown_ set and ShowSettings returns at once.
    rail_->SetSelectedIndex(static_cast<std::int32_t>(modules_.size()));
    return true;
  }
  std::int32_t index = IndexOf(key);
  if (index < 0) return false;
  ShowModule(modules_[static_cast<std::size_t>(index)]);
  rail_->SetSelectedIndex(index);
  return true;
}

std::int32_t HaulvaneHostShell::IndexOf(const std::string& key) const {
  for (std::size_t i = 0; i < modules_.size(); ++i)
    if (modules_[i]->Key() == key) return static_cast<std::int32_t>(i);
  return -1;
}

// An index outside the rows, such as -1 for no selection, matches neither branch and leaves the
// page as it is.
void HaulvaneHostShell::OnRailSelectionChanged(std::int32_t index) {
  CheckDrawThread();
  auto count = static_cast<std::int32_t>(modules_.size());
  if (index >= 0 && index < count)
    ShowModule(modules_[static_cast<std::size_t>(index)]);
  else if (index == count && settings_)
    ShowSettings();
}

void HaulvaneHostShell::ShowModule(const std::shared_ptr<IHostedModule>& module) {
  // current_ keeps its module while the settings are shown, so the second test is needed: going
  // from module A to Settings and back to A must put A's shell in the page host again.
  if (module == current_ && !settingsShown_) return;
  current_ = module;
  settingsShown_ = false;
  pageHost_->SetContent(module->Shell());
  UpdateFooter();
  Layout();
}

tirsane::UiElement* HaulvaneHostShell::SettingsRow() const {
  if (!settings_ || rail_->Items().empty()) return nullptr;
  return rail_->RowOf(static_cast<std::int32_t>(rail_->Items().size()) - 1);
}

void HaulvaneHostShell::ShowSettings() {
  if (!settings_ || settingsShown_) return;
  // current_ is left alone, so CurrentModule still gives the module behind the settings. The flag
  // is set before UpdateFooter, which reads it.
  settingsShown_ = true;
  pageHost_->SetContent(settings_);
  UpdateFooter();
  Layout();
}

void HaulvaneHostShell::UpdateFooter() {
  // current_ is null until the constructor's Show, and a layout may come earlier.
  if (!current_) return;
  if (settingsShown_) {
    if (footerShowsSettings_) return;
    footerShowsSettings_ = true;
    // Forgetting the module makes the comparison below fail on the way back, so the same module's
    // text is written again over "Settings".
    footerModule_ = nullptr;
    footerDestination_.reset();
    statusBar_->SetText("Settings");
    return;
  }
  footerShowsSettings_ = false;
  auto shell = current_->Shell();
  std::string destination = shell ? shell->SelectedDestination().value_or("") : "";
  // Each Layout calls this method, so unchanged text is not set again.
  if (footerModule_ == current_.get() && footerDestination_ == destination) return;
  footerModule_ = current_.get();
  footerDestination_ = destination;
  // A module labelled "Orders" at destination "Open" reads "Orders · Open"; without a destination
  // it reads "Orders".
  statusBar_->SetText(destination.empty() ? current_->Label() : current_->Label() + " \u00b7 " + destination);
}

void HaulvaneHostShell::Layout() {
  // The column and the notice row must be set before Grid::Layout, which places the children by
  // them. The rail's width changes with its display mode, and the notice's height depends on the
  // window's width because its message wraps.
  Columns()[0] = Pixels(rail_->PreferredWidth());
  UpdateFooter();
  Rows()[1] = Pixels(noticeBar_->IsOpen() ? noticeBar_->MeasuredHeight(Bounds().Width()) : 0);
  Grid::Layout();
}

void HaulvaneHostShell::ShowNotice(const std::optional<EnvironmentNotice>& notice) {
  CheckDrawThread();
  // A notice the user closed stays closed until another one comes.
  if (notice && notice == closedNotice_) return;
  // Any other notice, or none, clears the memory: after A is closed, sending A again shows
  // nothing, but sending none and then A shows A.
  closedNotice_.reset();
  noticeBar_->SetIsOpen(notice.has_value());
  noticeBar_->SetTitle(notice ? notice->Title : "");
  noticeBar_->SetMessage(notice ? notice->Message : "");
  Layout();
}

void HaulvaneHostShell::SetStatusTooltip(const std::string& tooltip) {
  CheckDrawThread();
  statusBar_->SetTooltip(tooltip);
}

}  // namespace host
