/*
 * Assembles a list page from the "entity-main-view" pattern and drives its header. Build places
 * the caller's list in a slot, passes the filter and foot in as mounts, then measures and wires
 * the components that the pattern frame owns. From then on the Show operations push texts and
 * commands into component inputs, and clicks come back through the frame's events. Rows that hold
 * wrapped text do not size themselves, so FitRows has to run after such text changes. When a
 * component is absent or has no content, the operations that need it do nothing.
 */
#include "markup/frames/MainViewFrame.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "markup/components/ComponentInstance.h"
#include "markup/frames/BladeSummary.h"
#include "markup/frames/MainView.h"
#include "markup/frames/ToolkitValue.h"
#include "markup/patterns/PatternLibrary.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/data/ListView.h"
#include "tirsane/icons/IconGlyphNames.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/layout/SplitPane.h"

namespace markup {

using tirsane::GridLength;
using tirsane::GridUnitType;

HostValue MainViewFrame::MainViewHost::Resolve(std::string_view placeholder) const {
  // Matched by prefix, so whatever follows the second dot makes no difference.
  if (placeholder.starts_with("{entity.commands.")) return std::vector<HostCommand>{};
  return {};
}

// Holds both elements and returns the same instance on every request for its name, ignoring the
// inputs and the raise callback. A name it does not know gives null.
class MainViewFrame::MainViewMounts final : public IMountProvider {
 public:
  MainViewMounts(std::shared_ptr<tirsane::UiElement> filter, std::shared_ptr<tirsane::UiElement> foot)
      : filter_(std::move(filter)), foot_(std::move(foot)) {}

  std::shared_ptr<tirsane::UiElement> Mount(std::string_view name, const Inputs&, const Raise&) override {
    if (name == "view.filters") return filter_;
    if (name == "view.foot") return foot_;
    return nullptr;
  }

 private:
  std::shared_ptr<tirsane::UiElement> filter_;
  std::shared_ptr<tirsane::UiElement> foot_;
};

namespace {

// Height of one subhead line. ShowSubhead opens the row with it and FitRows multiplies it by the
// line count, so both depend on this one value.
constexpr float SubheadLine = BladeSummary::LineHeight;

// Null stands for three cases at once: no instance, an instance without content, and content whose
// root is not a grid. Callers need only one test.
std::shared_ptr<tirsane::Grid> GridRoot(const ComponentInstance* instance) {
  if (instance == nullptr || !instance->Content()) return nullptr;
  return std::dynamic_pointer_cast<tirsane::Grid>(instance->Content());
}

// Strips whitespace from both ends and keeps it inside: " New  order " gives "New  order". Empty
// or all-blank text gives an empty string.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n\f\v");
  return std::string(text.substr(first, last - first + 1));
}

// The result points into the caller's vector, so it is valid only while that vector stays
// unchanged. The variant is compared case-sensitively; no match gives null.
const MainViewHeaderAction* FirstPrimary(const std::vector<MainViewHeaderAction>& actions) {
  auto found = std::find_if(actions.begin(), actions.end(),
                            [](const MainViewHeaderAction& action) { return action.Variant == "Primary"; });
  return found == actions.end() ? nullptr : &*found;
}

}  // namespace

