/*
 * Shows the child lines of a record as a table under a header bar and keeps its own editable copy
 * of them in lines_. The constructor builds the fixed parts and ends in Refresh, which rebuilds
 * the grid from lines_. Adding, removing and picking change lines_, call Refresh and raise
 * Changed, while a cell editor writes its line and goes through Edited, which updates dependent
 * cells in place. Line i sits in grid row i + 1 and handlers capture i, so a change in the number
 * of lines must be followed by Refresh.
 */
#include "markup/frames/CollectionTab.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/frames/FittedCard.h"
#include "markup/frames/RecordForm.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace markup {

namespace gfx = tirsane::gfx;
using tirsane::Alignment;
using tirsane::GridLength;
using tirsane::GridUnitType;

namespace {

gfx::Color Muted() {
  return tirsane::Theme::Current()->Colors.TextMuted;
}

std::shared_ptr<tirsane::Label> SmallLabel(std::string text, float size) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetAutoSize(true);
  label->SetVerticalAlignment(Alignment::Center);
  return label;
}

// The text has to be set before the bounds, because the width is measured from it.
std::shared_ptr<tirsane::Button> StripButton(const std::string& text) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(text);
  button->SetVariant(tirsane::ButtonVariant::Secondary);
  button->SetBounds(gfx::Rect::FromXYWH(0, 0, button->MeasuredWidth(), 30));
  button->SetVerticalAlignment(Alignment::Center);
  return button;
}

// Case and surrounding blanks are ignored; a missing value, like any other text, reads as false.
bool ReadsTrue(const std::optional<std::string>& value) {
  return value && base::EqualsOrdinalIgnoreCase(base::Trim(*value), "true");
}

}  // namespace

CollectionTab::CollectionTab(std::string tabLabel, std::shared_ptr<const RecordFormCollection> collection,
                             bool parentSaved, std::shared_ptr<tirsane::UiElement> headerRow)
    : tabLabel_(std::move(tabLabel)), contract_(std::move(collection)), parentSaved_(parentSaved) {
  if (!contract_) throw base::ArgumentNullException("contract");
  SetOrientation(tirsane::Orientation::Vertical);
  SetSpacing(8);
  SetStretchCross(true);
  SetAutoSize(true);

  // The action pointers refer into the contract's own list, which contract_ keeps alive. The first
  // action of each kind wins. A read-only collection gets no remove or edit action, and edit
  // counts here just for dialog authoring.
  for (const RecordFormRowAction& action : contract_->Actions) {
    if (action.Act == "add" && addAction_ == nullptr) addAction_ = &action;
    if (contract_->ReadOnly) continue;
    if (action.Act == "remove" && removeAction_ == nullptr) removeAction_ = &action;
    if (action.Act == "edit" && contract_->Authoring == "dialog" && editAction_ == nullptr)
      editAction_ = &action;
  }

  // HeaderBar reads addAction_ for the picker's placeholder, so it has to run after the loop
  // above.
  AddChild(HeaderBar());
  if (headerRow) AddChild(std::move(headerRow));

  grid_ = std::make_shared<tirsane::Grid>();
  grid_->SetAutoSize(true);
  grid_->SetColumnSpacing(12);
  grid_->SetRowSpacing(0);
  grid_->SetPaddingTop(0);
  grid_->SetPaddingBottom(0);
  grid_->SetPaddingHorizontal(10);
  std::vector<GridLength> columns;
  for (const RecordFormCollectionColumn& column : contract_->Columns) {
    GridLength track = column.Track;
    // The column's floor becomes the track's minimum, so a narrow tab cannot squeeze the column
    // below it.
    track.Min = column.Floor;
    columns.push_back(track);
  }
  // One extra column at the end holds the row actions. Refresh tests the same condition before it
  // fills that column, so the two must change together.
  if (removeAction_ != nullptr || editAction_ != nullptr) {
    GridLength actions{0, GridUnitType::Auto};
    actions.Min = 96;
    columns.push_back(actions);
  }
  grid_->SetColumns(std::move(columns));
  tableFrame_ = std::make_shared<FittedCard>(2);
  tableFrame_->SetElevated(false);
  tableFrame_->SetShowBorder(true);
  tableFrame_->SetPadding(1);
  tableFrame_->SetCornerRadius(6);
  tableFrame_->AddChild(grid_);
  AddChild(tableFrame_);

  emptyText_ = std::make_shared<tirsane::TextBlock>();
  emptyText_->SetFontSize(12.5f);
  // The contract's empty text applies once the parent is saved; before that a fixed text takes its
  // place.
  emptyText_->SetText(parentSaved_ ? contract_->EmptyState.value_or(std::string()) : NotSavedEmpty);
  AddChild(emptyText_);
  if (contract_->Rule && !contract_->Rule->empty()) {
    ruleText_ = std::make_shared<tirsane::TextBlock>();
    ruleText_->SetFontSize(11);
    ruleText_->SetText(*contract_->Rule);
    ruleText_->SetColor(Muted());
    AddChild(ruleText_);
  }
  // Refresh touches the grid, the empty text and the header controls, so it comes after all of
  // them are built.
  Refresh();
}

