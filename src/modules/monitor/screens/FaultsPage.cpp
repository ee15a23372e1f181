/*
 * Shows the fault list with its filter strip, header, foot and detail blade. Show or ShowPrepared
 * brings in an answer, whose groups are kept whole in pool_; the grid gets those that Matches lets
 * through, and Present brings header, foot, empty text and selection in line. State and search are
 * applied here to the groups held, whereas app and level only raise FilterChanged for a listener.
 * Commands on the selected group leave as events too, and the page does not change the group
 * itself. Answers must be shown on the draw thread.
 */
#include "modules/monitor/screens/FaultsPage.h"

#include <algorithm>
#include <utility>

#include "base/DateTimeFormat.h"
#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Task.h"
#include "base/Text.h"
#include "markup/frames/MainViewFrame.h"
#include "markup/frames/PatternFrameV2.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/data/ItemTemplate.h"
#include "tirsane/theme/Theme.h"

namespace modules::monitor {

namespace {

using tirsane::GridLength;

// The three segment constants are positions in stateFilter_'s items, so reordering that list means
// changing them too. "All", at 0, has no constant and falls to the default case in Matches.
constexpr int OpenSegment = 1;
constexpr float LevelCellInset = 10;
constexpr int AcknowledgedSegment = 2;
constexpr int ResolvedSegment = 3;

std::string Whole(std::int64_t value) {
  return base::Format(value, "N0");
}

// Local time without a year: fit for reading but not for ordering, so the two date columns compare
// the instants.
std::string Stamp(const base::DateTimeOffset& at) {
  return base::FormatDateTime(at.LocalDateTime(), "d MMM HH:mm");
}

std::string PluralFaults(std::size_t count) {
  return count == 1 ? "1 fault" : Whole(static_cast<std::int64_t>(count)) + " faults";
}

// "No", "Yes", or when and by whom.
std::string Fact(bool flag, const std::optional<FaultStamp>& stamp) {
  if (!flag) return "No";
  if (!stamp) return "Yes";
  return Stamp(stamp->At) + " · by " + stamp->By.value_or(std::string());
}

// The item must hold a FaultGroup, as the pointer is dereferenced without a test.
const FaultGroup& GroupOf(const tirsane::Item& item) {
  return *item.As<FaultGroup>();
}

// Instants and counts sort by value, not by their shown text ("9" after "10", "1 Apr" before "9 Mar").
template <class Key>
tirsane::DataGridColumn::ItemComparer ByValue(Key key) {
  // Needs only operator< on the key: 9 against 10 gives -1, 10 against 9 gives 1, and equal keys
  // fall through to 0.
  return [key](const tirsane::Item& a, const tirsane::Item& b) {
    const auto left = key(GroupOf(a));
    const auto right = key(GroupOf(b));
    return left < right ? -1 : (right < left ? 1 : 0);
  };
}

// The message takes what the fixed columns leave, but never less than a readable line of it.
GridLength ProblemWidth() {
  GridLength width = GridLength::Star(1);
  width.Min = FaultsPage::ProblemFloor;
  return width;
}

// Wraps a reader of FaultGroup as the grid's text callback, so the column definitions need not
// handle an item holding something else; such an item yields no text.
std::shared_ptr<tirsane::DataGridColumn> Column(std::string key, std::string header, GridLength width,
                                                bool sortable,
                                                std::function<std::string(const FaultGroup&)> text) {
  auto column = std::make_shared<tirsane::DataGridColumn>(
      std::move(key), std::move(header),
      [text = std::move(text)](const tirsane::Item& item) -> std::optional<std::string> {
        const auto* group = item.As<FaultGroup>();
        if (group == nullptr) return std::nullopt;
        return text(*group);
      });
  column->Width = width;
  // No column narrows under its width (the message under its floor): a narrow list scrolls sideways.
  column->MinWidth = width.Type == tirsane::GridUnitType::Pixel ? width.Value : width.Min;
  column->CanSort = sortable;
  return column;
}

// Weighted well above the gap's star, so a filter reaches its full width before the gap takes any.
GridLength FilterWidth(float min, float max = 170) {
  GridLength width = GridLength::Star(10);
  width.Min = min;
  width.Max = max;
  return width;
}

}  // namespace

// The constructor fills the drop-down from this list in order and MinLevel reads it back by index,
// so texts and levels stay paired.
const std::vector<FaultsPage::LevelOption>& FaultsPage::LevelOptions() {
  static const std::vector<LevelOption> options{{"Warning and above", FaultLevel::Warning},
                                                {"Error and above", FaultLevel::Error},
                                                {"Critical only", FaultLevel::Critical}};
  return options;
}

tirsane::gfx::Color FaultsPage::LevelColor(FaultLevel level, const tirsane::ColorTokens& colors) {
  switch (level) {
    case FaultLevel::Critical:
      return colors.StatusFail;
    case FaultLevel::Error:
      return colors.StatusNew;
    // Warning lands here, with any value that is not one of the two above.
    default:
      return colors.TextMuted;
  }
}

std::string FaultsPage::StateText(const FaultGroup& group) {
  // The flags are independent, so the pair is tested first; otherwise a group with both would read
  // only "Acknowledged".
  if (group.Acknowledged && group.Resolved) return "Acknowledged, resolved";
  if (group.Acknowledged) return "Acknowledged";
  if (group.Resolved) return "Resolved";
  return "New";
}

// The order matters. The filters get their items and first selections before any handler is
// subscribed, so building the page raises no FilterChanged. The closing Refresh comes after
// frame_, foot_ and emptyText_ exist, because Present writes to all three.
FaultsPage::FaultsPage() {
  stateFilter_ = std::make_shared<tirsane::SegmentedControl>();
  search_ = std::make_shared<tirsane::SearchBox>();
  appFilter_ = std::make_shared<tirsane::ComboBox>();
  levelFilter_ = std::make_shared<tirsane::ComboBox>();
  for (const auto& combo : {appFilter_, levelFilter_})
    combo->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 170, 28));
  grid_ = std::make_shared<tirsane::DataGrid>();
  // With both units in percent, the 100 by 100 below fills the cell instead of measuring pixels.
  grid_->SetWidthUnit(tirsane::SizeUnit::Percent);
  grid_->SetHeightUnit(tirsane::SizeUnit::Percent);
  grid_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 100, 100));
  emptyText_ = std::make_shared<tirsane::TextBlock>();
  emptyText_->SetFontSize(12.5f);
  foot_ = std::make_shared<tirsane::FootStrip>();
  foot_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 34));

  stateFilter_->Items() = {"All", "Open", "Acknowledged", "Resolved"};
  stateFilter_->SetSelectedIndex(0);
  appFilter_->Items() = {"All apps"};
  appFilter_->SetSelectedIndex(0);
  for (const LevelOption& option : LevelOptions()) levelFilter_->Items().push_back(option.Text);
  levelFilter_->SetSelectedIndex(0);

  // Refresh narrows the groups already held at once; FilterChanged then tells the listener whether
  // resolved groups are wanted.
  subscriptions_.push_back(stateFilter_->SelectionChanged.SubscribeScoped([this](int) {
    Refresh();
    FilterChanged.Invoke(IncludeResolved());
  }));
  // Level is not part of Matches, so the list stays as it is until a new answer is shown.
  subscriptions_.push_back(levelFilter_->SelectionChanged.SubscribeScoped(
      [this](int) { FilterChanged.Invoke(IncludeResolved()); }));
  // ShowApps sets the selection while it swaps the list; the flag keeps that from passing as the
  // user's choice.
  subscriptions_.push_back(appFilter_->SelectionChanged.SubscribeScoped([this](int) {
    if (!replacingApps_) FilterChanged.Invoke(IncludeResolved());
  }));
  // The text is stored because CurrentFilter reads it. Searching stays within the page and raises
  // no FilterChanged.
  subscriptions_.push_back(search_->SearchRequested.SubscribeScoped([this](const std::string& query) {
    CheckDrawThread();
    searchText_ = query;
    Refresh();
  }));
  // A cleared selection still redraws the blade, but only a real group is passed on.
  subscriptions_.push_back(grid_->SelectionChanged.SubscribeScoped([this](const tirsane::Item& item) {
    ShowSelection();
    if (const auto* group = item.As<FaultGroup>()) SelectionChanged.Invoke(*group);
  }));
  BuildColumns();

  filterRow_ = std::make_shared<tirsane::Grid>();
  filterRow_->SetRows({GridLength::Star(1)});
  // The strip stays inside a narrow page: the drop-downs and the search narrow to readable floors, and the
  // gap between them goes first.
  filterRow_->SetColumns(
      {GridLength{300}, FilterWidth(100), FilterWidth(160), GridLength::Star(1), FilterWidth(130, 220)});
  filterRow_->SetColumnSpacing(8);
  filterRow_->SetPaddingHorizontal(16);
  // The filters keep their own heights, centred in the band.
  stateFilter_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 32));
  search_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 32));
  for (const std::shared_ptr<tirsane::UiElement>& filter :
       std::initializer_list<std::shared_ptr<tirsane::UiElement>>{stateFilter_, appFilter_, levelFilter_,
                                                                  search_})
    filter->SetVerticalAlignment(tirsane::Alignment::Center);
  filterRow_->Add(stateFilter_, 0, 0);
  filterRow_->Add(appFilter_, 0, 1);
  filterRow_->Add(levelFilter_, 0, 2);
  // Column 3 stays empty: it is the gap between the drop-downs and the search.
  filterRow_->Add(search_, 0, 4);

  listGrid_ = std::make_shared<tirsane::Grid>();
  listGrid_->SetRows({GridLength::Star(1)});
  listGrid_->SetColumns({GridLength::Star(1)});
  listGrid_->Add(grid_, 0, 0);
  // Shares the grid's cell; Present makes at most one of the two visible.
  listGrid_->Add(emptyText_, 0, 0);

  frame_ = markup::MainViewFrame::Build(listGrid_, foot_, filterRow_);
  foot_->SetGrid(grid_);
  frame_->HidePrimary();
  subscriptions_.push_back(frame_->ActionInvoked.SubscribeScoped([this](const std::string& name) {
    CheckDrawThread();
    OnAction(name);
  }));

  SetRows({GridLength::Star(1)});
  SetColumns({GridLength::Star(1)});
  Add(frame_->Frame()->Root(), 0, 0);
  Refresh();
}

