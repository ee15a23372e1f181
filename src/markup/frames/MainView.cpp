/*
 * Draws a record list with its foot, search strip and detail blade, taking the layout and words
 * from a contract and the values from a record source. The constructor wires the controls once;
 * after that Show is the main path: it keeps the full rows, narrows them by segment and search
 * text, restores the selection, fills the count texts and rebinds the blade. Search and segment
 * changes run Show again over the kept rows, while a selection change rebinds only the blade.
 * Layout then decides which columns fit.
 */
#include "markup/frames/MainView.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "markup/frames/IBladeComponentFactory.h"
#include "markup/frames/MainViewFrame.h"
#include "tirsane/controls/ButtonVariant.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"

namespace markup {

namespace {

using tirsane::GridLength;
using tirsane::IconGlyph;

// Case does not matter, and a name that is neither "Secondary" nor "Subtle", misspelt ones
// included, gives Primary.
tirsane::ButtonVariant VariantOf(std::string_view name) {
  if (base::EqualsOrdinalIgnoreCase(name, "Secondary")) return tirsane::ButtonVariant::Secondary;
  if (base::EqualsOrdinalIgnoreCase(name, "Subtle")) return tirsane::ButtonVariant::Subtle;
  return tirsane::ButtonVariant::Primary;
}

std::string CountText(std::size_t count) {
  return base::Format(static_cast<std::int64_t>(count), "N0");
}

}  // namespace

// The order matters: handlers wired here lead to Show and BindBlade, which need frame_, and frame_
// can be built only after the three controls exist. The closing Show therefore comes last.
MainView::MainView(std::shared_ptr<const MainViewContract> contract,
                   std::shared_ptr<const IMainViewRecords> records, std::shared_ptr<ControlRegistry> registry)
    : list_(std::make_shared<tirsane::DataGrid>()),
      foot_(std::make_shared<tirsane::FootStrip>()),
      strip_(std::make_shared<tirsane::FilterStrip>()) {
  if (!contract) throw base::ArgumentNullException("contract");
  if (!records) throw base::ArgumentNullException("records");
  contract_ = std::move(contract);
  records_ = std::move(records);
  list_->SetWidthUnit(tirsane::SizeUnit::Percent);
  list_->SetHeightUnit(tirsane::SizeUnit::Percent);
  list_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 100, 100));
  foot_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 34));

  const MainViewContract& c = *contract_;
  strip_->Search()->SetPlaceholder(c.SearchHint());
  subscriptions_.push_back(strip_->Search()->SearchRequested.SubscribeScoped([this](const std::string&) {
    // Show assigns its argument to source_, so it gets a copy rather than a pointer to the very
    // field it overwrites.
    const Rows rows = source_;
    Show(&rows);
  }));
  if (c.Kinds() && !c.Kinds()->empty()) {
    strip_->Segments()->Items() = *c.Kinds();
    // Selected before the handler is subscribed, so this first choice cannot reach Show while
    // frame_ is still null.
    strip_->Segments()->SetSelectedIndex(0);
    subscriptions_.push_back(strip_->Segments()->SelectionChanged.SubscribeScoped([this](int) {
      const Rows rows = source_;
      Show(&rows);
    }));
  }

  for (const MainViewColumn& column : c.Columns()) {
    // Cells are not stored in the grid's columns; each column asks the record source by its key,
    // which is captured by value.
    auto grid = std::make_shared<tirsane::DataGridColumn>(
        column.Key, column.Label,
        [this, key = column.Key](const Row& row) { return records_->Cell(row, key); });
    grid->Width = column.Track;
    grid->MinWidth = column.Floor;
    grid->TextAlign = column.Right ? tirsane::gfx::TextAlign::Right : tirsane::gfx::TextAlign::Left;
    grid->Mono = column.Mono;
    // The same Keep flag exempts the column from being dropped for lack of room in
    // ApplyColumnWidths.
    grid->CanHide = !column.Keep;
    grid->ToneSelector = [this, key = column.Key](const Row& row) -> std::optional<tirsane::StatusTone> {
      return records_->Tone(row, key);
    };
    grid->Dot = column.Dot.has_value();
    list_->Columns().push_back(std::move(grid));
  }
  list_->SetCanTick(c.Ticks().HasTicks);
  list_->SetShowColumnChooser(false);
  list_->SetCanTickItem([this](const Row& row) { return records_->CanTick(row); });
  subscriptions_.push_back(list_->SelectionChanged.SubscribeScoped([this](const Row&) { BindBlade(); }));

  for (const std::string& name : c.Ticks().SetActions) {
    // The record source knows a bulk action by this slug, not by its shown name; CanBulk gets
    // "delete" for the built-in one below.
    const std::string slug = Slug(name);
    foot_->AddSetAction(slug, name, [this, slug](const Row& row) { return records_->CanBulk(row, slug); });
  }
  foot_->SetShowDelete(c.Ticks().DeleteOffered());
  foot_->SetSelectedSum(
      [this](const Rows& ticked) { return records_->TickedSum(ticked).value_or(std::string()); });
  foot_->SetDeleteEligible([this](const Row& row) { return records_->CanBulk(row, "delete"); });
  subscriptions_.push_back(foot_->BulkInvoked.SubscribeScoped(
      [this](const std::string& action, const Rows& rows) { BulkInvoked.Invoke(action, rows); }));
  if (const auto& action = c.FootAction()) {
    foot_->SetFootAction(action->Label, MainViewFrame::GlyphOf(action->Glyph), VariantOf(action->Variant),
                         [this](const Rows& ticked) {
                           // Fetched from the contract again because the predicate lives on in the
                           // foot after the name "action" has gone out of scope.
                           const MainViewFootAction& foot = *contract_->FootAction();
                           const std::function<std::string(const Row&, std::string_view)> cell =
                               [this](const Row& row, std::string_view key) {
                                 return records_->Cell(row, key).value_or(std::string());
                               };
                           return foot.EnabledFor<Row>(ticked, cell, contract_->KindsFilter());
                         });
    subscriptions_.push_back(
        foot_->FootActionInvoked.SubscribeScoped([this](const Rows&) { FootActionInvoked.Invoke(); }));
  }

  frame_ = MainViewFrame::Build(list_, foot_, strip_, std::move(registry));
  foot_->SetGrid(list_);

  // A copy, since the create button may be appended to it.
  std::vector<MainViewHeaderAction> header = c.HeaderActions();
  const bool hasPrimary = std::any_of(header.begin(), header.end(), [](const MainViewHeaderAction& action) {
    return action.Variant == "Primary";
  });
  // A contract that brings its own Primary action gets no second one. With only a Secondary
  // "Export" and the new label "New lane", the header ends up with two buttons, the create button
  // last.
  if (c.CanCreate() && c.NewLabel() && !c.NewLabel()->empty() && !hasPrimary)
    header.push_back({*c.NewLabel(), "add", "Primary"});
  frame_->ShowHeaderActions(&header, c.CanCreate(), c.NewLabel());
  frame_->ShowSubhead(c.Subhead());
  // The blade's verbs wrap onto further rows rather than overflowing.
  if (auto bar = frame_->BladeActions()) bar->SetWrap(true);

  SetColumnSpacing(0);
  SetRowSpacing(0);
  SetRows({GridLength::Star(1)});
  SetColumns({GridLength::Star(1)});
  auto root = frame_->Frame()->Root();
  root->SetGridRow(0);
  root->SetGridColumn(0);
  AddChild(root);

  // An empty first Show gives the header, foot and blade their texts before any load has finished;
  // without a derived count, "count" reads "0".
  const Rows none;
  Show(&none);
}