CollectionTab::~CollectionTab() = default;

std::shared_ptr<tirsane::UiElement> CollectionTab::HeaderBar() {
  auto bar = std::make_shared<tirsane::Grid>();
  bar->SetAutoSize(true);
  bar->SetPadding(0);
  bar->SetColumnSpacing(10);
  bar->SetRows({GridLength{0, GridUnitType::Auto}});
  bar->SetColumns({GridLength{0, GridUnitType::Auto}, GridLength::Star(1)});
  auto title = SmallLabel(base::ToUpperInvariant(tabLabel_), 11);
  title->SetBold(true);
  title->SetTracking(1.2f);
  bar->Add(title, 0, 0);

  auto strip = std::make_shared<tirsane::StackPanel>();
  strip->SetOrientation(tirsane::Orientation::Horizontal);
  strip->SetSpacing(8);
  strip->SetAutoSize(true);
  strip->SetHorizontalAlignment(Alignment::End);
  strip->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, 30));
  bar->Add(strip, 0, 1);

  if (!parentSaved_) {
    auto note = SmallLabel(NotSavedNote, 11);
    note->SetColor(Muted());
    strip->AddChild(note);
  }
  // Created in each configuration, though hidden, so that SetAddRefusal can write to it without a
  // null test.
  refusalText_ = SmallLabel("", 11.5f);
  refusalText_->SetIsVisible(false);
  strip->AddChild(refusalText_);

  // Without link authoring, a picker in the contract and write access, picker_ stays null; the
  // picking methods test for that.
  if (contract_->Authoring == "link" && contract_->Picker && !contract_->ReadOnly) {
    const RecordFormPicker& picker = *contract_->Picker;
    picker_ = std::make_shared<tirsane::LookupBox>();
    picker_->SetIsVisible(false);
    picker_->SetFontSize(11.5f);
    picker_->SetIdField(RecordForm::IdFieldFor(picker.Options.Holds));
    if (picker.Options.ComposedLabel && !picker.Options.ComposedLabel->empty())
      picker_->SetDisplayTemplate(*picker.Options.ComposedLabel);
    // The prompt is the picker's own label if it has one, else the add action's label, else this
    // general word.
    std::string placeholder = "Pick\u2026";
    if (picker.Label)
      placeholder = *picker.Label;
    else if (addAction_ != nullptr)
      placeholder = addAction_->Label;
    picker_->SetPlaceholder(placeholder);
    picker_->SetBounds(gfx::Rect::FromXYWH(0, 0, picker.Width.value_or(240), 30));
    picker_->SelectionChanged.Subscribe([this](int index) { Picked(index); });
    // A drop-down that closes while the picker still shows counts as cancelled, which brings the
    // Add button back.
    picker_->DropDownClosed.Subscribe([this] {
      if (IsPicking()) CancelPick();
    });
    strip->AddChild(picker_);
  }

  for (const RecordFormRowAction& action : contract_->Actions) {
    // Remove is drawn once per line by ActCell, and so is edit when a dialog serves it; neither
    // belongs in the header strip.
    if (action.Act == "remove") continue;
    if (action.Act == "edit" && contract_->Authoring == "dialog" && contract_->Dialog) continue;
    if (contract_->ReadOnly && action.Act == "add") continue;
    auto button = StripButton(action.Label);
    // The first add button is the one that GateAdd enables and Add serves. Other actions just
    // raise ActRequested, with -1 to say that no line is meant.
    if (action.Act == "add" && !addButton_) {
      addButton_ = button;
      button->Clicked.Subscribe([this] { Add(); });
    } else {
      // The act's name is copied into the handler, so it does not depend on the loop variable.
      button->Clicked.Subscribe([this, act = action.Act] { ActRequested.Invoke(act, -1); });
    }
    strip->AddChild(button);
  }
  for (const RecordFormHeaderAct& act : contract_->HeaderActs) {
    auto note = SmallLabel(act.EnabledWhen.value_or(std::string()), 11);
    note->SetColor(Muted());
    // The note with the enabling condition starts hidden; RefreshHeaderActs shows it while the act
    // is not allowed.
    note->SetIsVisible(false);
    auto button = StripButton(act.Label);
    button->Clicked.Subscribe([this, name = act.Act] { PressHeaderAct(name); });
    strip->AddChild(note);
    strip->AddChild(button);
    headerActs_.push_back({&act, button, note});
  }
  return bar;
}

