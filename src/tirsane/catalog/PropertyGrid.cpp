/*
 * Turns one selected object into a scrollable column of editable rows with a status line beneath.
 * Rebuild walks the object's type chain, and CreateEditor picks a control for each property that
 * passes the visibility filter. Scalar editors report changes to SetValue, which calls the
 * property's setter, raises PropertyValueChanged and updates the footer. List editors bypass
 * SetValue: a button opens a dialog that works on the shared DynamicList itself and then raises
 * the event by hand.
 */
#include "tirsane/catalog/PropertyGrid.h"

#include <chrono>
#include <cmath>
#include <cstdint>

#include "base/Exceptions.h"
#include "base/FloatParse.h"
#include "base/InvalidCastException.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "tirsane/catalog/CollectionEditorPane.h"
#include "tirsane/catalog/ColorEditor.h"
#include "tirsane/catalog/DynamicList.h"
#include "tirsane/catalog/GroupHeader.h"
#include "tirsane/catalog/InspectableTypes.h"
#include "tirsane/catalog/PropertyGridRow.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/NumericUpDown.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

template <>
const TypeDescriptor& TypeOf<gfx::Color>();
template <>
const TypeDescriptor& TypeOf<std::chrono::year_month_day>();

namespace {

constexpr float kEditorHeight = 28;
constexpr float kEditorFontSize = 12.5f;

// Width 0 is a placeholder: PropertyGridRow::Layout takes the height an editor asks for and sets
// the position and width itself.
std::shared_ptr<UiElement> Sized(std::shared_ptr<UiElement> editor, float height = kEditorHeight) {
  editor->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, height));
  return editor;
}

std::string EditCaption(std::size_t count) {
  return "Edit\u2026 (" + std::to_string(count) + ")";
}

// A float to a 32-bit integer the way the system converts: halves to even, and a number outside the
// integer's range (or not a number at all) is refused with a sentence instead of wrapping.
std::optional<std::int32_t> ToInt32(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // The range is checked after rounding, so 2147483647.4 becomes 2147483647 and passes, while
  // 2147483647.5 rounds to 2147483648 and is refused. Casting an out-of-range double to an integer
  // would be undefined behaviour.
  const double rounded = std::nearbyint(value);
  if (rounded < -2147483648.0 || rounded > 2147483647.0) return std::nullopt;
  return static_cast<std::int32_t>(rounded);
}

constexpr const char* kOutOfIntRange = "The number must be a whole number from -2147483648 to 2147483647.";

// The number converted to the property's numeric type; none when an integer cannot hold it.
std::optional<DynamicValue> ToNumber(double value, const TypeDescriptor& number) {
  if (&number == &TypeOf<std::int32_t>()) {
    auto whole = ToInt32(value);
    if (!whole) return std::nullopt;
    return DynamicValue(*whole);
  }
  if (&number == &TypeOf<float>()) return DynamicValue(static_cast<float>(value));
  return DynamicValue(value);
}

std::optional<double> AsDouble(const DynamicValue& value) {
  if (const auto* i = value.TryGet<std::int32_t>()) return *i;
  if (const auto* f = value.TryGet<float>()) return *f;
  if (const auto* d = value.TryGet<double>()) return *d;
  return std::nullopt;
}

// Dialog handlers hold the grid weakly, so an open dialog does not keep it alive and can tell when
// it is gone. The grid must already be owned by a shared_ptr.
std::weak_ptr<PropertyGrid> WeakGrid(PropertyGrid& grid) {
  return std::static_pointer_cast<PropertyGrid>(grid.shared_from_this());
}

}  // namespace