std::shared_ptr<MainViewFrame> MainViewFrame::Build(std::shared_ptr<tirsane::UiElement> list,
                                                    std::shared_ptr<tirsane::UiElement> foot,
                                                    std::shared_ptr<tirsane::UiElement> filter,
                                                    std::shared_ptr<ControlRegistry> registry) {
  // All three elements are checked before anything is built, so a missing one leaves nothing half
  // assembled.
  if (!list) throw base::ArgumentNullException("list");
  if (!foot) throw base::ArgumentNullException("foot");
  if (!filter) throw base::ArgumentNullException("filter");
  // The filter and foot are moved away here; only the list can still be used below this line.
  auto mounts = std::make_shared<MainViewMounts>(std::move(filter), std::move(foot));
  auto pattern = std::make_shared<const PatternDocument>(PatternLibrary::LoadPattern("entity-main-view"));

  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<MainViewFrame> view(new MainViewFrame());
  view->frame_ =
      PatternFrameV2::Build(pattern, std::move(registry), std::make_shared<MainViewHost>(), mounts);
  const auto& slots = view->frame_->Slots();
  if (auto slot = slots.find("list"); slot != slots.end()) slot->second->SetContent(std::move(list));

  view->frame_->RuleBelow("header");
  view->frame_->RuleBelow("filter");
  // split_ stays null when the pattern gives no splitter between these two, so users of Split()
  // have to test it.
  if (auto split = view->frame_->Split("list", "blade")) {
    split->SetSplitterThickness(5);
    // Also the width a double-click on the splitter goes back to.
    split->SetSecondSize(BladeWidth);
    split->SetSecondMinSize(BladeMinWidth);
    split->SetSecondMaxSize(BladeMaxWidth);
    view->split_ = std::move(split);
  }
  // Measuring creates the summary, so it exists before the frame reaches a caller; ShowBlade
  // writes to it and ShowBladeFigure takes its row as an anchor.
  view->ApplyMeasures();
  view->Wire();
  return view;
}

// Null both for a missing component and for one without content, so callers can go straight to its
// named controls. The component stays owned by the pattern frame; do not keep the pointer beyond
// it.
ComponentInstance* MainViewFrame::Header() const {
  const auto& components = frame_->Components();
  auto found = components.find("header");
  return found == components.end() || !found->second->Content() ? nullptr : found->second.get();
}

ComponentInstance* MainViewFrame::Blade() const {
  const auto& components = frame_->Components();
  auto found = components.find("blade");
  return found == components.end() || !found->second->Content() ? nullptr : found->second.get();
}

std::shared_ptr<tirsane::Grid> MainViewFrame::HeaderGrid() const {
  return GridRoot(Header());
}

// Meant to run once, from Build: a second run would add another summary to the blade grid.
void MainViewFrame::ApplyMeasures() {
  // Only a header of exactly two rows gets these fixed heights. They are pixel tracks because
  // FitRows adds up pixel rows alone to find the height of the band.
  if (auto header = HeaderGrid(); header && header->Rows().size() == 2)
    header->SetRows({GridLength{22, GridUnitType::Pixel}, GridLength{18, GridUnitType::Pixel}});

  ComponentInstance* blade = Blade();
  if (blade == nullptr) return;
  auto grid = GridRoot(blade);
  if (grid) grid->SetPadding(16);
  const FormInstance& form = blade->Component();
  // Stays hidden until ShowLinks brings at least one link.
  form.Find<tirsane::ListView>("linksList")->SetIsVisible(false);
  auto ident = form.Find<tirsane::Label>("identLabel");
  ident->SetFontSize(15);
  ident->SetFixedPitch(true);
  ident->SetAutoSize(false);
  auto meta = form.Find<tirsane::Label>("metaLabel");
  meta->SetFontSize(12);
  meta->SetAutoSize(false);
  meta->SetIsVisible(false);
  if (!grid) return;
  // The summary draws the meta text from now on, wrapped to two lines.
  summary_ = std::make_shared<BladeSummary>(grid.get());
  // The summary takes over the row of the meta label hidden above, so the text keeps its place in
  // the blade.
  summary_->SetGridRow(meta->GridRow());
  summary_->SetGridColumn(0);
  // A grid that declares no columns counts as one column, so the span never falls to 0.
  summary_->SetGridColumnSpan(std::max<std::int32_t>(1, static_cast<std::int32_t>(grid->Columns().size())));
  summary_->SetFontSize(12);
  grid->AddChild(summary_);
}