void CollectionTab::Show(const std::vector<Line>* lines) {
  CheckDrawThread();
  if (lines == nullptr) throw base::ArgumentNullException("rows");
  // The lines are copied, so later edits here leave the caller's list alone. Changed is not
  // raised, since the new content comes from the caller.
  lines_ = *lines;
  Refresh();
}

// A key that is absent and a key stored without a value both read as none.
std::optional<std::string> CollectionTab::ValueOf(const Line& line, const std::string& key) {
  auto found = line.find(key);
  return found == line.end() ? std::nullopt : found->second;
}

// Rebuilds the header row and one row per line, each 30 high. It is used when lines come or go;
// single edits go through Edited instead.
void CollectionTab::Refresh() {
  GateAdd();
  // The tracked entries hold the old cells and their line indexes, so they are dropped together
  // with the grid's children.
  derivedCells_.clear();
  conditionalCells_.clear();
  grid_->ClearChildren();
  grid_->Rows().clear();
  const GridLength row30{30, GridUnitType::Pixel};
  grid_->Rows().push_back(row30);
  const auto& columns = contract_->Columns;
  for (std::size_t j = 0; j < columns.size(); ++j)
    grid_->Add(TextCell(columns[j].Label, columns[j], true), 0, static_cast<int>(j));
  const bool actions = removeAction_ != nullptr || editAction_ != nullptr;

  for (std::int32_t i = 0; i < Count(); ++i) {
    const Line& line = lines_[static_cast<std::size_t>(i)];
    grid_->Rows().push_back(row30);
    // The rule is asked once per line and then decides both whether cells are editable and what
    // the action column shows.
    const std::optional<RecordFormRowRule> rule = RowRule ? RowRule(line) : std::nullopt;
    for (std::size_t j = 0; j < columns.size(); ++j) {
      const RecordFormCollectionColumn& column = columns[j];
      std::shared_ptr<tirsane::UiElement> cell;
      // An editor needs inline authoring, a column with an edit form and a line that is not locked
      // by a read-only rule. Failing that, a check box column still shows a disabled box and the
      // others show text.
      if (contract_->Inline() && column.Edit && (!rule || !rule->ReadOnly)) {
        cell = Editor(line, i, column);
      } else if (column.Edit && column.Edit->Control == "CheckBox") {
        cell = Check(line, column, false);
      } else {
        cell = TextCell(CellText(line, i, column), column, false);
        // Just text cells are recorded here, because Edited casts these entries to Label.
        if (column.Derive) derivedCells_.push_back({cell, &column, i});
      }
      if (column.Visibility) {
        // The driver is another value of the same line. The cell is tracked so that Edited can
        // show or hide it when that value changes.
        cell->SetIsVisible(column.Visibility->Holds(ValueOf(line, column.Visibility->Driver)));
        conditionalCells_.push_back({cell, &column, i});
      }
      grid_->Add(cell, i + 1, static_cast<int>(j));
    }
    if (!actions) continue;
    std::shared_ptr<tirsane::UiElement> last;
    // Where a rule exists, read-only or not, its sentence takes the place of the row actions, with
    // its tokens filled from the line's values.
    if (rule) {
      auto reads = SmallLabel(
          MainViewContract::Fill(
              rule->Reads, [&line](std::string_view token) { return ValueOf(line, std::string(token)); }),
          11.5f);
      reads->SetHorizontalAlignment(Alignment::End);
      last = reads;
    } else {
      last = ActCell(i);
    }
    grid_->Add(last, i + 1, static_cast<int>(columns.size()));
  }
  emptyText_->SetIsVisible(lines_.empty());
  RefreshHeaderActs();
}