// Builds the fixed frame: the rows sit inside the scroll view, and the footer is its sibling so
// that it stays put while they scroll. Rebuild then runs with nothing selected yet, so a new grid
// shows "No object selected".
PropertyGrid::PropertyGrid()
    : scroll_(std::make_shared<ScrollView>()),
      rows_(std::make_shared<StackPanel>()),
      footer_(std::make_shared<TextBlock>()) {
  SetCornerRadius(8);
  scroll_->SetScrollSpeed(40);
  scroll_->SetCornerRadius(8);
  scroll_->SetContentInsetRight(14);
  rows_->SetSpacing(0);
  rows_->SetPadding(6);
  rows_->SetStretchCross(true);
  rows_->SetAutoSize(true);
  scroll_->SetContent(rows_);
  AddChild(scroll_);
  footer_->SetFontSize(12);
  footer_->SetIsHitTestVisible(false);
  AddChild(footer_);
  Rebuild();
}

PropertyGrid::~PropertyGrid() = default;

// An equal value returns early, so after the selected object changed on its own the caller has to
// use Rebuild to refresh the editors.
void PropertyGrid::SetSelectedObject(DynamicValue value) {
  CheckDrawThread();
  if (value == selected_) return;
  selected_ = std::move(value);
  Rebuild();
}

const std::string& PropertyGrid::FooterText() const {
  return footer_->Text();
}

void PropertyGrid::AddRow(std::shared_ptr<UiElement> row) {
  rows_->AddChild(std::move(row));
}

void PropertyGrid::AddEmptyLabel(const std::string& text) {
  auto label = std::make_shared<Label>();
  label->SetText(text);
  label->SetFontSize(13);
  label->SetColor(Theme::Current()->Colors.TextMuted);
  label->SetIsHitTestVisible(false);
  AddRow(Sized(label, 30));
}

// Discards all rows and makes them again, so editor state such as half-typed text is lost. While
// rebuilding_ is set, change events from controls under construction cannot write into the object.
// Each return has to clear it, or SetValue would ignore later edits.
void PropertyGrid::Rebuild() {
  CheckDrawThread();
  rebuilding_ = true;
  rows_->ClearChildren();
  footer_->SetText("");
  if (selected_.IsNone()) {
    AddEmptyLabel("No object selected");
    rebuilding_ = false;
    return;
  }
  if (headerText_ && !headerText_->empty()) {
    auto header = std::make_shared<Label>();
    header->SetText(*headerText_);
    header->SetFontSize(11);
    header->SetColor(Theme::Current()->Colors.TextMuted);
    header->SetIsHitTestVisible(false);
    AddRow(Sized(header, 26));
  }
  // Set as soon as one type in the chain is registered, even if the filter hides all its
  // properties. A grid emptied by the filter alone therefore does not show the "No inspectable
  // properties" label.
  bool registered = false;
  for (const TypeDescriptor* type = selected_.Type(); type != nullptr; type = type->Base()) {
    const auto* declared = InspectableTypes::DeclaredBy(*type);
    if (declared == nullptr) continue;
    registered = true;
    // Copies, so a later registration that grows the registry's lists cannot pull them from under us.
    std::vector<std::shared_ptr<const InspectableProperty>> shown;
    for (const auto& property : *declared)
      if (!propertyVisible_ || propertyVisible_(std::string(property.Name())))
        shown.push_back(std::make_shared<const InspectableProperty>(property));
    if (shown.empty()) continue;
    AddRow(
        std::make_shared<GroupHeader>(type->Name(), groupStyle_ ? groupStyle_(type->Name()) : std::nullopt));
    for (const auto& property : shown)
      AddRow(std::make_shared<PropertyGridRow>(*this, property, CreateEditor(property)));
  }
  if (!registered) AddEmptyLabel("No inspectable properties");
  rebuilding_ = false;
}