FaultsPage::~FaultsPage() = default;

void FaultsPage::BuildColumns() {
  auto level = Column("level", "Level", GridLength{96}, true,
                      [](const FaultGroup& group) { return FaultLevelName(group.Level); });
  // The template exists for the colour; the text is the same as the column's own. An item without
  // a group leaves the label blank.
  level->CellTemplate = tirsane::ItemTemplate::FromFactory([](const tirsane::Item& item, int) {
    auto label = std::make_shared<tirsane::Label>();
    label->SetFontSize(12.5f);
    if (const auto* group = item.As<FaultGroup>()) {
      label->SetText(FaultLevelName(group->Level));
      label->SetColor(LevelColor(group->Level, tirsane::Theme::Current()->Colors));
    }
    // Inset as the grid insets its own cell texts.
    auto cell = std::make_shared<tirsane::Grid>();
    cell->SetPaddingHorizontal(LevelCellInset);
    cell->Add(label);
    return cell;
  });
  auto first = Column("first", "First seen", GridLength{104}, true,
                      [](const FaultGroup& group) { return Stamp(group.FirstSeen); });
  first->Comparer = ByValue([](const FaultGroup& group) { return group.FirstSeen; });
  auto last = Column("last", "Last seen", GridLength{104}, true,
                     [](const FaultGroup& group) { return Stamp(group.LastSeen); });
  last->Comparer = ByValue([](const FaultGroup& group) { return group.LastSeen; });
  auto count = Column("count", "Count", GridLength{72}, true,
                      [](const FaultGroup& group) { return Whole(group.Count); });
  count->Comparer = ByValue([](const FaultGroup& group) { return group.Count; });
  grid_->Columns() = {level,
                      Column("problem", "Problem", ProblemWidth(), false,
                             [](const FaultGroup& group) { return group.Message; }),
                      Column("origin", "Origin", GridLength{170}, true,
                             [](const FaultGroup& group) { return group.Origin.ToString(); }),
                      first,
                      last,
                      Column("state", "State", GridLength{176}, true,
                             [](const FaultGroup& group) { return StateText(group); }),
                      count};
}