std::shared_ptr<tirsane::UiElement> CollectionTab::TextCell(const std::string& text,
                                                            const RecordFormCollectionColumn& column,
                                                            bool header) const {
  auto label = SmallLabel(text, 11.5f);
  label->SetBold(header);
  label->SetHorizontalAlignment(column.Right ? Alignment::End : Alignment::Start);
  // Right-aligned columns are set in fixed pitch as well, so that digits line up from row to row.
  if (!header) label->SetFixedPitch(column.Mono || column.Right);
  return label;
}

// The first answer wins: the Derive callback, the line's position, the stored value, the column's
// text for empty cells, and last a dash. Positions count from one, so index 2 shows "3".
std::string CollectionTab::CellText(const Line& line, std::int32_t index,
                                    const RecordFormCollectionColumn& column) const {
  if (Derive)
    if (auto derived = Derive(line, index, column)) return *derived;
  if (column.Derive && *column.Derive == "position") return std::to_string(index + 1);
  if (auto value = ValueOf(line, column.Key); value && !value->empty()) return *value;
  return column.WhenEmpty.value_or("\u2014");
}

// Serves both as the read-only display and as the base of the check box editor, which differ in
// the enabled flag.
std::shared_ptr<tirsane::UiElement> CollectionTab::Check(const Line& line,
                                                         const RecordFormCollectionColumn& column,
                                                         bool enabled) {
  auto check = std::make_shared<tirsane::CheckBox>();
  check->SetBounds(gfx::Rect::FromXYWH(0, 0, 18, 24));
  check->SetHorizontalAlignment(Alignment::Start);
  check->SetVerticalAlignment(Alignment::Center);
  check->SetIsChecked(ReadsTrue(ValueOf(line, column.Key)));
  check->SetIsEnabled(enabled);
  return check;
}

std::shared_ptr<tirsane::UiElement> CollectionTab::Editor(const Line& line, std::int32_t index,
                                                          const RecordFormCollectionColumn& column) {
  const std::string& control = column.Edit->Control;
  const std::optional<RecordFormOptions>& options = column.Edit->Options;
  const std::optional<std::string> current = ValueOf(line, column.Key);
  // Every write lands in the line under the column key; the table is not rebuilt for it.
  auto write = [this, index, key = column.Key](std::optional<std::string> text) {
    CheckDrawThread();
    // A handler may still fire for a line that has since been removed, so the captured index is
    // checked against the present count.
    if (index >= Count()) return;
    lines_[static_cast<std::size_t>(index)][key] = std::move(text);
    Edited(index);
  };
  std::shared_ptr<tirsane::UiElement> editor;
  // A fixed list of texts gets a plain combo box, whose value is the text itself; a combo box
  // without one becomes a lookup that stores the id of the chosen row.
  if (control == "ComboBox" && options && options->Literal) {
    auto combo = std::make_shared<tirsane::ComboBox>();
    combo->Items() = *options->Literal;
    auto found =
        current ? std::find(combo->Items().begin(), combo->Items().end(), *current) : combo->Items().end();
    // A stored value that is not among the items shows as no selection and stays in the line until
    // the user picks something. The index is set before the handler is attached, so filling the
    // box writes nothing.
    combo->SetSelectedIndex(found == combo->Items().end() ? -1
                                                          : static_cast<int>(found - combo->Items().begin()));
    // The box owns this handler, so it is captured weakly; a shared pointer would keep the box
    // alive through itself.
    combo->SelectionChanged.Subscribe([write, box = std::weak_ptr<tirsane::ComboBox>(combo)](int) {
      if (auto shown = box.lock()) write(shown->SelectedItem());
    });
    editor = combo;
  } else if (control == "ComboBox") {
    auto lookup = std::make_shared<tirsane::LookupBox>();
    lookup->SetIdField(RecordForm::IdFieldFor(options ? options->Holds : std::nullopt));
    if (options && options->ComposedLabel && !options->ComposedLabel->empty())
      lookup->SetDisplayTemplate(*options->ComposedLabel);
    if (OptionRows) lookup->Rows() = OptionRows(column);
    lookup->SetSelectedId(current);
    lookup->SelectionChanged.Subscribe([write, box = std::weak_ptr<tirsane::LookupBox>(lookup)](int) {
      if (auto shown = box.lock()) write(shown->SelectedId());
    });
    editor = lookup;
  } else if (control == "CheckBox") {
    auto check = std::static_pointer_cast<tirsane::CheckBox>(Check(line, column, true));
    check->CheckedChanged.Subscribe([write](bool checked) { write(checked ? "true" : "false"); });
    // Returned early because Check has already set size and alignment, which the shared code below
    // would overwrite.
    return check;
  } else {
    auto box = std::make_shared<tirsane::TextBox>();
    box->SetText(current.value_or(std::string()));
    box->TextChanged.Subscribe([write](const std::string& text) { write(text); });
    editor = box;
  }
  editor->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, 24));
  editor->SetVerticalAlignment(Alignment::Center);
  return editor;
}