MainView::~MainView() = default;

// Null is accepted and means that no component is registered. The blade is bound again because its
// component sections depend on the factory, either as built content or as a note.
void MainView::SetComponents(std::shared_ptr<IBladeComponentFactory> value) {
  CheckDrawThread();
  components_ = std::move(value);
  BindBlade();
}

void MainView::SetBladeFigure(FigureFunction value) {
  CheckDrawThread();
  bladeFigure_ = std::move(value);
  // BindRecord touches the figure only while there is a function, so taking the function away has
  // to clear the shown figure here.
  if (!bladeFigure_) frame_->ShowBladeFigure(nullptr);
  BindBlade();
}

// A null item when nothing is selected, which is also the case after Show has filtered the
// selected row out.
MainView::Row MainView::Selected() const {
  return list_->SelectedItem();
}

MainView::Rows MainView::Ticked() const {
  return list_->TickedItems();
}

std::vector<std::string> MainView::VisibleColumns() const {
  std::vector<std::string> ids;
  for (const auto& column : list_->Columns())
    if (column->Visible) ids.push_back(column->Id);
  return ids;
}

std::vector<std::string> MainView::Problems() const {
  std::vector<std::string> problems = contract_->Problems();
  const auto& frame = frame_->Frame()->Problems();
  problems.insert(problems.end(), frame.begin(), frame.end());
  return problems;
}