// None means no restriction to one app. Index 0 is the fixed "All apps" entry, and a negative
// index, with nothing selected, gives none as well.
std::optional<std::string> FaultsPage::App() const {
  const int index = appFilter_->SelectedIndex();
  if (index <= 0 || index >= static_cast<int>(appFilter_->Items().size())) return std::nullopt;
  return appFilter_->Items()[static_cast<std::size_t>(index)];
}

FaultLevel FaultsPage::MinLevel() const {
  const int index = levelFilter_->SelectedIndex();
  const auto& options = LevelOptions();
  // An index outside the options falls back to the first one, Warning, which is the widest choice.
  if (index < 0 || index >= static_cast<int>(options.size())) return options.front().Level;
  return options[static_cast<std::size_t>(index)].Level;
}

// Only Open can do without resolved groups. Acknowledged still needs them, since Matches lets
// through a group that is both acknowledged and resolved.
bool FaultsPage::IncludeResolved() const {
  return stateFilter_->SelectedIndex() != OpenSegment;
}

// Replaces the list but keeps the chosen app by name, because its position can move: "mail" at 1
// is found at 2 once the answer is "api", "mail". An app no longer listed falls back to 0. A null
// list throws, while null entries are skipped.
void FaultsPage::ShowApps(const TextList& apps) {
  CheckDrawThread();
  if (!apps) throw base::ArgumentNullException("apps");
  // Must be read before the items are reassigned, because App looks the index up in them.
  const std::optional<std::string> remembered = App();
  replacingApps_ = true;
  auto& items = appFilter_->Items();
  items.assign(1, "All apps");
  for (const auto& app : *apps)
    if (app) items.push_back(*app);
  int index = 0;
  if (remembered) {
    // Starts after the fixed first entry, so an application that happens to be called "All apps"
    // is not mistaken for it.
    const auto found = std::find(items.begin() + 1, items.end(), *remembered);
    if (found != items.end()) index = static_cast<int>(found - items.begin());
  }
  appFilter_->SetSelectedIndex(index);
  replacingApps_ = false;
}

