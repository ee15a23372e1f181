/*
 * Keeps a module's navigation rail and its current page together in a two-column grid. Rail
 * selections arrive in OnRailSelection, which remembers destinations and turns action rows into
 * events. ShowPage unhosts the old page, wraps the new one under a breadcrumb strip if a trail is
 * found, and hands the result to the subclass through MountPage. Layout settles the rail's mode
 * for the available width before it sizes the columns, and a mode change made elsewhere leads back
 * into Layout through a subscription.
 */
#include "tirsane/shell/ModuleShell.h"

#include "base/Exceptions.h"
#include "tirsane/icons/IconGlyphNames.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/shell/BreadcrumbStrip.h"
#include "tirsane/shell/BreadcrumbTrail.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"

namespace tirsane {

namespace {

// Height of the breadcrumb row above a page while its trail has items.
constexpr float kStripHeight = 34;

IconGlyph ResolveGlyph(const std::string& name) {
  IconGlyph glyph = IconGlyph::None;
  // An unknown name gives a row without an icon instead of an error.
  if (!IconGlyphNames::TryParse(name, glyph)) return IconGlyph::None;
  return glyph;
}

std::shared_ptr<NavigationItem> MakeItem(std::string text, std::string group, const std::string& glyph) {
  auto item = std::make_shared<NavigationItem>();
  item->Text = std::move(text);
  item->Group = std::move(group);
  item->Glyph = ResolveGlyph(glyph);
  return item;
}

}  // namespace

ModuleShell::ModuleShell(std::shared_ptr<NavigationView> rail) : nav_(std::move(rail)) {
  if (!nav_) throw base::ArgumentNullException("rail");
  SetColumns({GridLength{nav_->PreferredWidth(), GridUnitType::Pixel}, GridLength::Star(1)});
  SetColumnSpacing(0);
  // The rail column follows a mode change at once; during the shell's own layout the column is set
  // anyway.
  displayModeSubscription_ = nav_->DisplayModeChanged().SubscribeScoped([this](NavigationDisplayMode) {
    if (!inLayout_) Layout();
  });
  selectionSubscription_ =
      nav_->SelectionChanged().SubscribeScoped([this](std::int32_t i) { OnRailSelection(i); });
}

ModuleShell::~ModuleShell() {
  // The strip is shared and may outlive the shell, so it is told to stop following the trail.
  if (breadcrumbs_) breadcrumbs_->Detach();
}

void ModuleShell::SetRailExpanded(bool value) {
  CheckDrawThread();
  railExpanded_ = value;
  // Asking for an expanded rail in a shell that is too narrow leaves it compact, but Layout keeps
  // the wish. Asking for a compact one clears the wish, so widening the shell later does not undo
  // the choice.
  reexpandWhenRoomy_ = value;
  nav_->SetDisplayMode(value ? NavigationDisplayMode::Expanded : NavigationDisplayMode::Compact);
  Layout();
}

std::optional<float> ModuleShell::RailForcedCompactBelow() const {
  return std::nullopt;
}

bool ModuleShell::RailForcedCompact() const {
  auto below = RailForcedCompactBelow();
  float width = Bounds().Width();
  // A shell that has no width yet does not count as narrow. The comparison is strict: with a limit
  // of 900, a width of 899 is forced and 900 is not.
  return below.has_value() && width > 0 && *below > width;
}

std::optional<std::string> ModuleShell::SelectedDestination() const {
  std::int32_t index = nav_->SelectedIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= nav_->Items().size() || index == actionRowIndex_)
    return std::nullopt;
  return nav_->Items()[static_cast<std::size_t>(index)]->Text;
}

void ModuleShell::SetLeadActions(std::vector<std::string> names) {
  leadNames_ = std::move(names);
}

void ModuleShell::OnRailSelection(std::int32_t index) {
  if (index >= 0 && index < LeadCount()) {
    // The rail has already moved to the clicked row, so the selection is put back before the event
    // is raised. With one lead action and destination 3 selected, a click on row 0 returns to 3,
    // which re-enters this method and stores 3 again.
    nav_->SetSelectedIndex(lastDestination_);
    const std::string& name = leadNames_[static_cast<std::size_t>(index)];
    if (!name.empty()) railAction_.Invoke(name);
    return;
  }
  if (index == actionRowIndex_ && index >= 0) {
    nav_->SetSelectedIndex(lastDestination_);
    actionRowInvoked_.Invoke();
    return;
  }
  // A deselection (-1) leaves the remembered destination as it was.
  if (index >= 0) lastDestination_ = index;
}

bool ModuleShell::SelectDestination(const std::string& text) {
  CheckDrawThread();
  const auto& items = nav_->Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i]->Text == text) {
      nav_->SetSelectedIndex(static_cast<std::int32_t>(i));
      return true;
    }
  }
  return false;
}