// Common path for the scalar editors made here. The three exception types below count as a refusal
// and end in the footer; other exceptions reach the caller. A refusal does not reset the editor,
// which keeps what was entered.
void PropertyGrid::SetValue(const InspectableProperty& property, const DynamicValue& value) {
  CheckDrawThread();
  if (rebuilding_ || selected_.IsNone()) return;
  try {
    property.SetValue(selected_, value);
  } catch (const base::ArgumentException& e) {
    ShowFailure(property, e.Message());
    return;
  } catch (const base::InvalidCastException& e) {
    ShowFailure(property, e.Message());
    return;
  } catch (const base::InvalidOperationException& e) {
    ShowFailure(property, e.Message());
    return;
  }
  PropertyValueChanged.Invoke(std::string(property.Name()));
  ShowDescription(property);
}

void PropertyGrid::ShowDescription(const InspectableProperty& property) {
  CheckDrawThread();
  footer_->SetText(std::string(property.Name()) + " \u2014 " +
                   std::string(property.Description().value_or("(no description)")));
}

void PropertyGrid::ShowFailure(const InspectableProperty& property, const std::string& reason) {
  CheckDrawThread();
  footer_->SetText(std::string(property.Name()) + " \u2014 could not set: " + reason);
}

const TypeDescriptor* PropertyGrid::ModelListItemType(const TypeDescriptor& propertyType) {
  if (!propertyType.IsList() || propertyType.ElementType() == nullptr) return nullptr;
  return InspectableTypes::IsModel(*propertyType.ElementType()) ? propertyType.ElementType() : nullptr;
}

std::shared_ptr<UiElement> PropertyGrid::EditButton(
    std::size_t count, std::function<void(const std::shared_ptr<Button>&)> open) {
  auto button = std::make_shared<Button>();
  button->SetFontSize(12);
  button->SetText(EditCaption(count));
  // The button owns this handler, so it is captured weakly; a shared_ptr would form a cycle and
  // the button would never be freed.
  button->Clicked.Subscribe([weak = std::weak_ptr<Button>(button), open = std::move(open)] {
    if (auto self = weak.lock()) open(self);
  });
  return Sized(button);
}

// The order of the tests matters. Lists come first because their contents can be edited in place
// even when the property has no setter. Next, a property without a setter gets null, which makes
// its row show text. After that a nullable type is unwrapped, so an optional float and a plain
// float reach the same branch.
std::shared_ptr<UiElement> PropertyGrid::CreateEditor(
    const std::shared_ptr<const InspectableProperty>& property) {
  CheckDrawThread();
  const TypeDescriptor& type = property->PropertyType();
  const DynamicValue value = selected_.IsNone() ? DynamicValue() : property->GetValue(selected_);
  const auto* list = value.AsList();

  if (list != nullptr && type.IsList() && type.CollectionWord() == "list" &&
      type.ElementType() == &TypeOf<std::string>()) {
    return EditButton((*list)->Count(),
                      [this, property, items = *list](const std::shared_ptr<Button>& button) {
                        CheckDrawThread();
                        OpenStringListEditor(*property, items, button);
                      });
  }
  if (const TypeDescriptor* itemType = ModelListItemType(type); itemType != nullptr && list != nullptr) {
    return EditButton((*list)->Count(),
                      [this, property, itemType, items = *list](const std::shared_ptr<Button>& button) {
                        CheckDrawThread();
                        OpenCollectionEditor(*property, items, *itemType, button);
                      });
  }
  if (!property->HasSetter()) return nullptr;

  const TypeDescriptor& u = type.IsNullable() ? *type.ElementType() : type;
  if (&u == &TypeOf<bool>()) {
    auto check = std::make_shared<CheckBox>();
    check->SetBoxSize(24.0f);
    // A nullable bool without a value looks the same as false. The state is set before
    // subscribing, so showing it does not count as an edit.
    const auto* on = value.TryGet<bool>();
    check->SetIsChecked(on != nullptr && *on);
    check->CheckedChanged.Subscribe(
        [this, property](bool state) { SetValue(*property, DynamicValue(state)); });
    check->SetBounds(gfx::Rect::FromXYWH(0, 0, 24, 24));
    return check;
  }
  if (u.IsEnum()) {
    const auto* values = InspectableTypes::ValuesOf(u);
    if (values == nullptr) return nullptr;
    auto combo = std::make_shared<ComboBox>();
    combo->SetFontSize(kEditorFontSize);
    // Stays -1, meaning no selection, when the value is none or not in the list. With equal
    // entries the first wins: for the values A, B, B and a current B the index is 1.
    int selected = -1;
    for (std::size_t i = 0; i < values->size(); ++i) {
      combo->Items().push_back((*values)[i].ToString().value_or(""));
      if (selected < 0 && !value.IsNone() && (*values)[i] == value) selected = static_cast<int>(i);
    }
    combo->SetSelectedIndex(selected);
    combo->SelectionChanged.Subscribe([this, property, values](int index) {
      if (index >= 0 && static_cast<std::size_t>(index) < values->size())
        SetValue(*property, (*values)[static_cast<std::size_t>(index)]);
    });
    return Sized(combo);
  }
  if (&u == &TypeOf<std::int32_t>() || &u == &TypeOf<float>() || &u == &TypeOf<double>())
    return NumberEditor(property, u, value);
  if (&u == &TypeOf<std::string>()) return TextEditor(property, value);
  if (&u == &TypeOf<gfx::Color>()) return std::make_shared<ColorEditor>(*this, property, type.IsNullable());
  if (&u == &TypeOf<std::chrono::year_month_day>()) {
    auto picker = std::make_shared<DatePicker>();
    picker->SetPlaceholder("Pick a date...");
    picker->SetFormat("ddd, MMM d, yyyy");
    if (const auto* date = value.TryGet<std::chrono::year_month_day>()) picker->SetSelectedDate(*date);
    picker->SelectedDateChanged.Subscribe([this, property](const std::chrono::year_month_day& date) {
      SetValue(*property, DynamicValue::Boxed(date));
    });
    return Sized(picker);
  }
  return nullptr;
}