// The handlers capture `this`, and their subscriptions are kept in the frame itself. Blade actions
// go through Invoke, which also records the last action; header commands are passed on without
// being recorded.
void MainViewFrame::Wire() {
  if (ComponentInstance* blade = Blade()) {
    auto bar = blade->Component().Find<tirsane::CommandBar>("actionBar");
    subscriptions_.push_back(
        bar->ItemInvoked.SubscribeScoped([this](const std::string& key) { Invoke(key); }));
  }
  if (ComponentInstance* header = Header()) {
    auto button = header->Component().Find<tirsane::Button>("primaryButton");
    subscriptions_.push_back(button->Clicked.SubscribeScoped([this] { PrimaryInvoked.Invoke(); }));
    auto bar = header->Component().Find<tirsane::CommandBar>("commandBar");
    subscriptions_.push_back(
        bar->ItemInvoked.SubscribeScoped([this](const std::string& key) { CommandInvoked.Invoke(key); }));
  }
}

// Looked up on each call rather than stored; null when there is no usable header.
std::shared_ptr<tirsane::Button> MainViewFrame::PrimaryButton() const {
  ComponentInstance* header = Header();
  return header == nullptr ? nullptr : header->Component().Find<tirsane::Button>("primaryButton");
}

std::shared_ptr<tirsane::CommandBar> MainViewFrame::HeaderCommands() const {
  ComponentInstance* header = Header();
  return header == nullptr ? nullptr : header->Component().Find<tirsane::CommandBar>("commandBar");
}

void MainViewFrame::ShowHeader(std::string_view title, std::string_view counts) {
  ComponentInstance* header = Header();
  if (header == nullptr) return;
  header->TrySetInputFromText("title", title);
  header->TrySetInputFromText("counts", counts);
}

void MainViewFrame::ShowHeader(std::string_view title, std::string_view counts,
                               std::string_view primaryAction) {
  // The caption has to be set before the hidden state is applied again. In the other order the
  // component would bring back a button that HidePrimary had hidden.
  ShowHeader(title, counts);
  if (ComponentInstance* header = Header()) header->TrySetInputFromText("primaryAction", primaryAction);
  KeepPrimaryHidden();
}

// This only ever hides. With the flag clear it leaves the button as it is, and making the button
// visible again is left to ShowAll.
void MainViewFrame::KeepPrimaryHidden() {
  if (!primaryHidden_) return;
  if (auto button = PrimaryButton()) button->SetIsVisible(false);
}

void MainViewFrame::HidePrimary() {
  primaryHidden_ = true;
  KeepPrimaryHidden();
}

void MainViewFrame::ShowHeaderActions(const std::vector<MainViewHeaderAction>* actions, bool withPrimary) {
  if (actions == nullptr) throw base::ArgumentNullException("actions");
  ShowAll(actions, withPrimary ? FirstPrimary(*actions) : nullptr);
}

void MainViewFrame::ShowHeaderActions(const std::vector<MainViewHeaderAction>* actions, bool canCreate,
                                      const std::optional<std::string>& newLabel) {
  if (actions == nullptr) throw base::ArgumentNullException("actions");
  const MainViewHeaderAction* primary = FirstPrimary(*actions);
  // The create button goes only when all of this holds. With canCreate false and newLabel "New
  // order", a primary labelled " New order " is dropped, while a primary labelled "Import" stays.
  // The comparison ignores blanks at the ends but not case, and an absent or empty newLabel drops
  // nothing.
  if (primary != nullptr && !canCreate && newLabel && !newLabel->empty() &&
      Trimmed(primary->Label) == Trimmed(*newLabel))
    primary = nullptr;
  ShowAll(actions, primary);
}