// Builds the action cell of one line: the remove link alone, or a strip with edit and, where
// present, remove. Refresh calls it just when at least one of the two actions exists, so the
// result is not null.
std::shared_ptr<tirsane::UiElement> CollectionTab::ActCell(std::int32_t index) {
  std::shared_ptr<tirsane::HyperlinkButton> remove;
  if (removeAction_ != nullptr) {
    remove = std::make_shared<tirsane::HyperlinkButton>();
    remove->SetText(removeAction_->Label);
    remove->SetIsEnabled(Allows(removeAction_, index));
    remove->SetVerticalAlignment(Alignment::Center);
    remove->Clicked.Subscribe([this, index] { RemoveAt(index); });
  }
  if (editAction_ == nullptr) return remove;
  auto strip = std::make_shared<tirsane::StackPanel>();
  strip->SetOrientation(tirsane::Orientation::Horizontal);
  strip->SetSpacing(8);
  strip->SetAutoSize(true);
  strip->SetHorizontalAlignment(Alignment::End);
  strip->SetVerticalAlignment(Alignment::Center);
  auto edit = std::make_shared<tirsane::Button>();
  edit->SetVariant(tirsane::ButtonVariant::Subtle);
  edit->SetFontSize(11.5f);
  edit->SetText(editAction_->Label);
  edit->SetBounds(gfx::Rect::FromXYWH(0, 0, edit->MeasuredWidth(), 24));
  edit->SetIsEnabled(Allows(editAction_, index));
  edit->Clicked.Subscribe([this, index] { EditAt(index); });
  strip->AddChild(edit);
  if (remove) strip->AddChild(remove);
  return strip;
}

// Updates what depends on one line after a write, without rebuilding the grid, so the editor in
// use is not replaced while the user types.
void CollectionTab::Edited(std::int32_t index) {
  const Line& line = lines_[static_cast<std::size_t>(index)];
  for (const TrackedCell& cell : derivedCells_)
    if (cell.Index == index)
      static_cast<tirsane::Label&>(*cell.Cell).SetText(CellText(line, index, *cell.Column));
  for (const TrackedCell& cell : conditionalCells_)
    if (cell.Index == index)
      cell.Cell->SetIsVisible(cell.Column->Visibility->Holds(ValueOf(line, cell.Column->Visibility->Driver)));
  RefreshHeaderActs();
  Changed.Invoke();
}

// Both the contract's condition on the line's values and the optional ActEnabled callback must
// agree. An index outside the lines is refused quietly, while a null action throws.
bool CollectionTab::Allows(const RecordFormRowAction* action, std::int32_t index) const {
  if (action == nullptr) throw base::ArgumentNullException("act");
  if (index < 0 || index >= Count()) return false;
  const Line& line = lines_[static_cast<std::size_t>(index)];
  if (action->Enabled && !action->Enabled->Holds(ValueOf(line, action->Enabled->Driver))) return false;
  return ActEnabled ? ActEnabled(*action, line) : true;
}

// A rule locks the line against removal and editing if it is read-only; other rules are treated as
// no lock.
std::optional<RecordFormRowRule> CollectionTab::Locked(const Line& line) const {
  if (!RowRule) return std::nullopt;
  auto rule = RowRule(line);
  if (rule && rule->ReadOnly) return rule;
  return std::nullopt;
}

// Sets the Add button from the saved state and the refusal, then ends a pick in progress if adding
// is no longer allowed, so the picker cannot outlast its permission.
void CollectionTab::GateAdd() {
  if (addButton_) addButton_->SetIsEnabled(parentSaved_ && (!addRefusal_ || addRefusal_->empty()));
  if (!CanAdd() && IsPicking()) CancelPick();
}

