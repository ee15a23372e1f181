/*
 * Builds a record editor from the "entity-main-form" pattern and keeps its header, tabs, body and
 * footer in step with the editing state. Control clicks leave as events, and the owner answers
 * through the Show methods, which write component inputs by region name. An edit in a tracked
 * control runs through Edited to ShowDirty, which updates the status text and then the Save state.
 * Back and Cancel both pass through Leave, which asks before a dirty form is given up. Regions or
 * controls that the pattern does not supply are mostly skipped, so a lookup result must be tested
 * before use.
 */
#include "markup/frames/RecordFormFrame.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "markup/components/ComponentInstance.h"
#include "markup/contracts/RecordFormGrid.h"
#include "markup/documents/MarkupException.h"
#include "markup/frames/ToolkitValue.h"
#include "markup/patterns/PatternLibrary.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/MessageBox.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/shell/BreadcrumbTrail.h"

namespace markup {

std::shared_ptr<tirsane::UiElement> RecordFormFrame::RecordMounts::Mount(std::string_view name, const Inputs&,
                                                                         const Raise&) {
  if (name == "form.tabs") return tabs_;
  return nullptr;
}

HostValue RecordFormFrame::RecordHost::Resolve(std::string_view placeholder) const {
  if (placeholder.starts_with("{entity.commands.")) return std::vector<HostCommand>{};
  return {};
}

namespace {

// Empty text counts as blank too, since the search then finds nothing either.
bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

// Removes the element from whichever element of the tree holds it.
bool RemoveFromTree(tirsane::UiElement& root, const tirsane::UiElement* element) {
  // Direct children are tried before descending. The search returns as soon as one removal
  // succeeds, so no loop goes on over a child list that has just changed.
  if (root.RemoveChild(element)) return true;
  for (const auto& child : root.Children())
    if (child && RemoveFromTree(*child, element)) return true;
  return false;
}

}  // namespace

std::shared_ptr<RecordFormFrame> RecordFormFrame::Build(std::shared_ptr<tirsane::UiElement> body,
                                                        std::shared_ptr<ControlRegistry> registry) {
  if (!body) throw base::ArgumentNullException("body");
  auto tabs = std::make_shared<tirsane::TabControl>();
  tabs->SetHeaderHeight(TabHeaderHeight);
  auto pattern = std::make_shared<const PatternDocument>(PatternLibrary::LoadPattern("entity-main-form"));

  // The constructor is private, which rules out make_shared; the shared_ptr is still needed from
  // the start because Leave calls weak_from_this.
  std::shared_ptr<RecordFormFrame> frame(new RecordFormFrame());
  // The tab control given to the mounts is the same one kept in tabs_, so later calls on tabs_ act
  // on the mounted strip.
  frame->frame_ = PatternFrameV2::Build(pattern, std::move(registry), std::make_shared<RecordHost>(),
                                        std::make_shared<RecordMounts>(tabs));
  frame->tabs_ = std::move(tabs);
  frame->trail_ = std::make_shared<tirsane::BreadcrumbTrail>();
  frame->body_ = std::move(body);
  // Wire reads frame_, tabs_ and trail_, so all three must be set by now.
  frame->Wire();
  const auto& slots = frame->frame_->Slots();
  if (auto slot = slots.find("body"); slot != slots.end()) slot->second->SetContent(frame->body_);
  frame->SpanBody();
  // Writes the clean state into the header and footer at once, so Save starts out matching
  // SaveEnabled.
  frame->ShowDirty(false, std::nullopt);
  return frame;
}

// A component without content is treated like a missing region. The pointer is borrowed from
// frame_ and must not be kept beyond it.
ComponentInstance* RecordFormFrame::Component(const char* region) const {
  const auto& components = frame_->Components();
  auto found = components.find(region);
  return found == components.end() || !found->second->Content() ? nullptr : found->second.get();
}

// Null covers three cases: no such region, no element of that name, or an element that is not a T.
template <class T>
std::shared_ptr<T> RecordFormFrame::Named(const char* region, std::string_view name) const {
  ComponentInstance* instance = Component(region);
  if (instance == nullptr) return nullptr;
  const auto* found = instance->Component().Named().Find(name);
  return found == nullptr ? nullptr : std::dynamic_pointer_cast<T>(*found);
}

// The handlers capture a bare this, so their subscriptions are stored in the frame itself. Call
// this once: a second call would add a second set of handlers and raise each event twice.
void RecordFormFrame::Wire() {
  subscriptions_.push_back(tabs_->SelectionChanged.SubscribeScoped([this](int index) {
    if (index >= 0 && index < tabs_->TabCount()) TabChanged.Invoke(tabs_->HeaderText(index));
  }));
  if (auto back = Named<tirsane::Button>("header", "backButton"))
    subscriptions_.push_back(back->Clicked.SubscribeScoped([this] { RequestBack(); }));
  if (auto bar = Named<tirsane::CommandBar>("header", "commandBar"))
    subscriptions_.push_back(
        bar->ItemInvoked.SubscribeScoped([this](const std::string& key) { CommandInvoked.Invoke(key); }));
  // The index is ignored: a click on any crumb is a back request and meets the same question about
  // unsaved changes.
  subscriptions_.push_back(trail_->ItemClicked().SubscribeScoped([this](std::int32_t) { RequestBack(); }));
  if (auto save = Named<tirsane::Button>("footer", "saveButton"))
    subscriptions_.push_back(save->Clicked.SubscribeScoped([this] {
      // Set before the event goes out, because a listener may write the record and call MarkSaved
      // before Invoke returns; set afterwards, the flag would miss that save and no note would
      // appear.
      savePending_ = true;
      SaveRequested.Invoke();
    }));
  // On a dirty form CancelRequested follows only after "Discard", and after the Discarded event.
  if (auto cancel = Named<tirsane::Button>("footer", "cancelButton"))
    subscriptions_.push_back(
        cancel->Clicked.SubscribeScoped([this] { Leave([this] { CancelRequested.Invoke(); }); }));
  if (auto bar = Named<tirsane::CommandBar>("footer", "commandBar"))
    subscriptions_.push_back(bar->ItemInvoked.SubscribeScoped(
        [this](const std::string& key) { FooterCommandInvoked.Invoke(key); }));
}

void RecordFormFrame::ShowTabs(const std::vector<std::string>& labels) {
  // Checked before the strip is cleared, so a rejected list leaves the present tabs as they were.
  const bool blank = labels.empty() || std::any_of(labels.begin(), labels.end(),
                                                   [](const std::string& label) { return IsBlank(label); });
  if (blank)
    throw base::ArgumentException(
        "A record's tabs each need a label; a blank tab reads as a rule, not a control.", "labels");
  tabs_->Tabs().clear();
  // Tab items carry no content of their own; the owner reacts to TabChanged and supplies the body
  // through ShowBody.
  for (const std::string& label : labels)
    tabs_->Tabs().push_back(std::make_shared<tirsane::TabItem>(label, nullptr));
  tabs_->SetSelectedIndex(0);
}

std::vector<std::string> RecordFormFrame::TabLabels() const {
  std::vector<std::string> labels;
  for (int i = 0; i < tabs_->TabCount(); ++i) labels.push_back(tabs_->HeaderText(i));
  return labels;
}

std::shared_ptr<tirsane::ScrollView> RecordFormFrame::BodyScroll() const {
  const auto& placed = frame_->Placed();
  auto found = placed.find("body");
  return found == placed.end() ? nullptr : std::dynamic_pointer_cast<tirsane::ScrollView>(found->second);
}

// Puts a new body in place, flows it into the current number of columns and tracks its inputs. A
// body that is not a Grid is shown and tracked but not flowed.
void RecordFormFrame::ShowBody(std::shared_ptr<tirsane::UiElement> body) {
  if (!body) throw base::ArgumentNullException("body");
  body_ = std::move(body);
  const auto& slots = frame_->Slots();
  if (auto slot = slots.find("body"); slot != slots.end()) slot->second->SetContent(body_);
  // Without this the new body would open at the offset the previous one was scrolled to.
  if (auto scroll = BodyScroll()) scroll->SetScrollOffset(0);
  if (auto* grid = dynamic_cast<tirsane::Grid*>(body_.get())) Flow(*grid, columns_);
  // Showing an earlier body again adds no second subscription, because TrackEdits skips the
  // elements it already knows.
  TrackEdits(body_);
}

void RecordFormFrame::ShowHeader(std::string_view title, std::string_view subtitle,
                                 const std::optional<std::string>& state) {
  if (listCrumb_) {
    trail_->Show({*listCrumb_, std::string(title)});
    // Must precede ShowSavedNote, which builds its text from this title.
    noteTitle_ = std::string(title);
    ShowSavedNote();
    if (auto back = Named<tirsane::Button>("header", "backButton")) {
      back->SetIsVisible(false);
      // Hiding alone would leave the button in the tree. When ShowHeader runs again there may be
      // nothing left to remove, and the false result is ignored.
      if (ComponentInstance* header = Component("header")) RemoveFromTree(*header->Content(), back.get());
    }
  }
  if (ComponentInstance* header = Component("header")) {
    header->TrySetInputFromText("title", title);
    header->TrySetInputFromText("subtitle", subtitle);
    // A missing state is written as empty text, so the state of the record shown before does not
    // linger.
    header->TrySetInputFromText("state", state.value_or(std::string()));
  }
  if (auto badge = Named<tirsane::UiElement>("header", "stateBadge"))
    badge->SetIsVisible(state && !state->empty());
}

void RecordFormFrame::SetListCrumb(std::optional<std::string> crumb) {
  listCrumb_ = std::move(crumb);
  // This only attaches the trail; the crumb itself is put on it by the next ShowHeader, together
  // with the title.
  if (listCrumb_ && !listCrumb_->empty()) tirsane::BreadcrumbTrail::Attach(frame_->Root(), trail_);
}

void RecordFormFrame::ShowCrumbs(const std::vector<std::string>* crumbs) {
  if (crumbs == nullptr) throw base::ArgumentNullException("crumbs");
  trail_->Show(*crumbs);
  // A header that shows crumbs is where they go; the shell's band above the page is for a frame whose
  // header has no place for them, so the page's crumbs are drawn once.
  ComponentInstance* header = Component("header");
  // Stays empty when there is no header or when ToolkitValue yields nothing for these crumbs; both
  // cases fall back to the band above the page.
  std::optional<tirsane::DynamicValue> value;
  if (header != nullptr) {
    std::vector<HostCrumb> items;
    for (const std::string& crumb : *crumbs) items.push_back({crumb, std::nullopt});
    value = ToolkitValue::For("Breadcrumb", items);
  }
  if (!value) {
    tirsane::BreadcrumbTrail::Attach(frame_->Root(), trail_);
    return;
  }
  // The header cannot be null here, since a value is only produced when one was found.
  auto written = header->TrySetInputValue("crumbs", *value);
  if (!written.Written) throw MarkupException("header: " + written.Error);
}

// A null list is an error, but a region the pattern lacks is passed over quietly. An empty list is
// valid and goes through as a command bar value without items.
void RecordFormFrame::SetCommands(std::string_view region, const std::vector<Command>* commands) {
  if (commands == nullptr) throw base::ArgumentNullException("commands");
  const std::string name(region);
  ComponentInstance* instance = Component(name.c_str());
  if (instance == nullptr) return;
  std::vector<HostCommand> items;
  for (const auto& [key, label, enabled] : *commands) items.push_back({key, label, std::nullopt, enabled});
  auto value = ToolkitValue::For("CommandBar", items);
  if (!value) return;
  auto written = instance->TrySetInputValue("commandBar", *value);
  // The region name leads the message, as in "footer: ...", to tell which bar refused the value.
  if (!written.Written) throw MarkupException(name + ": " + written.Error);
}

void RecordFormFrame::ShowFooter(std::string_view hint, bool canSave) {
  if (ComponentInstance* footer = Component("footer")) footer->TrySetInputFromText("hint", hint);
  // Kept even without a footer, because SaveEnabled combines it with the dirty flag each time that
  // flag changes.
  footerAllowsSave_ = canSave;
  ApplySave();
}

void RecordFormFrame::ApplySave() {
  // With RequiresChanges set and the footer allowing Save, a clean form writes "false"; the first
  // edit makes it "true".
  if (ComponentInstance* footer = Component("footer"))
    footer->TrySetInputFromText("canSave", SaveEnabled() ? "true" : "false");
}

// After a first save of a record titled "Lamp" this gives "Created Lamp"; with no note pending it
// gives empty text.
std::string RecordFormFrame::SavedNote() const {
  return savedNote_ ? *savedNote_ + " " + noteTitle_ : std::string();
}

std::string RecordFormFrame::DiscardMessage() const {
  return "This form holds unsaved changes. Nothing has been written, so discarding leaves the " + noun_ +
         " exactly as it was.";
}

void RecordFormFrame::ShowDirty(bool dirty, const std::optional<std::string>& text) {
  dirty_ = dirty;
  if (dirty) {
    // The first edit after a save withdraws the "Saved" note. On a form that was clean dirtyText_
    // is still empty at this point, so ShowSavedNote blanks the trail before the new text is set.
    if (savedNote_) {
      savedNote_.reset();
      ShowSavedNote();
    }
    dirtyText_ = text.value_or("unsaved changes");
  } else {
    dirtyText_.clear();
  }
  if (ComponentInstance* header = Component("header")) {
    // With a list crumb the status belongs on the trail, so the header's own label is emptied and
    // the text is not shown twice.
    if (listCrumb_) {
      header->TrySetInputFromText("dirty", "");
      ShowSavedNote();
    } else {
      header->TrySetInputFromText("dirty", dirtyText_);
    }
  }
  // Comes after dirty_ is updated, since SaveEnabled may depend on it.
  ApplySave();
}

void RecordFormFrame::ShowSavedNote() {
  // Unsaved changes take precedence over the note of an earlier save.
  if (dirty_ && !dirtyText_.empty())
    trail_->ShowNote(dirtyText_, true);
  else
    trail_->ShowNote(SavedNote(), false);
}

void RecordFormFrame::MarkSaved() {
  // The form must be clean first, or ShowSavedNote would pick the dirty text over the new note.
  ShowDirty(false, std::nullopt);
  if (!savePending_) return;
  savePending_ = false;
  // isNew_ is read before it is cleared: the first save of a new record says "Created", the next
  // one "Saved".
  savedNote_ = isNew_ ? "Created" : "Saved";
  isNew_ = false;
  ShowSavedNote();
}

void RecordFormFrame::LoadRecord(const std::function<void()>& fill) {
  if (!fill) throw base::ArgumentNullException("fill");
  // Filling tracked controls can raise their change events and mark the form dirty, so MarkSaved
  // has to come afterwards. If fill throws, MarkSaved is not reached.
  fill();
  MarkSaved();
}

void RecordFormFrame::ReadOnly() {
  if (auto save = Named<tirsane::UiElement>("footer", "saveButton")) save->SetIsVisible(false);
  if (auto cancel = Named<tirsane::UiElement>("footer", "cancelButton")) cancel->SetIsVisible(false);
  if (auto dirty = Named<tirsane::UiElement>("header", "dirtyLabel")) dirty->SetIsVisible(false);
}

void RecordFormFrame::RequestBack() {
  Leave([this] { BackRequested.Invoke(); });
}

// On a dirty form this returns before the user has answered, so work that depends on leaving
// belongs in then, not after the call. An empty then is allowed.
void RecordFormFrame::Leave(std::function<void()> then) {
  if (!dirty_) {
    if (then) then();
    return;
  }
  tirsane::UiScene* scene = frame_->Root()->Scene();
  // A frame outside a scene has nowhere to ask: it stays dirty and then is not run.
  if (scene == nullptr) return;
  // The question may outlast the frame. A weak pointer neither keeps the frame alive nor lets the
  // answer reach one that is gone.
  std::weak_ptr<RecordFormFrame> weak = weak_from_this();
  tirsane::MessageBox::Show(*scene, "Discard changes?", DiscardMessage(),
                            [weak, then = std::move(then)](int answer) {
                              auto frame = weak.lock();
                              // Answers are positions in the button list below: 1 is "Discard",
                              // and anything else keeps the edits.
                              if (!frame || answer != 1) return;
                              // Cleaned before the event and then run, so a listener that calls
                              // Leave again is not asked a second time.
                              frame->ShowDirty(false, std::nullopt);
                              frame->Discarded.Invoke();
                              if (then) then();
                            },
                            {"Keep editing", "Discard"});
}

void RecordFormFrame::Edited() {
  // Later edits change nothing, which keeps any text a caller has passed to ShowDirty.
  if (!dirty_) ShowDirty(true, std::nullopt);
}

// The answer is the total over all calls: 5 inputs in one body and 3 in the next give 5, then 8.
std::int32_t RecordFormFrame::TrackEdits(const std::shared_ptr<tirsane::UiElement>& root) {
  if (root) {
    for (const auto& element : Walk(root)) {
      if (trackedSet_.contains(element.get())) continue;
      if (!Subscribe(
              *element, [this] { Edited(); }, trackedSubscriptions_))
        continue;
      // tracked_ also holds the element itself, so its address in the set cannot be reused by a
      // new control that would then be skipped.
      trackedSet_.insert(element.get());
      tracked_.push_back(element);
    }
  }
  return static_cast<std::int32_t>(tracked_.size());
}

void RecordFormFrame::ApplyWidth(float width) {
  const std::int32_t n = RecordFormGrid::ColumnsFor(width);
  // Breakpoints are matched by column count, not by width; the first with n columns is applied,
  // and with no match the pattern's arrangement stays as it is.
  for (const auto& [name, count] : frame_->Pattern().Grid.Breakpoints) {
    if (count != n) continue;
    frame_->ApplyBreakpoint(name);
    break;
  }
  // Follows the breakpoint, which may alter the root's columns or the body's place in them.
  SpanBody();
  columns_ = n;
  if (auto* grid = dynamic_cast<tirsane::Grid*>(body_.get())) Flow(*grid, n);
}

void RecordFormFrame::SpanBody() {
  const auto& placed = frame_->Placed();
  auto found = placed.find("body");
  if (found == placed.end() || !found->second) return;
  const auto columns = static_cast<std::int32_t>(frame_->Root()->Columns().size());
  // The body takes all columns from its own to the right edge: at column 2 of 12 it spans 10, and
  // never less than 1.
  found->second->SetGridColumnSpan(std::max(1, columns - found->second->GridColumn()));
}

// Needed after a section is shown or hidden, since Flow gives room only to visible ones.
void RecordFormFrame::Reflow() {
  if (auto* grid = dynamic_cast<tirsane::Grid*>(body_.get())) Flow(*grid, columns_);
}

void RecordFormFrame::Flow(tirsane::Grid& grid, std::int32_t n) {
  // The loop below overwrites rows, columns and spans, so the authored values are saved on first
  // sight of a grid. Read back later, a section of span 3 once narrowed to one column would stay
  // at span 1 when the form widens again.
  auto cached = flowCache_.find(&grid);
  if (cached == flowCache_.end()) {
    std::vector<std::shared_ptr<tirsane::UiElement>> children(grid.Children().begin(), grid.Children().end());
    // Reading order is row, then column; sections sharing a cell keep their order as children.
    std::stable_sort(children.begin(), children.end(), [](const auto& a, const auto& b) {
      return std::pair(a->GridRow(), a->GridColumn()) < std::pair(b->GridRow(), b->GridColumn());
    });
    std::vector<std::pair<std::shared_ptr<tirsane::UiElement>, std::int32_t>> order;
    for (auto& child : children) order.emplace_back(child, std::max(1, child->GridColumnSpan()));
    cached = flowCache_.emplace(&grid, std::move(order)).first;
  }
  const RecordFormGrid::Geometry& geometry = RecordFormGrid::Current();
  grid.SetColumns(std::vector<tirsane::GridLength>(
      static_cast<std::size_t>(n), tirsane::GridLength{geometry.ColumnWidth, tirsane::GridUnitType::Pixel}));
  grid.SetColumnSpacing(geometry.Gap);
  grid.SetRowSpacing(geometry.Gap);

  std::int32_t row = 0;
  std::int32_t cursor = 0;
  for (const auto& [element, span] : cached->second) {
    const std::int32_t take = std::min(span, n);
    // A section authored wider than one column gets a row to itself, even when it leaves columns
    // free. With n = 3 and spans 1, 1, 2, 1 the sections start at row 0 column 0, row 0 column 1,
    // row 1 column 0 and row 2 column 0.
    const bool wide = span > 1;
    if (cursor > 0 && (wide || cursor + take > n)) {
      ++row;
      cursor = 0;
    }
    element->SetGridRow(row);
    element->SetGridColumn(cursor);
    element->SetGridColumnSpan(take);
    element->SetGridRowSpan(1);
    // A hidden section keeps its place in the order and takes no room.
    if (element->IsVisible()) cursor = wide ? n : cursor + take;
  }
  // A cursor of 0 means the last row opened holds nothing visible, so it is not counted; an empty
  // or wholly hidden grid still gets one row.
  const std::int32_t rows = cursor > 0 ? row + 1 : std::max(1, row);
  grid.SetRows(std::vector<tirsane::GridLength>(static_cast<std::size_t>(rows),
                                                tirsane::GridLength{0, tirsane::GridUnitType::Auto}));
}

}  // namespace markup