// Both NotDrawn and Section decide by this test, so the reported problems and the notes in the
// blade agree.
bool MainView::Registered(const MainViewSection& section) const {
  return section.Component && components_ && components_->IsRegistered(*section.Component);
}

// Depends on the current factory, so the answer can change after SetComponents. The index in the
// text counts all sections of the blade, also those without a component, and so points at the
// contract's own position.
std::vector<std::string> MainView::NotDrawn() const {
  std::vector<std::string> notDrawn = contract_->NotDrawn();
  const auto& sections = contract_->Blade().Sections;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const MainViewSection& section = sections[i];
    if (!section.Component || Registered(section)) continue;
    const std::string& name = *section.Component;
    notDrawn.push_back("blade.sections[" + std::to_string(i) + "]: '" + section.Label +
                       "' is the component " + name + " \u2014 " + name +
                       " is not drawn: this host registers no blade component of that name.");
  }
  return notDrawn;
}

// "count" comes from the sourceCount_ field even when the contract derives it, so Show must set
// that field before it fills a text. Derived values are computed over the rows passed in, and an
// unknown token gives none.
std::optional<std::string> MainView::TokenValue(std::string_view token, const Rows& rows,
                                                std::size_t shown) const {
  if (token == "count") return sourceCount_;
  if (token == "shown") return CountText(shown);
  const auto& derived = contract_->Derived();
  if (derived.find(std::string(token)) != derived.end()) return records_->Derived(token, rows);
  return std::nullopt;
}