bool CollectionTab::CanAdd() const {
  // Enabled, not visible, is what counts: OpenPicker hides the button, yet adding stays allowed
  // during the pick.
  return addButton_ && addButton_->IsEnabled();
}

void CollectionTab::SetAddRefusal(std::optional<std::string> refusal) {
  CheckDrawThread();
  addRefusal_ = std::move(refusal);
  const bool shows = addRefusal_ && !addRefusal_->empty();
  refusalText_->SetText(shows ? *addRefusal_ : std::string());
  refusalText_->SetIsVisible(shows);
  // Runs after addRefusal_ is stored, since the gate reads it. An empty refusal clears the text
  // and allows adding again.
  GateAdd();
}

void CollectionTab::SetRuleBroken(bool broken) {
  CheckDrawThread();
  // Setting the same state again returns here, so RuleChanged marks real changes.
  if (broken == ruleBroken_) return;
  ruleBroken_ = broken;
  // A broken rule drops the muted colour override, which makes the sentence stand out; a kept rule
  // gets it back.
  if (ruleText_) ruleText_->SetColor(broken ? std::nullopt : std::optional<gfx::Color>(Muted()));
  RuleChanged.Invoke();
}

std::optional<std::string> CollectionTab::RuleRefusal() const {
  if (ruleBroken_ && contract_->Rule && !contract_->Rule->empty()) return contract_->Rule;
  return std::nullopt;
}

void CollectionTab::Add() {
  if (!CanAdd()) return;
  if (contract_->Inline()) {
    Line line;
    // The new line carries a key without a value for each column, so its cells show as empty.
    for (const RecordFormCollectionColumn& column : contract_->Columns) line[column.Key] = std::nullopt;
    lines_.push_back(std::move(line));
    Refresh();
    Changed.Invoke();
    return;
  }
  // Listeners hear of the request before the dialog or the picker opens. If the contract has
  // neither, raising the event is all that happens.
  ActRequested.Invoke("add", -1);
  if (contract_->Authoring == "dialog" && contract_->Dialog)
    OpenDialog(-1);
  else if (contract_->Picker)
    OpenPicker();
}

// Checks the lock and the action's conditions again rather than relying on the link's enabled
// state, since it can also be called directly. The null test matters because Allows throws without
// an action.
void CollectionTab::RemoveAt(std::int32_t index) {
  CheckDrawThread();
  if (index < 0 || index >= Count()) return;
  if (Locked(lines_[static_cast<std::size_t>(index)])) return;
  if (removeAction_ != nullptr && !Allows(removeAction_, index)) return;
  lines_.erase(lines_.begin() + index);
  // Erasing shifts the later lines down by one, so the rebuild is needed to give their handlers
  // the right indexes.
  Refresh();
  Changed.Invoke();
}

void CollectionTab::EditAt(std::int32_t index) {
  CheckDrawThread();
  if (editAction_ == nullptr || index < 0 || index >= Count()) return;
  if (Locked(lines_[static_cast<std::size_t>(index)]) || !Allows(editAction_, index)) return;
  // The event comes first, then the dialog, in the same order as in Add.
  ActRequested.Invoke("edit", index);
  OpenDialog(index);
}

std::vector<std::string> CollectionTab::RequiredMissing() const {
  std::vector<std::string> missing;
  for (std::int32_t i = 0; i < Count(); ++i) {
    const Line& line = lines_[static_cast<std::size_t>(i)];
    for (const RecordFormCollectionColumn& column : contract_->Columns) {
      if (!column.Requirement || !column.Requirement->Holds(ValueOf(line, column.Requirement->Driver)))
        continue;
      const auto value = ValueOf(line, column.Key);
      if (value && !base::IsBlank(*value)) continue;
      missing.push_back(tabLabel_ + " \u203a line " + std::to_string(i + 1) + ": " + column.Label +
                        " is required.");
    }
  }
  return missing;
}

// The condition is tested against a value of the parent record, not of a line; without a
// RecordValue callback it is tested against none. HeaderActEnabled then has the last word.
bool CollectionTab::Holds(const RecordFormHeaderAct& act) const {
  if (act.Enabled) {
    const std::optional<std::string> value = RecordValue ? RecordValue(act.Enabled->Driver) : std::nullopt;
    if (!act.Enabled->Holds(value)) return false;
  }
  return HeaderActEnabled ? HeaderActEnabled(act) : true;
}