// A plain number gets a spinner and a nullable one a text box, because an empty box can express
// none, which the spinner's float cannot.
std::shared_ptr<UiElement> PropertyGrid::NumberEditor(
    const std::shared_ptr<const InspectableProperty>& property, const TypeDescriptor& number,
    const DynamicValue& value) {
  const bool whole = &number == &TypeOf<std::int32_t>();
  if (!property->PropertyType().IsNullable()) {
    auto spinner = std::make_shared<NumericUpDown>();
    spinner->SetMinimum(-1000000);
    spinner->SetMaximum(1000000);
    spinner->SetDecimals(whole ? 0 : 2);
    // Whole numbers within the limits of 1000000 either way pass through float exactly, since
    // float holds integers exactly up to 16777216.
    spinner->SetValue(static_cast<float>(AsDouble(value).value_or(0)));
    spinner->ValueChanged.Subscribe([this, property, type = &number](float changed) {
      if (auto converted = ToNumber(changed, *type)) SetValue(*property, *converted);
    });
    return Sized(spinner);
  }
  auto box = std::make_shared<TextBox>();
  box->SetFontSize(kEditorFontSize);
  box->SetPlaceholder("(theme)");
  // Filled before subscribing, so that text rounded for display is not written back over a more
  // precise value.
  if (auto current = AsDouble(value)) box->SetText(base::Format(static_cast<float>(*current), "0.##"));
  box->TextChanged.Subscribe([this, property, type = &number](const std::string& text) {
    const std::string trimmed = base::Trim(text);
    if (trimmed.empty()) {
      SetValue(*property, DynamicValue());
      return;
    }
    const auto parsed = base::ParseInvariantDouble(trimmed);
    // Text that is not a number yet, such as a lone minus sign, leaves the property and the footer
    // as they are.
    if (!parsed) return;
    // For an integer property "2.5" is stored as 2, while "3000000000" does not fit and is
    // reported.
    if (auto converted = ToNumber(*parsed, *type)) {
      SetValue(*property, *converted);
    } else if (!rebuilding_) {
      // ShowFailure has no rebuild check of its own, unlike SetValue, hence the test above.
      ShowFailure(*property, kOutOfIntRange);
    }
  });
  return Sized(box);
}