void MainViewFrame::ShowAll(const std::vector<MainViewHeaderAction>* actions,
                            const MainViewHeaderAction* primary) {
  if (actions == nullptr) throw base::ArgumentNullException("actions");
  // Set before the header is looked up and in both directions, so this call replaces whatever
  // HidePrimary left behind.
  primaryHidden_ = primary == nullptr;
  ComponentInstance* header = Header();
  if (header == nullptr) return;
  if (auto button = PrimaryButton()) {
    // Caption first, visibility last: the component shows the button for any caption, so the
    // explicit visibility must have the final word. Without a primary, the old caption and icon
    // are cleared as well.
    header->TrySetInputFromText("primaryAction",
                                primary ? std::string_view(primary->Label) : std::string_view());
    button->SetGlyph(primary ? GlyphOf(primary->Glyph) : tirsane::IconGlyph::None);
    button->SetIsVisible(primary != nullptr);
  }
  std::vector<HostCommand> commands;
  for (const MainViewHeaderAction& action : *actions) {
    // A primary withheld from the button is not offered as a command either.
    if (action.Variant == "Primary") continue;
    const tirsane::IconGlyph glyph = GlyphOf(action.Glyph);
    std::optional<std::string> glyphName;
    // The name is taken back from the parsed icon, so an unknown name is left out instead of being
    // passed on to the component.
    if (glyph != tirsane::IconGlyph::None) glyphName = std::string(tirsane::IconGlyphNames::NameOf(glyph));
    // The slug becomes the command's name, so labels that differ only in case or in the number of
    // spaces between words share one name. Commands set this way are enabled.
    commands.push_back({MainView::Slug(action.Label), action.Label, glyphName, true});
  }
  // If the conversion gives no value, the bar keeps the commands it had.
  if (auto value = ToolkitValue::For("CommandBar", commands)) header->TrySetInputValue("commandBar", *value);
}

void MainViewFrame::ShowCommands(const std::vector<Command>* commands) {
  if (commands == nullptr) throw base::ArgumentNullException("commands");
  ComponentInstance* header = Header();
  if (header == nullptr) return;
  std::vector<HostCommand> items;
  // Names are used as given, whereas ShowAll derives them from the label, and no icon is set.
  for (const auto& [name, label, enabled] : *commands) items.push_back({name, label, std::nullopt, enabled});
  if (auto value = ToolkitValue::For("CommandBar", items)) header->TrySetInputValue("commandBar", *value);
}

void MainViewFrame::ShowSubhead(const std::optional<std::string>& text) {
  auto grid = HeaderGrid();
  // The line goes in between the first and second rows, so a header with fewer than two rows is
  // left alone.
  if (!grid || grid->Rows().size() < 2) return;
  auto& rows = grid->Rows();
  if (!text || text->empty()) {
    if (subhead_) {
      // Read before the child is removed, because the track to erase and the children to shift are
      // both found from it.
      const std::int32_t removed = subhead_->GridRow();
      grid->RemoveChild(subhead_.get());
      if (removed >= 0 && removed < static_cast<std::int32_t>(rows.size()))
        rows.erase(rows.begin() + removed);
      // Undoes the shift made on insertion. With row 1 removed, a child in row 2 returns to row 1,
      // and a child in row 0 with span 3 goes back to span 2. A child that occupies row 0 alone is
      // left as it is.
      for (const auto& child : grid->Children()) {
        if (child->GridRow() > removed)
          child->SetGridRow(child->GridRow() - 1);
        else if (child->GridRow() + std::max(1, child->GridRowSpan()) > removed + 1)
          child->SetGridRowSpan(child->GridRowSpan() - 1);
      }
      subhead_.reset();
    }
  } else if (!subhead_) {
    rows.insert(rows.begin() + 1, GridLength{SubheadLine, GridUnitType::Pixel});
    // Children below the first row move down by one. A child that starts in row 0 and reaches
    // further grows instead, from span 2 to span 3, so it still ends at the same content. A span
    // of 0 is read as 1 and is left alone.
    for (const auto& child : grid->Children()) {
      if (child->GridRow() > 0)
        child->SetGridRow(child->GridRow() + 1);
      else if (child->GridRow() == 0 && std::max(1, child->GridRowSpan()) > 1)
        child->SetGridRowSpan(child->GridRowSpan() + 1);
    }
    // Created and added after the loop, otherwise the new line would itself be moved down.
    subhead_ = std::make_shared<BladeSummary>(grid.get());
    subhead_->SetGridRow(1);
    subhead_->SetGridColumn(0);
    subhead_->SetFontSize(12.5f);
    subhead_->SetIsHitTestVisible(false);
    grid->AddChild(subhead_);
  }
  if (subhead_) subhead_->SetText(text.value_or(std::string()));
  // Runs after a removal too, so the header band can shrink back.
  FitRows();
}

