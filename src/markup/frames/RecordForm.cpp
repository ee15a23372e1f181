/*
 * Turns a contract into live controls in two passes. Build first creates a body for each tab, and
 * MakeCell records the controls by key in controls_ along the way; the Wire methods then look
 * those controls up and subscribe the rules to their changes. The passes must stay in that order,
 * because a rule may name a field that sits in a later tab. Sections and fields are held as raw
 * pointers into the contract, which contract_ keeps alive for as long as the form lives.
 */
#include "markup/frames/RecordForm.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/contracts/RecordFormGrid.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/PartiesTab.h"
#include "markup/frames/ReadOnlyTable.h"
#include "markup/frames/RecordFormBody.h"
#include "markup/frames/RecordFormFrame.h"
#include "markup/frames/ScaleTable.h"
#include "markup/frames/SectionCard.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/DropDownButton.h"
#include "tirsane/controls/EndpointPicker.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/LookupBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/TokenBox.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/maps/PostalCodePicker.h"

namespace markup {

namespace gfx = tirsane::gfx;
using tirsane::Alignment;
using tirsane::GridLength;
using tirsane::GridUnitType;

namespace {

constexpr const char* RequiredText = "Required \u2014 Save waits for it.";

std::shared_ptr<tirsane::TextBlock> HintNote(const std::string& text, float width) {
  auto note = std::make_shared<tirsane::TextBlock>();
  note->SetText(text);
  note->SetFontSize(11.5f);
  note->SetHorizontalAlignment(Alignment::Start);
  note->SetBounds(gfx::Rect::FromXYWH(0, 0, width, 16));
  return note;
}

// Null options give a box with its defaults. Otherwise the id field is set even when the options
// name nothing they hold, because IdFieldFor falls back to "_id".
std::shared_ptr<tirsane::LookupBox> Lookup(const RecordFormOptions* options) {
  auto box = std::make_shared<tirsane::LookupBox>();
  if (options == nullptr) return box;
  if (options->ComposedLabel && !options->ComposedLabel->empty())
    box->SetDisplayTemplate(*options->ComposedLabel);
  box->SetIdField(RecordForm::IdFieldFor(options->Holds));
  if (options->Add) {
    box->SetShowAdd(true);
    box->SetAddText(options->Add->Label);
  }
  return box;
}

// A row of several fields, or a collection's header fields: one pixel column per field.
std::shared_ptr<tirsane::Grid> FieldRow(const std::vector<const RecordFormField*>& fields) {
  auto row = std::make_shared<tirsane::Grid>();
  row->SetAutoSize(true);
  row->SetPadding(0);
  row->SetHorizontalAlignment(Alignment::Start);
  row->SetColumnSpacing(RecordFormGrid::Gap());
  row->SetRows({GridLength{0, GridUnitType::Auto}});
  // Column j gets the width of fields[j], so callers must add their cells in the same order as the
  // list they passed in.
  for (const RecordFormField* field : fields)
    row->Columns().push_back({field->ResolvedWidth(), GridUnitType::Pixel});
  return row;
}

template <class T>
T* As(tirsane::UiElement& element) {
  return dynamic_cast<T*>(&element);
}

}  // namespace

RecordForm::RecordForm(std::shared_ptr<const RecordFormContract> contract,
                       std::shared_ptr<RecordFormFrame> frame, bool isNew)
    : contract_(std::move(contract)), frame_(std::move(frame)), isNew_(isNew) {
  frame_->SetRequiresChanges(!isNew_);
  frame_->ApplySave();
}

RecordForm::~RecordForm() = default;

std::shared_ptr<RecordForm> RecordForm::Build(std::shared_ptr<const RecordFormContract> contract, bool isNew,
                                              std::shared_ptr<ControlRegistry> registry) {
  if (!contract) throw base::ArgumentNullException("contract");
  auto frame = RecordFormFrame::Build(std::make_shared<tirsane::Panel>(), std::move(registry));
  // The constructor is private, so make_shared cannot reach it and the pointer is made by hand.
  std::shared_ptr<RecordForm> form(new RecordForm(contract, frame, isNew));

  std::vector<const RecordFormTab*> fieldTabs;
  for (const RecordFormTab& tab : contract->Tabs()) {
    if (base::IsBlank(tab.Label)) continue;
    // The label identifies a tab in tabBodies_, so the first tab with a label wins. A second
    // "Lines" tab is skipped before its body is built, and its fields get no controls from here.
    const bool taken = std::any_of(form->tabBodies_.begin(), form->tabBodies_.end(),
                                   [&](const auto& body) { return body.first == tab.Label; });
    if (taken) continue;
    std::shared_ptr<tirsane::UiElement> body;
    if (tab.Kind == "fields") {
      body = form->Sections(tab);
      fieldTabs.push_back(&tab);
    } else if (tab.Kind == "collection" && tab.Collection) {
      body = form->CollectionBody(tab);
    } else if (tab.Kind == "parties" && tab.Parties) {
      body = form->PartiesBody(tab);
    } else {
      // Any other kind, or a collection or parties tab without its data, still gets an empty
      // panel. The tab therefore appears, and SetTabBody can replace the panel later.
      body = std::make_shared<tirsane::Panel>();
    }
    form->tabBodies_.emplace_back(tab.Label, std::move(body));
  }
  if (!form->tabBodies_.empty()) {
    std::vector<std::string> labels;
    for (const auto& body : form->tabBodies_) labels.push_back(body.first);
    frame->ShowTabs(labels);
    form->activeTab_ = form->tabBodies_.front().first;
    frame->ShowBody(form->tabBodies_.front().second);
  }
  // The callback holds a plain pointer. The form owns the frame and the frame's event holds the
  // callback, so a shared_ptr captured here would close a cycle and keep the form alive.
  RecordForm* self = form.get();
  form->subscriptions_.push_back(frame->TabChanged.SubscribeScoped([self](const std::string& label) {
    // The body is looked up when the tab changes, not captured now, so a body swapped into
    // tabBodies_ afterwards is the one shown.
    for (const auto& [tab, body] : self->tabBodies_) {
      if (tab != label) continue;
      self->activeTab_ = tab;
      self->frame_->ShowBody(body);
      return;
    }
  }));

  const std::string& label = contract->Label();
  frame->SetNoun(label.empty() ? "record" : label);
  frame->SetListCrumb(label.empty() ? std::nullopt : std::optional<std::string>(label));
  frame->SetIsNew(isNew);
  frame->ShowHeader(label, contract->Subline(), std::nullopt);
  // Only "fields" tabs are tracked as a whole. A collection tab has its header fields tracked in
  // CollectionBody, and collection and parties bodies report edits through their own Changed
  // events.
  for (const RecordFormTab* tab : fieldTabs)
    for (const auto& [name, body] : form->tabBodies_)
      if (name == tab->Label) frame->TrackEdits(body);

  // Every tab must be built by now, because the rules skip any key that ControlOf cannot find.
  // Wire and WireVisibility also apply each rule once as they connect it, so RefreshSave starts
  // from the settled enabled and visible states.
  form->Wire();
  form->WireCollections();
  form->WireVisibility();
  form->WireSameFields();
  form->RefreshSave();
  form->WireStatus();
  return form;
}

// Gives each section its own automatic row, starting in column 0 and covering section.Span of the
// grid's MaxColumns fixed-width columns. The cards are also listed in sectionFrames_ with their
// section, which is where WireVisibility finds them.
std::shared_ptr<tirsane::UiElement> RecordForm::Sections(const RecordFormTab& tab) {
  auto body = std::make_shared<RecordFormBody>();
  auto& frames = sectionFrames_[tab.Label];
  frames.clear();
  for (std::size_t i = 0; i < tab.Sections.size(); ++i) {
    const RecordFormSection& section = tab.Sections[i];
    auto card = Section(section);
    card->SetGridRow(static_cast<std::int32_t>(i));
    card->SetGridColumn(0);
    card->SetGridColumnSpan(section.Span);
    body->AddChild(card);
    frames.emplace_back(&section, card);
  }
  const RecordFormGrid::Geometry& geometry = RecordFormGrid::Current();
  body->SetRows(std::vector<GridLength>(tab.Sections.size(), GridLength{0, GridUnitType::Auto}));
  body->SetColumns(std::vector<GridLength>(static_cast<std::size_t>(geometry.MaxColumns),
                                           GridLength{geometry.ColumnWidth, GridUnitType::Pixel}));
  body->SetColumnSpacing(geometry.Gap);
  body->SetRowSpacing(geometry.Gap);
  return body;
}

// Stacks an optional header and the field rows inside one card. Rows that hold several fields are
// also recorded in lines_, so that CloseLines can hide a row once all its cells are hidden.
std::shared_ptr<SectionCard> RecordForm::Section(const RecordFormSection& section) {
  auto stack = std::make_shared<tirsane::StackPanel>();
  stack->SetOrientation(tirsane::Orientation::Vertical);
  stack->SetAutoSize(true);
  const float gap = RecordFormGrid::Gap();
  stack->SetSpacing(gap);

  const bool kicker = section.Kicker && !section.Kicker->empty();
  if (!section.Label.empty() || kicker) {
    auto header = std::make_shared<tirsane::Grid>();
    header->SetAutoSize(true);
    header->SetPadding(0);
    header->SetHorizontalAlignment(Alignment::Start);
    header->SetColumnSpacing(8);
    header->SetRows({GridLength{0, GridUnitType::Auto}});
    // The title column exists even when the label is empty and only a kicker is given, so the
    // kicker is always placed in column 1.
    header->SetColumns({GridLength{0, GridUnitType::Auto}});
    auto title = std::make_shared<tirsane::Label>();
    title->SetText(section.Label);
    title->SetBold(true);
    title->SetFontSize(13);
    title->SetAutoSize(true);
    header->Add(title, 0, 0);
    if (kicker) {
      header->Columns().push_back(GridLength{0, GridUnitType::Auto});
      auto note = std::make_shared<tirsane::Label>();
      note->SetText(*section.Kicker);
      note->SetFontSize(11);
      note->SetIsEnabled(false);
      note->SetAutoSize(true);
      header->Add(note, 0, 1);
    }
    stack->AddChild(header);
    // The pointer is only compared by address, never read through. It gives 8 pixels after the
    // header and the normal grid gap between all other rows.
    const tirsane::UiElement* first = header.get();
    stack->SetSpacingBefore([first, gap](const tirsane::UiElement& previous, const tirsane::UiElement&) {
      return &previous == first ? 8.0f : gap;
    });
  }

  std::vector<std::vector<const RecordFormField*>> rows;
  for (const RecordFormField& field : section.Fields) {
    // Pair joins a field to the row of the field before it. Fields A, B with Pair, C and D with
    // Pair give the rows {A, B} and {C, D}. On the first field Pair has no row to join, so it
    // starts one.
    if (field.Pair && !rows.empty())
      rows.back().push_back(&field);
    else
      rows.push_back({&field});
  }
  std::vector<std::shared_ptr<tirsane::UiElement>> wide;
  for (const auto& row : rows) {
    if (row.size() == 1) {
      auto cell = MakeCell(section, *row.front());
      // ToSection counts only for a field alone in its row; in a shared row the column keeps its
      // pixel width.
      if (row.front()->ToSection) wide.push_back(cell);
      stack->AddChild(cell);
      continue;
    }
    auto grid = FieldRow(row);
    Line line{grid, {}};
    for (std::size_t j = 0; j < row.size(); ++j) {
      auto cell = MakeCell(section, *row[j]);
      grid->Add(cell, 0, static_cast<int>(j));
      line.Cells.push_back(cell);
    }
    lines_.push_back(std::move(line));
    stack->AddChild(grid);
  }
  auto card = std::make_shared<SectionCard>();
  card->AddChild(stack);
  card->SetSectionWide(std::move(wide));
  return card;
}

// Builds one field as a vertical stack of caption, control, hint and required mark, and registers
// the parts that the wiring looks up later. Registration happens as cells are built, so the order
// of fields in the contract decides which controls are already known here.
std::shared_ptr<tirsane::UiElement> RecordForm::MakeCell(const RecordFormSection& section,
                                                         const RecordFormField& field) {
  const float width = field.ResolvedWidth();
  auto cell = std::make_shared<tirsane::StackPanel>();
  cell->SetOrientation(tirsane::Orientation::Vertical);
  cell->SetAutoSize(true);
  cell->SetSpacing(4);
  cell->SetHorizontalAlignment(Alignment::Start);
  cell->SetBounds(gfx::Rect::FromXYWH(0, 0, width, 0));
  // A check box draws the field's label as its own text, so a caption would show it twice.
  if (field.Control != "CheckBox") {
    auto caption = std::make_shared<tirsane::Label>();
    caption->SetText(field.Label);
    caption->SetFontSize(11.5f);
    caption->SetAutoSize(true);
    cell->AddChild(caption);
  }
  const std::string placeholder = isNew_ && field.PlaceholderOnCreate
                                      ? *field.PlaceholderOnCreate
                                      : field.Placeholder.value_or(std::string());
  std::shared_ptr<tirsane::UiElement> control;
  // A chip list that derives from a postal-code picker of the same key shows that picker's chosen codes
  // here instead of under the picker.
  if ((field.Control == "TokenList" || field.Control == "ChipList") && field.Derive && field.Key)
    if (auto picker = std::dynamic_pointer_cast<tirsane::maps::PostalCodePicker>(ControlOf(*field.Key))) {
      // This works only when the picker was built before the chip list, since ControlOf knows just
      // the keys registered so far. Otherwise control stays null and an ordinary token box is made
      // below.
      picker->SetShowSelectedList(false);
      control = picker->SelectedList();
    }
  if (!control) control = Control(field, placeholder);
  control->SetHorizontalAlignment(Alignment::Start);
  if (dynamic_cast<ScaleTable*>(control.get()) != nullptr ||
      dynamic_cast<ReadOnlyTable*>(control.get()) != nullptr) {
    // The cell switches to percent along with the table, because a full-width table inside a cell
    // of fixed pixel width would be held to that width. With this unit the 100 is a share, not
    // pixels.
    for (tirsane::UiElement* element :
         {static_cast<tirsane::UiElement*>(control.get()), static_cast<tirsane::UiElement*>(cell.get())}) {
      element->SetWidthUnit(tirsane::SizeUnit::Percent);
      element->SetBounds(gfx::Rect::FromXYWH(0, 0, 100, element->Bounds().Height()));
    }
  } else {
    control->SetBounds(gfx::Rect::FromXYWH(0, 0, width, 28));
  }
  cell->AddChild(control);

  cells_.push_back({&section, &field, cell, control});
  // The first control built for a key keeps it. A chip list that shares its picker's key is not
  // registered, so ControlOf goes on returning the picker.
  if (field.Key && !controls_.contains(*field.Key)) controls_.emplace(*field.Key, control);
  // The target token control may not exist yet, so only its key is noted here and Wire connects
  // the two once everything is built.
  if (field.DraftFor)
    if (auto box = std::dynamic_pointer_cast<tirsane::TextBox>(control))
      tokenEntries_.emplace_back(box, *field.DraftFor);

  const std::string hint =
      isNew_ && field.HintOnCreate ? *field.HintOnCreate : field.Hint.value_or(std::string());
  if (!hint.empty()) cell->AddChild(HintNote(hint, width));
  // The mark is filed under the field's key, so a required field without a key gets none.
  if (field.Required && field.Key) {
    auto mark = HintNote(RequiredText, width);
    cell->AddChild(mark);
    requiredMarks_[*field.Key] = mark;
  }
  return cell;
}

std::shared_ptr<tirsane::UiElement> RecordForm::Control(const RecordFormField& field,
                                                        const std::string& placeholder) {
  const std::string& name = field.Control;
  if (name == "TextBox") {
    auto box = std::make_shared<tirsane::TextBox>();
    // A text box without a placeholder shows the field's format instead, or nothing when both are
    // missing.
    box->SetPlaceholder(!placeholder.empty() ? placeholder : field.Format.value_or(std::string()));
    return box;
  }
  if (name == "ReadOnly") {
    auto text = std::make_shared<tirsane::TextBlock>();
    text->SetFontSize(13);
    return text;
  }
  if (name == "CheckBox") {
    auto check = std::make_shared<tirsane::CheckBox>();
    check->SetText(field.Label);
    check->SetFontSize(13);
    return check;
  }
  if (name == "ComboBox") {
    // A literal list becomes a plain combo box; any other options become a lookup. With options
    // given only by kind, the first entry sets the lookup up, and with none at all Lookup receives
    // null and returns a bare box.
    if (field.Options && field.Options->Literal) {
      auto combo = std::make_shared<tirsane::ComboBox>();
      combo->Items() = *field.Options->Literal;
      return combo;
    }
    if (field.Options) return Lookup(&*field.Options);
    return Lookup(field.OptionsByKind.empty() ? nullptr : &field.OptionsByKind.begin()->second);
  }
  if (name == "TokenList" || name == "ChipList") {
    auto tokens = std::make_shared<tirsane::TokenBox>();
    tokens->SetPlaceholder(placeholder);
    return tokens;
  }
  if (name == "DatePicker") {
    auto picker = std::make_shared<tirsane::DatePicker>();
    picker->SetPlaceholder(placeholder.empty() ? "Pick a date..." : placeholder);
    picker->SetFormat("ddd, MMM d, yyyy");
    return picker;
  }
  if (name == "ScaleTable") {
    std::vector<std::string> rows;
    // Rows that are not given literally leave the scale table empty at this point.
    if (field.ScaleRows && field.ScaleRows->Literal) rows = *field.ScaleRows->Literal;
    return std::make_shared<ScaleTable>(rows);
  }
  if (name == "ReadOnlyTable") return std::make_shared<ReadOnlyTable>(field.Columns);
  if (name == "DropDownButton") {
    auto button = std::make_shared<tirsane::DropDownButton>();
    button->SetText(field.Label);
    return button;
  }
  if (name == "EndpointPicker") {
    auto picker = std::make_shared<tirsane::EndpointPicker>();
    std::vector<std::shared_ptr<tirsane::EndpointKind>> kinds;
    for (const RecordFormEndpointKind& kind : field.Kinds)
      kinds.push_back(std::make_shared<tirsane::EndpointKind>(kind.ToKind()));
    picker->SetKinds(std::move(kinds));
    picker->SetAutoSize(true);
    return picker;
  }
  if (name == "PostalCodePicker") {
    auto picker = std::make_shared<tirsane::maps::PostalCodePicker>();
    picker->SetSource(field.Options && field.Options->Source ? *field.Options->Source : "POSTAL");
    picker->SetIsReadOnly(field.ReadOnly);
    return picker;
  }
  // An unrecognised name gives an empty card rather than null, so MakeCell can use the result
  // without checking it.
  return std::make_shared<tirsane::Card>();
}

// Puts all the section's fields in a single row, whatever their Pair setting, and records it in
// lines_ so the row closes when every cell is hidden.
std::shared_ptr<tirsane::Grid> RecordForm::HeaderFields(const RecordFormSection& section) {
  std::vector<const RecordFormField*> fields;
  for (const RecordFormField& field : section.Fields) fields.push_back(&field);
  auto row = FieldRow(fields);
  Line line{row, {}};
  for (std::size_t j = 0; j < fields.size(); ++j) {
    auto cell = MakeCell(section, *fields[j]);
    row->Add(cell, 0, static_cast<int>(j));
    line.Cells.push_back(cell);
  }
  lines_.push_back(std::move(line));
  return row;
}

std::shared_ptr<tirsane::UiElement> RecordForm::CollectionBody(const RecordFormTab& tab) {
  const RecordFormCollection& collection = *tab.Collection;
  std::shared_ptr<tirsane::Grid> header;
  if (collection.Header) {
    header = HeaderFields(*collection.Header);
    frame_->TrackEdits(header);
  }
  // This shared_ptr points at the collection but shares ownership of the whole contract, so the
  // tab can keep using it without a copy. PartiesBody does the same.
  auto body = std::make_shared<CollectionTab>(
      tab.Label, std::shared_ptr<const RecordFormCollection>(contract_, &collection),
      !isNew_ || collection.Embedded, header);
  body->SetPadding(16);
  subscriptions_.push_back(body->Changed.SubscribeScoped([this] { frame_->ShowDirty(true, std::nullopt); }));
  collections_.emplace_back(tab.Label, body);
  return body;
}

std::shared_ptr<tirsane::UiElement> RecordForm::PartiesBody(const RecordFormTab& tab) {
  auto body =
      std::make_shared<PartiesTab>(std::shared_ptr<const RecordFormParties>(contract_, &*tab.Parties));
  body->SetPadding(16);
  subscriptions_.push_back(body->Changed.SubscribeScoped([this] {
    frame_->ShowDirty(true, std::nullopt);
    RefreshSave();
  }));
  // Shown only rechecks Save. Unlike Changed, it does not mark the form dirty.
  subscriptions_.push_back(body->Shown.SubscribeScoped([this] { RefreshSave(); }));
  parties_.emplace_back(tab.Label, body);
  return body;
}

// Depends on the form's mode alone: a field with only ReadOnlyOnEdit set can be filled in on a new
// record and is locked on an existing one.
bool RecordForm::ReadOnlyNow(const RecordFormField& field) const {
  return isNew_ ? field.ReadOnlyOnCreate : field.ReadOnlyOnEdit;
}

// Returns null for a key that has no control or whose control is not built yet; callers treat that
// as a rule to skip.
std::shared_ptr<tirsane::UiElement> RecordForm::ControlOf(const std::string& key) const {
  auto found = controls_.find(key);
  return found == controls_.end() ? nullptr : found->second;
}

// Connects the rules of single fields: read-only, enabled-by, required and add requests, then the
// draft boxes that feed token lists.
void RecordForm::Wire() {
  for (const RecordFormField* field : contract_->Fields()) {
    if (!field->Key) continue;
    auto control = ControlOf(*field->Key);
    if (!control) continue;
    if (ReadOnlyNow(*field)) control->SetIsEnabled(false);
    if (field->EnabledBy)
      if (auto driver = ControlOf(*field->EnabledBy)) {
        // Read-only wins over the driver: on an existing record a field with ReadOnlyOnEdit stays
        // disabled even when its driver has a value. The gate runs once straight away, so the
        // state is right before the first change.
        auto gate = [this, field, control, driver] {
          control->SetIsEnabled(HasValue(*driver) && !ReadOnlyNow(*field));
        };
        gate();
        OnChange(*driver, gate, subscriptions_);
      }
    if (field->Required)
      OnChange(
          *control, [this] { RefreshSave(); }, subscriptions_);
    if (auto* box = As<tirsane::LookupBox>(*control); box != nullptr && field->Options && field->Options->Add)
      subscriptions_.push_back(box->AddRequested.SubscribeScoped(
          [this, key = *field->Key, add = *field->Options->Add] { AddRequested.Invoke(key, add); }));
  }
  for (const auto& [entry, target] : tokenEntries_) {
    auto tokens = std::dynamic_pointer_cast<tirsane::TokenBox>(ControlOf(target));
    if (!tokens) continue;
    // Weak pointers keep the entry's own event from holding the entry alive. Submitting " 12 "
    // adds the token "12" and clears the box; blank text is ignored and left as it is.
    subscriptions_.push_back(entry->Submitted.SubscribeScoped(
        [entry = std::weak_ptr<tirsane::TextBox>(entry),
         tokens = std::weak_ptr<tirsane::TokenBox>(tokens)](const std::string&) {
          auto box = entry.lock();
          auto into = tokens.lock();
          if (!box || !into || base::IsBlank(box->Text())) return;
          into->AddToken(base::Trim(box->Text()));
          box->SetText("");
        }));
  }
}

void RecordForm::WireCollections() {
  for (const auto& [label, tab] : collections_) {
    // A plain pointer is enough in the callbacks, since collections_ owns the tab. RecordValue is
    // set before RefreshHeaderActs is first called, so the acts can already read the record's
    // fields.
    CollectionTab* collection = tab.get();
    collection->RecordValue = [this](const std::string& key) { return ValueOf(key); };
    for (const RecordFormHeaderAct& act : collection->Contract().HeaderActs) {
      if (!act.Enabled) continue;
      if (auto driver = ControlOf(act.Enabled->Driver))
        OnChange(
            *driver, [collection] { collection->RefreshHeaderActs(); }, subscriptions_);
    }
    collection->RefreshHeaderActs();
    subscriptions_.push_back(collection->RuleChanged.SubscribeScoped([this] { RefreshSave(); }));
  }
}

// Runs apply now and on every change of the driver, and returns true only when that was set up.
// With no predicate, no driver control or a driver without a change event it returns false and
// never calls apply, so the target stays as built.
bool RecordForm::Bind(const std::optional<RecordFormPredicate>& predicate, std::function<void(bool)> apply) {
  if (!predicate) return false;
  auto driver = ControlOf(predicate->Driver);
  if (!driver) return false;
  // A predicate with a value is tested against the driver's text; one without a value only asks
  // whether the driver holds anything.
  auto evaluate = [predicate = *predicate, driver, apply = std::move(apply)] {
    apply(predicate.Value ? predicate.Holds(ValueText(*driver)) : HasValue(*driver));
  };
  if (!OnChange(*driver, evaluate, subscriptions_)) return false;
  evaluate();
  return true;
}

// A row stays visible while at least one of its cells is. With two cells, hiding one changes
// nothing here, hiding both hides the row, and showing either brings it back.
void RecordForm::CloseLines() {
  for (const Line& line : lines_)
    line.Row->SetIsVisible(std::any_of(line.Cells.begin(), line.Cells.end(),
                                       [](const auto& cell) { return cell->IsVisible(); }));
}

// VisibleWhen is the rule as text and Visibility its predicate. When the text is there but Bind
// fails, the element stays visible and the rule is listed in unbound_, for example as "Terms › Due
// date: " followed by the text.
void RecordForm::WireVisibility() {
  for (const Cell& cell : cells_) {
    if (!cell.Field->VisibleWhen) continue;
    auto element = cell.Element;
    const bool bound = Bind(cell.Field->Visibility, [this, element](bool holds) {
      element->SetIsVisible(holds);
      CloseLines();
    });
    if (!bound)
      unbound_.push_back(cell.Section->Label + " \u203a " + cell.Field->Label + ": " +
                         *cell.Field->VisibleWhen);
  }
  for (const auto& [tab, frames] : sectionFrames_) {
    for (const auto& [section, card] : frames) {
      if (!section->VisibleWhen) continue;
      std::shared_ptr<tirsane::UiElement> element = card;
      // Hiding a whole card changes how the cards fit together, so the frame is reflowed; a hidden
      // field only needs its row closed.
      const bool bound = Bind(section->Visibility, [this, element](bool holds) {
        element->SetIsVisible(holds);
        frame_->Reflow();
      });
      if (!bound) unbound_.push_back(section->Label + ": " + *section->VisibleWhen);
    }
  }
}

// Resolves a path of exactly three trimmed labels: tab, section, field. "Details › Customer ›
// Buyer" finds the field Buyer in the section Customer of the tab Details. Any other number of
// parts, an unmatched label or a field without a key gives null, and the role is then not
// mirrored.
std::shared_ptr<tirsane::UiElement> RecordForm::SameField(const RecordFormPartyRole& role) const {
  if (!role.SameFieldAs) return nullptr;
  std::vector<std::string> parts;
  for (const std::string& part : base::Split(*role.SameFieldAs, U'\u203a')) parts.push_back(base::Trim(part));
  if (parts.size() != 3) return nullptr;
  for (const RecordFormTab& tab : contract_->Tabs()) {
    if (tab.Label != parts[0]) continue;
    for (const RecordFormSection& section : tab.Sections) {
      if (section.Label != parts[1]) continue;
      for (const RecordFormField& field : section.Fields)
        if (field.Label == parts[2]) return field.Key ? ControlOf(*field.Key) : nullptr;
    }
  }
  return nullptr;
}

// Keeps a party's organization picker and the form field it repeats on the same selection, in both
// directions. Nothing is copied while wiring; the first copy happens when either side changes.
void RecordForm::WireSameFields() {
  for (const auto& [label, tab] : parties_) {
    for (const RecordFormPartyRole& role : tab->Contract().Roles) {
      auto field = std::dynamic_pointer_cast<tirsane::LookupBox>(SameField(role));
      auto picker = tab->Organization(role.Key);
      if (!field || !picker) continue;
      // Each pair has its own flag, shared by both directions. It lives on the heap so that its
      // address stays valid when copying_ grows.
      copying_.push_back(std::make_unique<bool>(false));
      bool* copying = copying_.back().get();
      auto mirror = [copying](const std::shared_ptr<tirsane::LookupBox>& from,
                              const std::shared_ptr<tirsane::LookupBox>& to) {
        // Setting the other box can raise its SelectionChanged and call mirror the opposite way.
        // The flag ends that inner call at once, and the id comparison below skips copies that
        // would change nothing.
        if (*copying) return;
        const auto id = from->SelectedId();
        if (to->SelectedId() == id) return;
        *copying = true;
        to->SetSelectedId(id);
        to->Sync();
        *copying = false;
      };
      subscriptions_.push_back(
          field->SelectionChanged.SubscribeScoped([mirror, field, picker](int) { mirror(field, picker); }));
      subscriptions_.push_back(
          picker->SelectionChanged.SubscribeScoped([mirror, field, picker](int) { mirror(picker, field); }));
    }
  }
}

}  // namespace markup