// Offers a fixed choice when propertyChoices_ returns at least one entry for the name, and free
// text otherwise. An absent string is shown as empty, and clearing the box writes an empty string
// rather than none.
std::shared_ptr<UiElement> PropertyGrid::TextEditor(
    const std::shared_ptr<const InspectableProperty>& property, const DynamicValue& value) {
  const auto* text = value.TryGet<std::string>();
  const std::string current = text != nullptr ? *text : std::string();
  if (propertyChoices_) {
    auto choices = propertyChoices_(std::string(property->Name()));
    if (!choices.empty()) {
      auto combo = std::make_shared<ComboBox>();
      combo->SetFontSize(kEditorFontSize);
      combo->Items() = choices;
      const auto at = std::find(choices.begin(), choices.end(), current);
      combo->SetSelectedIndex(at == choices.end() ? -1 : static_cast<int>(at - choices.begin()));
      // Holds its own copy of the choices, so an index still means the entry shown even if the
      // function would now answer differently.
      combo->SelectionChanged.Subscribe([this, property, choices](int index) {
        if (index >= 0 && static_cast<std::size_t>(index) < choices.size())
          SetValue(*property, DynamicValue(choices[static_cast<std::size_t>(index)]));
      });
      return Sized(combo);
    }
  }
  auto box = std::make_shared<TextBox>();
  box->SetFontSize(kEditorFontSize);
  box->SetText(current);
  box->TextChanged.Subscribe(
      [this, property](const std::string& changed) { SetValue(*property, DynamicValue(changed)); });
  return Sized(box);
}

// Edits the list as text and rewrites it when OK is pressed; Cancel leaves it untouched. Without a
// scene there is nowhere to show the dialog, and the call does nothing.
void PropertyGrid::OpenStringListEditor(const InspectableProperty& property,
                                        const std::shared_ptr<DynamicList>& list,
                                        const std::shared_ptr<Button>& button) {
  CheckDrawThread();
  UiScene* scene = Scene();
  if (scene == nullptr) return;
  std::string joined;
  for (std::size_t i = 0; i < list->Count(); ++i) {
    if (i > 0) joined += "\n";
    joined += list->ItemAt(i).ToString().value_or("");
  }
  auto area = std::make_shared<TextArea>();
  area->SetText(std::move(joined));
  area->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, 200));

  auto dialog = std::make_shared<Dialog>();
  dialog->SetTitle(std::string(property.Name()) + " \u2014 one item per line");
  dialog->SetWidth(380);
  dialog->SetContent(area);
  auto cancel = std::make_shared<Button>();
  cancel->SetText("Cancel");
  cancel->SetVariant(ButtonVariant::Secondary);
  auto ok = std::make_shared<Button>();
  ok->SetText("OK");
  dialog->Buttons() = {cancel, ok};
  dialog->SyncChildren();

  // The dialog owns the buttons and they own these handlers, so a shared_ptr to the dialog here
  // would be a cycle.
  Dialog* raw = dialog.get();
  cancel->Clicked.Subscribe([raw] { raw->Close(); });
  // The property is copied because a Rebuild while the dialog is open may drop the row that held
  // the original.
  ok->Clicked.Subscribe([weak = WeakGrid(*this), raw, area, list, button,
                         owned = std::make_shared<const InspectableProperty>(property)] {
    auto grid = weak.lock();
    if (!grid) return;
    try {
      // Refills the same list object, so no setter is called and the event below has to be raised
      // by hand. Empty lines are dropped: a carriage return and two line feeds between a and b
      // still give just the items a and b.
      list->Clear();
      for (const std::string& piece : base::Split(area->Text(), '\n')) {
        std::string item = piece;
        while (!item.empty() && item.back() == '\r') item.pop_back();
        if (!item.empty()) list->Append(DynamicValue(std::move(item)));
      }
    } catch (const base::NotSupportedException& e) {
      // A list handed out as a snapshot cannot be edited in place; say so instead of failing.
      raw->Close();
      grid->ShowFailure(*owned, e.Message());
      return;
    }
    button->SetText(EditCaption(list->Count()));
    raw->Close();
    grid->PropertyValueChanged.Invoke(std::string(owned->Name()));
  });
  scene->ShowDialog(dialog);
}