// The rows are copied, so the caller's vector may go away afterwards; null throws, and an empty
// list is the way to show nothing. The unfiltered rows stay in source_ so that clearing the search
// or the segment brings rows back without another load.
void MainView::Show(const Rows* rows) {
  CheckDrawThread();
  if (rows == nullptr) throw base::ArgumentNullException("rows");
  source_ = *rows;
  const MainViewContract& c = *contract_;

  std::optional<std::string> kind;
  const auto& segments = *strip_->Segments();
  // Both ends are checked because the index may be negative for no selection or lie past the
  // segments.
  if (c.Kinds() && !c.Kinds()->empty() && segments.SelectedIndex() >= 0 &&
      segments.SelectedIndex() < static_cast<int>(segments.Items().size()))
    kind = segments.Items()[segments.SelectedIndex()];
  const std::string query = strip_->Search()->Text();
  Rows shown;
  shown.reserve(source_.size());
  for (const Row& row : source_) {
    // "All" is the one segment that filters nothing. For another segment, a row without a value in
    // the filter column is left out, since an absent cell never equals a text.
    if (kind && *kind != "All" && records_->Cell(row, c.KindsFilter()) != *kind) continue;
    if (records_->Matches(row, query)) shown.push_back(row);
  }

  // Read before the items are replaced, then put back only if the row is still among those shown;
  // otherwise the blade would describe a row the list no longer has.
  const Row selected = list_->SelectedItem();
  // Counted now because the vector is moved into the list on the next line.
  const std::size_t shownCount = shown.size();
  list_->Items() = std::move(shown);
  list_->Refresh();
  const auto& items = list_->Items();
  if (selected.IsNull() || std::find(items.begin(), items.end(), selected) == items.end())
    list_->SetSelectedItem({});
  else
    list_->SetSelectedItem(selected);

  const bool derivedCount = c.Derived().find("count") != c.Derived().end();
  // Counts the unfiltered rows: with 1,234 loaded and 12 matching, "count" is "1,234" and "shown"
  // is "12". A derived "count" takes the place of the plain number.
  sourceCount_ =
      derivedCount ? records_->Derived("count", source_).value_or(std::string()) : CountText(source_.size());
  auto resolve = [this, shownCount](std::string_view token) {
    CheckDrawThread();
    return TokenValue(token, source_, shownCount);
  };
  counts_ = MainViewContract::Fill(c.FootLeft(), resolve);
  std::vector<std::string> foot;
  if (c.ShownLine()) foot.push_back(MainViewContract::Fill(*c.ShownLine(), resolve));
  if (!c.FootRight().empty()) foot.push_back(MainViewContract::Fill(c.FootRight(), resolve));
  // Empty texts go before the join, or the line would start or end with a bare separator.
  std::erase_if(foot, [](const std::string& text) { return text.empty(); });
  footLine_ = base::Join(" \u00b7 ", foot);

  frame_->ShowHeader(c.Plural(), counts_);
  foot_->SetText(footLine_);
  // Bound after the count texts are set, because the blade without a selection shows counts_ and
  // sourceCount_, which still held the previous rows' values while the selection was being
  // restored.
  BindBlade();
  InvalidateLayout();
}

// Without a selected row, the sections, facts, actions and incomplete line are replaced by empty
// ones so that nothing of the last record stays in them.
void MainView::BindBlade() {
  CheckDrawThread();
  const Row selected = list_->SelectedItem();
  if (!selected.IsNull()) {
    BindRecord(selected);
    return;
  }
  const MainViewContract& c = *contract_;
  std::optional<std::string> countLine;
  if (!c.Blade().EmptyTitleFrom) countLine = counts_;
  frame_->ShowEmpty(c.EmptyTitleFor(sourceCount_), countLine, c.EmptyBody());
  frame_->ShowIncomplete(std::nullopt);
  const std::vector<BladeSection> noSections;
  frame_->ShowSections(&noSections);
  // A separate overload of ShowSections: the vector's element type picks facts here and blade
  // sections above.
  const std::vector<MainViewFrame::Fact> noFacts;
  frame_->ShowSections(&noFacts);
  const std::vector<BladeAction> noActions;
  frame_->ShowActions(&noActions);
}

// The row refers to BindBlade's local copy of the selection, so it stays valid even if a figure
// rebinds the view midway.
void MainView::BindRecord(const Row& row) {
  const MainViewContract& c = *contract_;
  const MainViewBlade& blade = c.Blade();
  const std::string title = MainViewContract::Fill(blade.Title, [this, &row](std::string_view token) {
    CheckDrawThread();
    return records_->Cell(row, token);
  });
  frame_->ShowBlade(title, records_->Status(row), records_->Summary(row));
  // Called through a copy: a figure may rebind the view (the mini maps do once their pins arrive), which
  // would otherwise free the function while it runs.
  if (const FigureFunction figure = bladeFigure_) frame_->ShowBladeFigure(figure(row));

  std::vector<BladeSection> sections;
  for (const MainViewSection& section : blade.Sections) {
    const std::string& kind = section.Kind;
    // Unknown kinds are dropped here, while Section treats whatever it does not recognise as
    // pairs. A new kind therefore has to be added in both places.
    if (kind == "pairs" || kind == "rows" || kind == "note" || kind == "stanzas" || kind == "component")
      sections.push_back(Section(row, section));
  }
  frame_->ShowSections(&sections);
  std::optional<std::string> incomplete;
  if (blade.Incomplete)
    incomplete = blade.Incomplete->LineFor([this, &row](std::string_view item) {
      CheckDrawThread();
      return records_->Lacks(row, item);
    });
  frame_->ShowIncomplete(incomplete);

  std::vector<BladeAction> actions;
  for (const MainViewAction& action : blade.Actions) {
    std::optional<std::string> refusal;
    // The first case that applies wins: the action's own rule, then the read-only note for the
    // last action, and only then the record source's answer for this row.
    if (!action.Enabled)
      refusal = action.Rule;
    else if (c.ReadOnly() && action.Last)
      refusal = c.ReadOnlyNote() ? c.ReadOnlyNote() : action.Rule;
    else
      refusal = records_->Refusal(row, action);
    // Taken before the refusal is moved into the action below.
    const bool enabled = !refusal.has_value();
    actions.push_back({action.Name, records_->ActionLabel(row, action).value_or(std::string()), enabled,
                       std::move(refusal), GlyphOf(action)});
  }
  frame_->ShowActions(&actions);
}