// The order matters: the subhead row is set first because the height of the header band is summed
// from the header's rows. The action bar row in the blade is independent of both. `|=` does not
// short-circuit, so a change in one row does not keep the others from being fitted.
bool MainViewFrame::FitRows() {
  bool changed = false;
  const auto& placed = frame_->Placed();
  auto headerGrid = HeaderGrid();
  auto band = placed.find("header");
  const auto& rootRows = frame_->Root()->Rows();
  // The band's row index is checked here because SetRow throws for a row outside the grid.
  if (headerGrid && band != placed.end() && band->second && band->second->GridRow() >= 0 &&
      band->second->GridRow() < static_cast<std::int32_t>(rootRows.size())) {
    const auto& rows = headerGrid->Rows();
    if (subhead_ && subhead_->GridRow() >= 0 &&
        subhead_->GridRow() < static_cast<std::int32_t>(rows.size())) {
      // Text without any lines still counts as one, so the row cannot collapse to nothing.
      const float lines = std::max<float>(1, static_cast<float>(subhead_->Lines().size()));
      changed |= SetRow(*headerGrid, subhead_->GridRow(), lines * SubheadLine);
    }
    // Padding at top and bottom plus one gap between neighbouring rows. For rows of 22 and 18 with
    // a padding of 12 and a spacing of 4 this comes to 24 + 4 + 40 = 68, which HeaderMinHeight
    // raises to 74; with a padding of 16 it is 76 and stays.
    float height = headerGrid->Padding() * 2 + static_cast<float>(rows.size() - 1) * headerGrid->RowSpacing();
    for (const GridLength& row : rows)
      if (row.Type == GridUnitType::Pixel) height += row.Value;
    changed |= SetRow(*frame_->Root(), band->second->GridRow(), std::max(HeaderMinHeight, height));
  }
  if (ComponentInstance* blade = Blade()) {
    auto bar = blade->Component().Find<tirsane::CommandBar>("actionBar");
    auto grid = GridRoot(blade);
    // A bar that does not wrap keeps the row height it already has.
    if (bar->Wrap() && grid && bar->GridRow() >= 0 &&
        bar->GridRow() < static_cast<std::int32_t>(grid->Rows().size()))
      changed |= SetRow(*grid, bar->GridRow(), tirsane::CommandBar::WrappedRowHeight(bar->RowCount()));
  }
  return changed;
}

tirsane::IconGlyph MainViewFrame::GlyphOf(const std::optional<std::string>& name) {
  tirsane::IconGlyph glyph = tirsane::IconGlyph::None;
  // A failed parse returns None outright, whatever it may have left in `glyph`.
  if (!name || name->empty() || !tirsane::IconGlyphNames::TryParse(*name, glyph))
    return tirsane::IconGlyph::None;
  return glyph;
}

bool MainViewFrame::SetRow(tirsane::Grid& grid, std::int32_t row, float height) {
  const GridLength track{height, GridUnitType::Pixel};
  GridLength& current = grid.Rows().at(static_cast<std::size_t>(row));
  // An unchanged row must report false: FitRows passes the answer on as a request for another
  // layout, and a constant true would keep asking for one.
  if (current == track) return false;
  current = track;
  return true;
}

}  // namespace markup