void ModuleShell::Unhost() {
  if (!hosted_) return;
  UnmountPage(hosted_);
  // Frees the page from this wrapper so that it can be shown again under another parent.
  // currentPage_ must still be the old page here, which is why ShowPage replaces it only after
  // Unhost.
  if (wrapper_ && currentPage_) wrapper_->RemoveChild(currentPage_.get());
  if (breadcrumbs_) breadcrumbs_->Detach();
  stripSubscription_.Reset();
  wrapper_.reset();
  breadcrumbs_.reset();
  hosted_.reset();
}

std::shared_ptr<UiElement> ModuleShell::WrapForBreadcrumbs(const std::shared_ptr<UiElement>& page) {
  // The search runs once per showing, so a trail attached later is not noticed while the page
  // stays current. A trail that is attached but empty does get a strip, in a row of height 0 that
  // opens when items arrive.
  auto trail = BreadcrumbTrail::Find(page.get());
  if (!trail) return page;
  breadcrumbs_ = std::make_shared<BreadcrumbStrip>(trail);
  wrapper_ = std::make_shared<Grid>();
  wrapper_->SetColumnSpacing(0);
  wrapper_->SetColumns({GridLength::Star(1)});
  float stripHeight = breadcrumbs_->HasTrail() ? kStripHeight : 0;
  wrapper_->SetRows({GridLength{stripHeight, GridUnitType::Pixel}, GridLength::Star(1)});
  wrapper_->Add(breadcrumbs_, 0, 0);
  wrapper_->Add(page, 1, 0);
  stripSubscription_ = breadcrumbs_->HasTrailChanged().SubscribeScoped([this] {
    if (!wrapper_ || !breadcrumbs_) return;
    wrapper_->Rows()[0] = GridLength{breadcrumbs_->HasTrail() ? kStripHeight : 0, GridUnitType::Pixel};
    Layout();
  });
  return wrapper_;
}

void ModuleShell::ShowPage(std::shared_ptr<UiElement> page) {
  CheckDrawThread();
  if (!page) throw base::ArgumentNullException("page");
  if (page == currentPage_) return;
  Unhost();
  currentPage_ = page;
  hosted_ = WrapForBreadcrumbs(page);
  MountPage(hosted_);
  Layout();
  OnPageShown(page);
}

void ModuleShell::OnPageShown(const std::shared_ptr<UiElement>&) {}

void ModuleShell::Layout() {
  // Tells the display-mode handler not to start a nested Layout when the mode is switched below.
  inLayout_ = true;
  if (RailForcedCompactBelow().has_value()) {
    bool forced = RailForcedCompact();
    if (forced && nav_->DisplayMode() == NavigationDisplayMode::Expanded) {
      // With a limit of 900, an expanded rail at width 800 turns compact and the wish is kept; at
      // 1000 the branch below clears the wish and expands it again. A rail that was compact by
      // choice has no wish set and stays compact.
      reexpandWhenRoomy_ = true;
      nav_->SetDisplayMode(NavigationDisplayMode::Compact);
    } else if (!forced && reexpandWhenRoomy_) {
      reexpandWhenRoomy_ = false;
      if (nav_->DisplayMode() == NavigationDisplayMode::Compact)
        nav_->SetDisplayMode(NavigationDisplayMode::Expanded);
    }
  }
  inLayout_ = false;

  // Comes after the mode is settled, so that the column gets the width belonging to the final
  // mode.
  if (Columns().empty())
    Columns().push_back(GridLength{nav_->PreferredWidth(), GridUnitType::Pixel});
  else
    Columns()[0] = GridLength{nav_->PreferredWidth(), GridUnitType::Pixel};
  // The page itself is asked, not the wrapper around it, and it receives the width of the whole
  // shell including the rail. This precedes Grid::Layout so that the page is laid out with the new
  // value.
  if (auto* collapseAware = dynamic_cast<ICollapseAware*>(currentPage_.get()))
    collapseAware->SetCollapseWidth(Bounds().Width());
  Grid::Layout();
}

std::shared_ptr<NavigationView> ModuleShell::RailFromDocument(
    const std::shared_ptr<const ShellDescription>& description, NavigationDisplayMode displayMode,
    bool showModeToggle) {
  if (!description) throw base::ArgumentNullException("description");
  auto rail = std::make_shared<NavigationView>();
  rail->SetShowModeToggle(showModeToggle);
  rail->SetDisplayMode(displayMode);
  // The order fixes the rail indices: one lead action, four sections and two bottom entries become
  // row 0, rows 1 to 4 and rows 5 to 6. LeadCount comes from SetLeadActions, not from this rail,
  // so the names given there must match these rows in number and order.
  for (const auto& action : description->Lead)
    rail->Items().push_back(MakeItem(action.Label, "", action.Glyph));
  for (const auto& entry : description->Sections)
    rail->Items().push_back(MakeItem(entry.Text, entry.Group, entry.Glyph));
  for (const auto& entry : description->Bottom)
    rail->Items().push_back(MakeItem(entry.Text, entry.Group, entry.Glyph));
  rail->SetBottomItemCount(static_cast<std::int32_t>(description->Bottom.size()));
  return rail;
}

}  // namespace tirsane