// Turns one contract section into what the blade draws. The "{n}" in a label counts what that kind
// holds: rows for "component" and "rows", lines for "stanzas", fields for pairs. A note has no
// count, and its label is used as written.
BladeSection MainView::Section(const Row& row, const MainViewSection& section) const {
  const auto cell = [this, &row](std::string_view token) {
    CheckDrawThread();
    return records_->Cell(row, token);
  };
  const std::string& kind = section.Kind;
  BladeSection result;
  if (kind == "component") {
    // Read only for the count in the label; the component itself gets the row and the section.
    auto rows = records_->SectionRows(row, section);
    result = BladeSection(SectionLabel(section.Label, static_cast<std::int64_t>(rows.size()), cell),
                          BladeSectionKind::Component, section.Open);
    if (Registered(section)) {
      // Held for the call: a builder may hand the view another factory.
      const std::shared_ptr<IBladeComponentFactory> components = components_;
      result.Content = components->Create(*section.Component, row, section);
    } else {
      result.Note = section.Component.value_or("(none)") +
                    " is not drawn: this host registers no blade component of that name.";
    }
  } else if (kind == "rows") {
    auto rows = records_->SectionRows(row, section);
    result = BladeSection(SectionLabel(section.Label, static_cast<std::int64_t>(rows.size()), cell),
                          BladeSectionKind::Rows, section.Open);
    result.Columns = section.Columns;
    result.Rows = std::move(rows);
    result.EmptyNote = section.EmptyNote;
  } else if (kind == "note") {
    result = BladeSection(section.Label, BladeSectionKind::Note, section.Open);
    result.Note = section.Note;
  } else if (kind == "stanzas") {
    auto lines = records_->SectionLines(row, section);
    result = BladeSection(SectionLabel(section.Label, static_cast<std::int64_t>(lines.size()), cell),
                          BladeSectionKind::Stanzas, section.Open);
    result.Lines = std::move(lines);
    result.EmptyNote = section.EmptyNote.value_or("Nothing on record.");
  } else {
    result = BladeSection(SectionLabel(section.Label, static_cast<std::int64_t>(section.Fields.size()), cell),
                          BladeSectionKind::Pairs, section.Open);
    for (const MainViewPair& field : section.Fields) {
      std::optional<std::string> value = records_->Pair(row, field);
      // A missing or blank value becomes a dash, so the field keeps its line in the blade.
      if (!value || base::IsBlank(*value)) value = "\u2014";
      result.Pairs.push_back({field.Label, *value, field.IsDerived});
    }
  }
  result.Glyph = SectionGlyph(section);
  return result;
}