void CollectionTab::RefreshHeaderActs() {
  CheckDrawThread();
  for (const HeaderAct& entry : headerActs_) {
    const bool allowed = Holds(*entry.Act);
    entry.Button->SetIsEnabled(allowed);
    entry.Note->SetIsVisible(!allowed && !entry.Note->Text().empty());
  }
}

// An act that the contract does not list is refused.
bool CollectionTab::HeaderActAllowed(const std::string& act) const {
  for (const RecordFormHeaderAct& candidate : contract_->HeaderActs)
    if (candidate.Act == act) return Holds(candidate);
  return false;
}

void CollectionTab::PressHeaderAct(const std::string& act) {
  CheckDrawThread();
  // Record values may have changed since the last refresh, so the act is judged again at the press
  // and the buttons are brought up to date with it.
  RefreshHeaderActs();
  if (HeaderActAllowed(act)) ActRequested.Invoke(act, -1);
}

// Names the line key that stores a picked row's id: the explicit linkKey_ first, then the picker's
// key, then the id field derived from its options.
std::optional<std::string> CollectionTab::LinkKey() const {
  if (linkKey_) return linkKey_;
  if (!contract_->Picker) return std::nullopt;
  if (contract_->Picker->Key) return contract_->Picker->Key;
  return RecordForm::IdFieldFor(contract_->Picker->Options.Holds);
}

bool CollectionTab::IsPicking() const {
  return picker_ && picker_->IsVisible();
}

void CollectionTab::OpenPicker() {
  if (!picker_ || !contract_->Picker || !CanAdd()) return;
  const std::optional<std::string> key = LinkKey();
  // Ids already held by the lines go to the picker's filter, which can use them to judge a
  // candidate.
  std::set<std::string> linked;
  if (key)
    for (const Line& line : lines_)
      if (auto id = ValueOf(line, *key)) linked.insert(*id);
  // Sets the flag for the length of the scope and clears it on each way out, even when a callback
  // throws; a flag left set would make Picked ignore later choices.
  struct Refilling {
    bool& flag;
    explicit Refilling(bool& f) : flag(f) { flag = true; }
    ~Refilling() { flag = false; }
  };
  {
    // While the flag is set, Picked ignores selection changes, so emptying the rows and resetting
    // the selection cannot add a line.
    Refilling refilling(refilling_);
    picker_->Rows().clear();
    const RecordFormPicker& picker = *contract_->Picker;
    for (auto& candidate : PickerRows ? PickerRows(picker) : Rows{}) {
      // The contract's filter comes first, then the optional callback. Both read the candidate, so
      // it is moved into the picker after them.
      if (picker.Filter && !picker.Filter->Passes(candidate, picker_->IdOf(candidate), linked)) continue;
      if (PickerFilter && !PickerFilter(candidate)) continue;
      picker_->Rows().push_back(std::move(candidate));
    }
    picker_->SetSelectedIndex(-1);
  }
  picker_->SetIsVisible(true);
  if (addButton_) addButton_->SetIsVisible(false);
  picker_->OnClick();
}

void CollectionTab::Picked(int index) {
  if (refilling_ || !IsPicking() || index < 0 || index >= static_cast<int>(picker_->Rows().size())) return;
  // A copy, so the chosen row stays valid whatever later happens to the picker's rows.
  const tirsane::LookupBox::Row candidate = picker_->Rows()[static_cast<std::size_t>(index)];
  Line line;
  for (const RecordFormCollectionColumn& column : contract_->Columns)
    line[column.Key] = tirsane::LookupBox::FieldOf(candidate, column.Key);
  // Written after the columns, so the picked id wins if a column uses the same key.
  if (auto key = LinkKey()) line[*key] = picker_->IdOf(candidate);
  // The picker is put away before Refresh and Changed, so listeners find the tab out of picking
  // mode.
  CancelPick();
  lines_.push_back(std::move(line));
  Refresh();
  Changed.Invoke();
}

// Swaps the picker for the Add button and leaves lines_ alone, so it also serves as the closing
// step of a successful pick.
void CollectionTab::CancelPick() {
  if (picker_) picker_->SetIsVisible(false);
  if (addButton_) addButton_->SetIsVisible(true);
}

}  // namespace markup