// The pane is handed the shared list itself, so Done has nothing to commit: it refreshes the
// caption, closes the dialog and raises the event whether or not an item changed.
void PropertyGrid::OpenCollectionEditor(const InspectableProperty& property,
                                        const std::shared_ptr<DynamicList>& list,
                                        const TypeDescriptor& itemType,
                                        const std::shared_ptr<Button>& button) {
  CheckDrawThread();
  UiScene* scene = Scene();
  if (scene == nullptr) return;
  auto dialog = std::make_shared<Dialog>();
  dialog->SetTitle(std::string(property.Name()) + " \u2014 " + itemType.Name() + " collection");
  dialog->SetWidth(600);
  dialog->SetContent(std::make_shared<CollectionEditorPane>(list, itemType));
  auto done = std::make_shared<Button>();
  done->SetText("Done");
  dialog->Buttons() = {done};
  dialog->SyncChildren();
  Dialog* raw = dialog.get();
  done->Clicked.Subscribe([weak = WeakGrid(*this), raw, list, button, name = std::string(property.Name())] {
    button->SetText(EditCaption(list->Count()));
    raw->Close();
    if (auto grid = weak.lock()) grid->PropertyValueChanged.Invoke(name);
  });
  scene->ShowDialog(dialog);
}

// In a grid 300 high with its top at 0, the scroll view gets 242 and the footer text starts at
// 250. A grid lower than kFooterHeight gives the scroll view height 0 instead of a negative one.
void PropertyGrid::Layout() {
  const gfx::Rect& b = Bounds();
  Place(*scroll_, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), std::max(0.0f, b.Height() - kFooterHeight)));
  Place(*footer_,
        gfx::Rect::FromXYWH(b.Left + 12, b.Bottom - 50, b.Width() - 24, footer_->Bounds().Height()));
  Panel::Layout();
}

void PropertyGrid::Draw(gfx::Canvas& canvas) {
  canvas.Save();
  canvas.ClipRect(Bounds());
  Panel::Draw(canvas);
  canvas.Restore();
}

// Chromeless wins over a background set on the grid, and that wins over the theme, so a grid with
// its own background keeps it when disabled.
gfx::Color PropertyGrid::ResolveBackground(const ColorTokens& colors) const {
  if (chromeless_) return gfx::Colors::Transparent;
  if (Background()) return *Background();
  return IsEffectivelyEnabled() ? colors.Surface : colors.ControlDisabled;
}

void PropertyGrid::OnDraw(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  const auto& colors = Theme::Current()->Colors;
  const gfx::Color border = IsEffectivelyEnabled() ? colors.Border : colors.BorderDisabled;
  if (!chromeless_) {
    Panel::OnDraw(canvas);
    // The half-unit inset keeps the 1-wide outline, which is centred on its path, inside the clip
    // set by Draw.
    canvas.DrawRoundRect(b.Inflate(-0.5f, -0.5f), CornerRadius(), CornerRadius(),
                         gfx::StrokePaint(border, 1));
  }
  gfx::Paint line;
  line.Color = border;
  // Drawn in chromeless mode too, along the footer's top edge where the scroll view ends.
  canvas.DrawRect(
      gfx::Rect::FromLTRB(b.Left, b.Bottom - kFooterHeight, b.Right, b.Bottom - kFooterHeight + 1), line);
}

}  // namespace tirsane