// A label without a brace is returned untouched and asks for no cell, though a null resolver
// throws even then. "Stops ({n})" with 1234 becomes "Stops (1,234)"; "n" is the count even if a
// column has that key.
std::string MainView::SectionLabel(std::string_view label, std::int64_t count,
                                   const MainViewTemplate::Resolve& cell) {
  if (!cell) throw base::ArgumentNullException("cell");
  if (label.find('{') == std::string_view::npos) return std::string(label);
  return MainViewContract::Fill(label, [&](std::string_view token) -> std::optional<std::string> {
    if (token == "n") return base::Format(count, "N0");
    return cell(token);
  });
}

tirsane::IconGlyph MainView::SectionGlyph(const MainViewSection& section) {
  return MainViewFrame::GlyphOf(section.Glyph);
}

// A glyph named in the contract wins. Otherwise the first action gets the pencil and the last the
// bin, and an action that is both gets the pencil.
tirsane::IconGlyph MainView::GlyphOf(const MainViewAction& action) {
  const IconGlyph named = MainViewFrame::GlyphOf(action.Glyph);
  if (named != IconGlyph::None) return named;
  if (action.First) return IconGlyph::Edit;
  if (action.Last) return IconGlyph::Trash;
  return IconGlyph::None;
}

// Decides visibility in two steps: each column's own width rule first, then dropping columns until
// the floors of the rest fit. The result overwrites Visible, so a column hidden by other means can
// come back at the next layout.
void MainView::ApplyColumnWidths(float listWidth) {
  CheckDrawThread();
  // Written as a negation so that NaN is turned away as well as zero and negative widths.
  if (!(listWidth > 0)) return;
  const auto& columns = contract_->Columns();
  std::vector<bool> shown(columns.size());
  for (std::size_t i = 0; i < columns.size(); ++i) shown[i] = columns[i].ShowsAt(listWidth);
  // A list 400 wide with tick boxes leaves 356 for the columns, one without them 388.
  const float budget = listWidth - 12 - (list_->CanTick() ? 32.0f : 0.0f);

  std::vector<std::size_t> droppable;
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (shown[i] && !columns[i].Keep) droppable.push_back(i);
  // Columns with the highest From go first, and one without From counts as 0 and goes late. The
  // stable sort keeps equal ones in contract order.
  std::stable_sort(droppable.begin(), droppable.end(), [&](std::size_t a, std::size_t b) {
    return columns[a].From.value_or(0) > columns[b].From.value_or(0);
  });
  auto floors = [&] {
    float sum = 0;
    for (std::size_t i = 0; i < columns.size(); ++i)
      if (shown[i]) sum += columns[i].Floor;
    return sum;
  };
  // With a budget of 356 and three floors of 160 (kept), 120 (From 300) and 120 (no From), the sum
  // of 400 is too much; dropping the From 300 column leaves 280 and ends the loop. If only kept
  // columns remain, they stay even when they exceed the budget.
  for (std::size_t index : droppable) {
    if (floors() <= budget) break;
    shown[index] = false;
  }

  bool changed = false;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // Matched by key, so the grid's columns need not stand in contract order.
    for (const auto& column : list_->Columns()) {
      if (column->Id != columns[i].Key) continue;
      if (column->Visible != shown[i]) {
        column->Visible = shown[i];
        changed = true;
      }
    }
  }
  if (changed) list_->Refresh();
}

// The steps build on each other: the breakpoint is set before the grid is laid out, the columns
// need the list width which that pass gives, and a second pass follows only when FitRows reports
// true. A positive collapse width replaces the view's own width, but only for choosing the
// breakpoint.
void MainView::Layout() {
  const float width = collapseWidth_ > 0 ? collapseWidth_ : Bounds().Width();
  const auto& pattern = frame_->Frame();
  pattern->ApplyBreakpoint(PatternFrameV2::BreakpointFor(width));
  Grid::Layout();
  ApplyColumnWidths(list_->Bounds().Width());
  if (frame_->FitRows()) Grid::Layout();
}

// Lays out at once rather than scheduling it, and does nothing while the view has no width.
void MainView::InvalidateLayout() {
  CheckDrawThread();
  if (Bounds().Width() > 0) Layout();
}

}  // namespace markup
