/*
 * Builds one row of the settings page and keeps its editor in step with the settings store. The
 * constructor makes the editor that suits the definition's kind and subscribes to its events. A
 * generic editor's edit goes through Store, which writes the User layer and then calls onEdited_;
 * Reset clears that layer and calls it too. Neither refreshes the row: RefreshState carries the
 * store's value back to the control, with refreshing_ raised so that this isn't taken for an edit.
 * Layout derives the row's height from its wrapped description and any refusal.
 */
#include "host/settings/SettingRow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Text.h"
#include "host/settings/SettingTextBox.h"
#include "host/settings/SettingsStore.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/NumericUpDown.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/theme/Theme.h"

namespace host {

namespace {

using tirsane::gfx::Rect;

std::shared_ptr<tirsane::TextBlock> Text(std::string text, float fontSize) {
  auto block = std::make_shared<tirsane::TextBlock>();
  block->SetText(std::move(text));
  block->SetFontSize(fontSize);
  block->SetIsHitTestVisible(false);
  return block;
}

// Truncated toward zero and saturated: the editor carries a float.
std::int32_t ToInt(float value) {
  // NaN passes through std::clamp unchanged, and converting it to an integer is undefined, so it
  // is settled first.
  if (std::isnan(value)) return 0;
  // Done in double because float cannot hold the largest int32 exactly. 2.9 gives 2, -2.9 gives
  // -2, and 3e9 stops at 2147483647.
  const double truncated = std::trunc(static_cast<double>(value));
  return static_cast<std::int32_t>(std::clamp(truncated,
                                              static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                              static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

// Kind names are ASCII words.
std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// Bounds first, then the child's own layout, so a caller can read the size the child settled on
// straight afterwards.
void PlaceChild(const std::shared_ptr<tirsane::UiElement>& child, const Rect& rect) {
  tirsane::UiElement::Place(*child, rect);
  child->Layout();
}

}  // namespace

SettingRow::SettingRow(std::shared_ptr<const SettingDefinition> definition,
                       std::shared_ptr<SettingsStore> store, std::function<void()> onEdited,
                       std::function<void(const std::string&)> onAction, const EditorFunction& editorFor)
    : definition_(std::move(definition)),
      store_(std::move(store)),
      onEdited_(std::move(onEdited)),
      onAction_(std::move(onAction)) {
  SetBackground(tirsane::gfx::Color(0x00FFFFFFu));
  SetBounds(Rect{0, 0, 0, RowHeight});
  const auto& colors = tirsane::Theme::Current()->Colors;
  state_ = Text("", 10.5f);
  state_->SetColor(colors.TextMuted);
  reset_ = std::make_shared<tirsane::Button>();
  reset_->SetText("Reset");
  reset_->SetVariant(tirsane::ButtonVariant::Secondary);
  reset_->SetFontSize(10.5f);
  reset_->SetIsVisible(IsValueKind(definition_->Kind) && !definition_->ReadOnly);
  // The handler captures a bare `this`; the subscription is kept in subscriptions_ so that it ends
  // with the row.
  subscriptions_.push_back(reset_->Clicked.SubscribeScoped([this] {
    refusal_->SetText("");
    store_->Set(definition_->Id, std::nullopt, SettingScope::User);
    if (onEdited_) onEdited_();
  }));
  description_ = Text(definition_->Id + "  \u2014  " + definition_->Description, 12);
  description_->SetLineSpacing(1.25f);
  control_ = MakeControl(editorFor);
  refusal_ = Text("", 10.5f);
  AddChild(description_);
  AddChild(state_);
  AddChild(reset_);
  AddChild(control_);
  AddChild(refusal_);
  // Comes last because it touches state_, reset_ and control_, which must all exist by then.
  RefreshState();
}

// The order of the tests matters. Action, List and Custom are settled before ReadOnly is looked
// at, so a read-only Action still gets its button; only a read-only value kind becomes plain text.
std::shared_ptr<tirsane::UiElement> SettingRow::MakeControl(const EditorFunction& editorFor) {
  const SettingDefinition& d = *definition_;
  if (d.Kind == SettingKind::Action) {
    auto button = std::make_shared<tirsane::Button>();
    button->SetText(d.Label);
    button->SetVariant(tirsane::ButtonVariant::Secondary);
    button->SetFontSize(11.5f);
    subscriptions_.push_back(button->Clicked.SubscribeScoped([this] {
      if (onAction_) onAction_(definition_->Id);
    }));
    return button;
  }
  if (d.Kind == SettingKind::List || d.Kind == SettingKind::Custom) {
    // Without an editor function, or when it returns null, the row falls through to a placeholder
    // such as "(list — no editor supplied)".
    if (editorFor)
      if (auto editor = editorFor(definition_)) return editor;
    auto none = Text("(" + LowerAscii(SettingKindName(d.Kind)) + " \u2014 no editor supplied)", 11.5f);
    none->SetColor(tirsane::Theme::Current()->Colors.TextDisabled);
    noEditor_ = none;
    return none;
  }
  // Read once, here: RefreshState returns early for a read-only definition, so this text keeps the
  // value from when the row was built.
  if (d.ReadOnly) return Text(store_->GetString(d.Id), 12);
  switch (d.Kind) {
    case SettingKind::Bool: {
      auto toggle = std::make_shared<tirsane::ToggleSwitch>();
      toggle->SetFontSize(11);
      subscriptions_.push_back(toggle->Toggled.SubscribeScoped([this](bool on) { Store(on); }));
      return toggle;
    }
    case SettingKind::Int:
    case SettingKind::Double: {
      const bool whole = d.Kind == SettingKind::Int;
      auto number = std::make_shared<tirsane::NumericUpDown>();
      number->SetMinimum(0);
      number->SetMaximum(400);
      number->SetStep(whole ? 1.f : 0.5f);
      number->SetDecimals(whole ? 0 : 2);
      number->SetFontSize(12);
      subscriptions_.push_back(number->ValueChanged.SubscribeScoped([this, whole](float value) {
        if (whole)
          Store(ToInt(value));
        else
          Store(static_cast<double>(value));
      }));
      return number;
    }
    case SettingKind::Enum: {
      auto combo = std::make_shared<tirsane::ComboBox>();
      if (d.Options) combo->Items() = *d.Options;
      combo->SetFontSize(11.5f);
      subscriptions_.push_back(combo->SelectionChanged.SubscribeScoped([this](int index) {
        const auto& options = definition_->Options;
        // An index outside the options, such as -1, stores nothing.
        if (options && index >= 0 && index < static_cast<int>(options->size()))
          Store(options->at(static_cast<std::size_t>(index)));
      }));
      return combo;
    }
    // String is the only named kind that gets here; the others have a case above or returned
    // earlier.
    default: {
      auto box = std::make_shared<SettingTextBox>();
      box->SetFontSize(12);
      subscriptions_.push_back(
          box->Submitted.SubscribeScoped([this](const std::string& text) { Store(text); }));
      // Leaving the box keeps an edit; passing through it (Tab) writes nothing.
      box->OnLeft = [this](const std::string& text) {
        CheckDrawThread();
        if (text != store_->GetString(definition_->Id)) Store(text);
      };
      return box;
    }
  }
}

SettingRow::~SettingRow() {
  // OnLeft is a plain function holding `this`, not one of the scoped subscriptions, so it has to
  // be cleared by hand in case something else still holds the box.
  if (auto* box = dynamic_cast<SettingTextBox*>(control_.get())) box->OnLeft = nullptr;
}

void SettingRow::Store(std::optional<SettingValue> value) {
  // Bringing a control back to the store is not an edit.
  if (refreshing_) return;
  // Cleared before the write, so a refusal shown while Set or onEdited_ runs is not wiped out.
  refusal_->SetText("");
  store_->Set(definition_->Id, std::move(value), SettingScope::User);
  if (onEdited_) onEdited_();
}

bool SettingRow::HasValueState() const {
  return IsValueKind(definition_->Kind) && !definition_->ReadOnly;
}

// Needs Options to be present; RefreshState checks that first. With options "a" and "b", a stored
// "b" gives 1, and a value not in the list gives 0.
std::int32_t SettingRow::OptionIndex() const {
  const auto& options = *definition_->Options;
  auto found = std::find(options.begin(), options.end(), store_->GetString(definition_->Id));
  return found == options.end() ? 0 : static_cast<std::int32_t>(found - options.begin());
}

void SettingRow::RefreshState() {
  CheckDrawThread();
  if (!HasValueState()) {
    state_->SetText("");
    return;
  }
  const std::string_view source = store_->SourceOf(definition_->Id);
  const bool fromDefault = source == "Default";
  state_->SetText(fromDefault ? std::string() : "\u00B7 " + std::string(source));
  // Changes only whether Reset is enabled, not whether it is visible, so a refresh after Lock
  // doesn't bring it back.
  reset_->SetIsEnabled(!fromDefault);
  const std::string& id = definition_->Id;
  // The setters below may raise the same events as a user's edit; while this is up Store returns
  // at once, so a default isn't written into the User layer.
  refreshing_ = true;
  if (auto* toggle = dynamic_cast<tirsane::ToggleSwitch*>(control_.get())) {
    toggle->SetIsOn(store_->GetBool(id));
  } else if (auto* number = dynamic_cast<tirsane::NumericUpDown*>(control_.get())) {
    number->SetValue(definition_->Kind == SettingKind::Int ? static_cast<float>(store_->GetInt(id))
                                                           : static_cast<float>(store_->GetDouble(id)));
  } else if (auto* combo = dynamic_cast<tirsane::ComboBox*>(control_.get())) {
    if (definition_->Options) combo->SetSelectedIndex(OptionIndex());
  } else if (auto* box = dynamic_cast<tirsane::TextBox*>(control_.get())) {
    box->SetText(store_->GetString(id));
  }
  refreshing_ = false;
}

// Nothing in the row undoes this.
void SettingRow::Lock() {
  CheckDrawThread();
  locked_ = true;
  control_->SetIsEnabled(false);
  reset_->SetIsVisible(false);
}

void SettingRow::ShowRefusal(std::string sentence) {
  CheckDrawThread();
  refusal_->SetText(std::move(sentence));
}

void SettingRow::Layout() {
  // Colours follow the theme: a row built under one theme and shown after a switch reads in the new one.
  const auto& colors = tirsane::Theme::Current()->Colors;
  state_->SetColor(colors.TextMuted);
  if (noEditor_) noEditor_->SetColor(colors.TextDisabled);
  refusal_->SetColor(colors.StatusFail);
  Rect b = Bounds();
  const float width = b.Right - b.Left;
  // Placed before the height is worked out, because its bottom edge after wrapping decides that
  // height.
  PlaceChild(description_, Rect{b.Left, b.Top + 2, b.Right, b.Top + 38});
  // A description that wraps past two lines makes the row taller, so it never runs under the editor;
  // the stack places the rows below from the new height.
  // A refusal takes a line of its own under the editor.
  const float refusalHeight = refusal_->Text().empty() ? 0.f : RefusalLine;
  // A description ending 38 below the top gives 38 + 4 + 30 = 72, just RowHeight. One ending at 53
  // gives 87, or 105 with a refusal.
  const float height = std::max(RowHeight, description_->Bounds().Bottom - b.Top + 4 + 30) + refusalHeight;
  // Differences of half a unit or less are ignored, so rounding doesn't resize the row on each
  // pass.
  if (std::abs(height - b.Height()) > 0.5f) {
    SelfSize(*this, Rect{b.Left, b.Top, b.Right, b.Top + height});
    b = Bounds();
  }
  // Taking the refusal's height off again keeps the editor still when one appears: 72 - 30 and 90
  // - 30 - 18 both put it at 42.
  const float strip = b.Bottom - 30 - refusalHeight;
  // The 150 is what follows the control: 8 + 80 for the state, 8 + 54 for Reset. At width 500 the
  // control takes 350 and Reset ends at 500; from 570 up the control stays at 420.
  const float controlWidth = std::clamp(width - 150, 120.f, 420.f);
  PlaceChild(control_, Rect{b.Left, strip, b.Left + controlWidth, strip + 24});
  const float stateLeft = b.Left + controlWidth + 8;
  PlaceChild(state_, Rect{stateLeft, strip + 5, stateLeft + 80, strip + 19});
  const float resetLeft = stateLeft + 80 + 8;
  PlaceChild(reset_, Rect{resetLeft, strip, resetLeft + 54, strip + 24});
  PlaceChild(refusal_, Rect{b.Left, strip + 28, b.Right, strip + 28 + refusalHeight});
}

}  // namespace host