// Prepares and shows in one step. The filter cannot change in between on the draw thread, so
// ShowPrepared can use the filtered list as it is.
void FaultsPage::Show(const FaultGroupList& groups) {
  CheckDrawThread();
  if (!groups) throw base::ArgumentNullException("groups");
  ShowPrepared(Prepare(groups, CurrentFilter()));
}

FaultsPage::Filter FaultsPage::CurrentFilter() const {
  return {stateFilter_->SelectedIndex(), searchText_};
}

// Wraps and filters the groups in one pass, using only its arguments and no state of the page.
// Shown receives copies of the handles in Items, so both refer to the same groups. Occurrences
// sums hidden groups too: counts 5 and 7 with only the first shown give 12. A null list gives an
// empty result, and null groups are skipped.
FaultsPage::Prepared FaultsPage::Prepare(const FaultGroupList& groups, Filter filter) {
  Prepared prepared;
  prepared.ShownBy = std::move(filter);
  if (!groups) return prepared;
  prepared.Items.reserve(groups->size());
  for (const auto& group : *groups) {
    if (!group) continue;
    prepared.Items.emplace_back(*group);
    prepared.Occurrences += group->Count;
    if (Matches(*group, prepared.ShownBy)) prepared.Shown.push_back(prepared.Items.back());
  }
  return prepared;
}

void FaultsPage::ShowPrepared(Prepared groups) {
  CheckDrawThread();
  // What is replaced holds the last references to the previous groups: freeing a long answer's groups
  // costs what making them did, so it is done on the pool.
  auto replaced = std::make_shared<std::pair<std::vector<tirsane::Item>, std::vector<tirsane::Item>>>(
      std::exchange(pool_, std::move(groups.Items)), std::vector<tirsane::Item>());
  occurrenceTotal_ = groups.Occurrences;
  // The loaded occurrences belong to the previous answer; left in place, ShowSelection would list
  // their versions and stack trace under the new one.
  occurrences_.clear();
  // Must be set before Present runs, which shows no figures while it is false.
  answered_ = true;
  // The filter may have changed since Prepare ran, and Shown fits only the filter it was made
  // with. A list prepared under "All" would show resolved groups when "Open" is now selected, so a
  // mismatch filters pool_ again.
  if (groups.ShownBy == CurrentFilter()) {
    replaced->second = std::exchange(grid_->Items(), std::move(groups.Shown));
    Present();
  } else {
    // Clearing the grid in Refresh does not free the old groups here, since replaced still holds
    // them.
    Refresh();
  }
  // The first answer replaces nothing, so no task is started for it.
  if (!replaced->first.empty() || !replaced->second.empty())
    base::Run([replaced = std::move(replaced)]() mutable { replaced.reset(); });
}

void FaultsPage::ShowCopied(const std::optional<FaultGroup>& group) {
  CheckDrawThread();
  if (!group) throw base::ArgumentNullException("group");
  // Remembering the fingerprint rather than a flag ties the notice to this group; ShowSelection
  // drops it once another group is selected.
  copiedFingerprint_ = group->Fingerprint;
  ShowSelection();
}

// Both parts must hold: the state, then the search text found in type, message or origin. Case is
// ignored, so "TIME" finds "Timeout", and an empty search matches everything.
bool FaultsPage::Matches(const FaultGroup& group, const Filter& filter) {
  switch (filter.State) {
    case OpenSegment:
      if (group.Resolved) return false;
      break;
    case AcknowledgedSegment:
      if (!group.Acknowledged) return false;
      break;
    case ResolvedSegment:
      if (!group.Resolved) return false;
      break;
    default:
      break;
  }
  const std::string& search = filter.Search;
  if (search.empty()) return true;
  constexpr auto ignoreCase = base::StringComparison::OrdinalIgnoreCase;
  return base::Contains(group.Type, search, ignoreCase) ||
         base::Contains(group.Message, search, ignoreCase) ||
         base::Contains(group.Origin.ToString(), search, ignoreCase);
}

void FaultsPage::Refresh() {
  // The grid's items are this page's groups by identity: a filter change keeps the same items, so the
  // selection survives it without an event, while Show brings new ones and selects again.
  std::vector<tirsane::Item>& items = grid_->Items();
  // Filtering starts over from pool_ and not from what is shown, so loosening a filter brings
  // groups back.
  items.clear();
  const Filter filter = CurrentFilter();
  for (const tirsane::Item& item : pool_)
    if (Matches(GroupOf(item), filter)) items.push_back(item);
  Present();
}

// Expects the grid's items to be filtered already; Refresh and ShowPrepared both do so before
// calling.
void FaultsPage::Present() {
  // The selection is carried over by fingerprint because a new answer brings new items for the
  // same groups. It is copied out before the grid is refreshed.
  std::optional<std::string> remembered;
  if (const auto* selected = grid_->SelectedItem().As<FaultGroup>()) remembered = selected->Fingerprint;
  const std::vector<tirsane::Item>& items = grid_->Items();
  const std::size_t visible = items.size();
  grid_->Refresh();
  tirsane::Item reselect;
  if (remembered) {
    for (const tirsane::Item& item : items)
      if (GroupOf(item).Fingerprint == *remembered) {
        reselect = item;
        break;
      }
  }
  // If the filter hides the remembered group, reselect is still empty and the selection is
  // cleared.
  grid_->SetSelectedItem(reselect);

  // Counts the groups held, not those shown: 3 visible out of 12 reads "3 of 12 faults", and all
  // 12 visible reads "12 faults".
  const std::size_t total = pool_.size();
  // A count needs the install's answer: until one came (or while its reads fail) no figure stands.
  frame_->ShowHeader("Faults",
                     !answered_ ? std::string()
                     : visible == total
                         ? PluralFaults(total)
                         : Whole(static_cast<std::int64_t>(visible)) + " of " + PluralFaults(total),
                     "");
  // Covers every group held, so filtering does not change this figure.
  foot_->SetText(answered_ ? Whole(occurrenceTotal_) + " occurrences in this window" : std::string());
  foot_->SetSelectedNoun("selected");
  // Either an empty answer or a narrow filter can leave the grid bare; total tells them apart.
  emptyText_->SetText(total == 0 ? "Nothing has faulted in this window." : "No fault matches this filter.");
  // Saying nothing faulted needs an answer: until the install gave one the list stays blank.
  emptyText_->SetIsVisible(visible == 0 && answered_);
  grid_->SetIsVisible(visible > 0);
  // Called directly because the selection can survive without an event, which would leave the
  // blade undrawn.
  ShowSelection();
}

// Returns a copy, so the caller's group outlives the next answer.
std::optional<FaultGroup> FaultsPage::SelectedGroup() const {
  if (const auto* group = grid_->SelectedItem().As<FaultGroup>()) return *group;
  return std::nullopt;
}

// Both branches write the notice, head, sections, body and actions, so nothing of the former
// selection stays on the blade.
void FaultsPage::ShowSelection() {
  CheckDrawThread();
  const FaultGroup* group = grid_->SelectedItem().As<FaultGroup>();
  if (group == nullptr) {
    frame_->ShowNotice(std::nullopt, std::nullopt, std::nullopt);
    frame_->ShowEmpty("Nothing selected", std::nullopt,
                      std::string("Pick a fault to see where it comes from."));
    const std::vector<markup::MainViewFrame::Fact> none;
    frame_->ShowSections(&none);
    frame_->ShowBody(std::nullopt, std::nullopt);
    const std::vector<markup::MainViewFrame::RuledCommand> noActions;
    const std::vector<markup::MainViewFrame::Command> noOverflow;
    frame_->ShowActions(&noActions, &noOverflow);
    return;
  }
  // An empty copiedFingerprint_ also counts as different, and resetting it again changes nothing.
  if (copiedFingerprint_ != group->Fingerprint) copiedFingerprint_.reset();
  frame_->ShowNotice(
      std::nullopt,
      copiedFingerprint_ ? std::optional<std::string>("Copied fingerprint, type and message.") : std::nullopt,
      tirsane::InfoBarSeverity::Success);
  frame_->ShowBlade(
      group->Type, FaultLevelName(group->Level),
      group->Origin.ToString() + " · " + Stamp(group->FirstSeen) + " – " + Stamp(group->LastSeen));

  std::vector<markup::MainViewFrame::Fact> facts{
      {"Problem", group->Message},
      {"Fingerprint", group->Fingerprint},
      {"Occurrences", Whole(group->Count)},
      {"Acknowledged", Fact(group->Acknowledged, group->Acknowledgement)},
      {"Resolved", Fact(group->Resolved, group->Resolution)}};
  // Distinct versions in order of first appearance: 2.1, 2.0, 2.1 becomes "2.1, 2.0". Occurrences
  // without a version are passed over.
  std::vector<std::string> versions;
  for (const Fault& fault : occurrences_)
    if (fault.Version && std::find(versions.begin(), versions.end(), *fault.Version) == versions.end())
      versions.push_back(*fault.Version);
  if (!versions.empty()) facts.emplace_back("Versions", base::Join(", ", versions));
  if (!occurrences_.empty()) {
    // Counts the occurrences held by the page, whereas the "Occurrences" fact above is the group's
    // own count. The context facts come from the first one alone.
    facts.emplace_back("Loaded", Whole(static_cast<std::int64_t>(occurrences_.size())) + " most recent");
    if (const auto& context = occurrences_.front().Context)
      for (const auto& [key, value] : *context) facts.emplace_back(key, value.value_or(std::string()));
  }
  frame_->ShowSections(&facts);

  // No occurrences, no trace and an empty trace all end in the same placeholder.
  const std::optional<std::string> trace =
      occurrences_.empty() ? std::nullopt : occurrences_.front().StackTrace;
  frame_->ShowBody("Stack trace", trace && !trace->empty() ? *trace : "(no stack trace was captured)");

  // The first strings are the names OnAction compares, so the two must change together; the labels
  // follow the group's flags.
  const std::vector<markup::MainViewFrame::RuledCommand> actions{
      {"acknowledge", group->Acknowledged ? "Unacknowledge" : "Acknowledge", std::nullopt, true},
      {"resolve", group->Resolved ? "Reopen" : "Resolve", std::nullopt, true},
      {"copy", "Copy", std::string("Copy fingerprint"), true}};
  const std::vector<markup::MainViewFrame::Command> overflow;
  frame_->ShowActions(&actions, &overflow);
}

void FaultsPage::OnAction(const std::string& name) {
  const auto* selected = grid_->SelectedItem().As<FaultGroup>();
  if (selected == nullptr) return;
  // Copied because a handler may show a new answer, which replaces the items and could leave the
  // pointer dangling while the event still runs.
  const FaultGroup group = *selected;
  if (name == "acknowledge") {
    // The second argument is the state asked for, so an acknowledged group sends false. The blade
    // keeps its old label until the page is given the changed group.
    AcknowledgedChanged.Invoke(group, !group.Acknowledged);
  } else if (name == "resolve") {
    ResolvedChanged.Invoke(group, !group.Resolved);
  } else if (name == "copy") {
    CopyRequested.Invoke(group);
  }
}

void FaultsPage::Layout() {
  // A positive collapseWidth_ takes the place of the page's own width. The breakpoint is applied
  // first so that the base layout places the children in the arrangement it sets.
  const float width = collapseWidth_ > 0 ? collapseWidth_ : Bounds().Width();
  frame_->Frame()->ApplyBreakpoint(markup::PatternFrameV2::BreakpointFor(width));
  tirsane::Grid::Layout();
}

}  // namespace modules::monitor
