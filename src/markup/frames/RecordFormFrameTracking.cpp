/*
 * Finds the input controls in a tree of elements and ties each one's own change event to a plain
 * callback. Walk lists the elements, and Subscribe then decides by type which of them are inputs
 * and which event to use; TrackEdits runs the two in that order. IsClosed links them by stopping
 * Walk at composite inputs, so that such a control reports as one input instead of once more for
 * each inner part. The functions keep no state: subscriptions go into the caller's list, and
 * avoiding double tracking is the caller's task.
 */
#include <typeinfo>

#include "markup/frames/RecordFormFrame.h"
#include "markup/frames/ScaleTable.h"
#include "tirsane/controls/BladePane.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/ColorPicker.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/Expander.h"
#include "tirsane/controls/NumericUpDown.h"
#include "tirsane/controls/RadioButton.h"
#include "tirsane/controls/RatingControl.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/Slider.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/TimePicker.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/controls/TokenBox.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/maps/PostalCodePicker.h"

namespace markup {

namespace {

// Matches the exact runtime type only, so a class derived from T does not count. That differs from
// the dynamic_cast tests for TextBox and ComboBox, which accept derived classes too.
template <class T>
bool Is(const tirsane::UiElement& element) {
  return typeid(element) == typeid(T);
}

// Input controls whose own children (entry boxes, drop-downs, row ticks) are their business, not edits
// of the record in their own right.
bool IsClosed(const tirsane::UiElement& element) {
  // Every type listed here also has a branch in Subscribe. A new composite input needs both:
  // without an entry here its inner boxes would be subscribed as well, and without a branch there
  // its edits would go unnoticed.
  return dynamic_cast<const tirsane::TextBox*>(&element) != nullptr ||
         dynamic_cast<const tirsane::ComboBox*>(&element) != nullptr || Is<tirsane::TokenBox>(element) ||
         Is<tirsane::DatePicker>(element) || Is<tirsane::TimePicker>(element) || Is<ScaleTable>(element) ||
         Is<tirsane::TextArea>(element) || Is<tirsane::maps::PostalCodePicker>(element);
}

// The payload types cannot be deduced from the event, so callers name them after the event type;
// an event without arguments leaves the pack empty. The lambda takes the payload only to fit the
// event's signature and drops it.
template <class E, class... A>
void Attach(E& event, std::function<void()> handler, std::vector<base::EventSubscription>& into) {
  into.push_back(event.SubscribeScoped([handler = std::move(handler)](const A&...) { handler(); }));
}

}  // namespace

std::vector<std::shared_ptr<tirsane::UiElement>> RecordFormFrame::Walk(
    const std::shared_ptr<tirsane::UiElement>& root) {
  std::vector<std::shared_ptr<tirsane::UiElement>> produced;
  if (!root) return produced;
  // An explicit stack replaces recursion. The last element pushed is visited first, so a root with
  // children A and B yields root, B, A; callers should not rely on sibling order.
  std::vector<std::shared_ptr<tirsane::UiElement>> stack{root};
  while (!stack.empty()) {
    auto element = std::move(stack.back());
    stack.pop_back();
    if (!element) continue;
    produced.push_back(element);
    // The closed control itself is already in the result; only its inside is passed over.
    if (IsClosed(*element)) continue;
    for (const auto& child : element->Children()) stack.push_back(child);
    // These containers hand out their content through Content(), so it is followed separately from
    // Children(). Were an element reachable both ways it would be listed twice, which TrackEdits
    // absorbs through its set.
    std::shared_ptr<tirsane::UiElement> content;
    if (auto* scroll = dynamic_cast<tirsane::ScrollView*>(element.get()))
      content = scroll->Content();
    else if (auto* expander = dynamic_cast<tirsane::Expander*>(element.get()))
      content = expander->Content();
    else if (auto* blade = dynamic_cast<tirsane::BladePane*>(element.get()))
      content = blade->Content();
    if (content) stack.push_back(std::move(content));
  }
  return produced;
}

// At most one branch runs, so the handler is moved once and one subscription is added per call.
// Calling twice for the same element subscribes it twice.
bool RecordFormFrame::Subscribe(tirsane::UiElement& element, std::function<void()> handler,
                                std::vector<base::EventSubscription>& into) {
  if (auto* box = dynamic_cast<tirsane::TextBox*>(&element)) {
    Attach<decltype(box->TextChanged), std::string>(box->TextChanged, std::move(handler), into);
  } else if (Is<tirsane::TextArea>(element)) {
    // The static_cast relies on the exact type test just before it; the other branches of this
    // form do the same, so test and cast must name the same type.
    auto& area = static_cast<tirsane::TextArea&>(element);
    Attach<decltype(area.TextChanged), std::string>(area.TextChanged, std::move(handler), into);
  } else if (auto* combo = dynamic_cast<tirsane::ComboBox*>(&element)) {
    Attach<decltype(combo->SelectionChanged), int>(combo->SelectionChanged, std::move(handler), into);
  } else if (Is<tirsane::CheckBox>(element)) {
    auto& check = static_cast<tirsane::CheckBox&>(element);
    Attach<decltype(check.CheckedChanged), bool>(check.CheckedChanged, std::move(handler), into);
  } else if (Is<tirsane::ToggleSwitch>(element)) {
    auto& toggle = static_cast<tirsane::ToggleSwitch&>(element);
    Attach<decltype(toggle.Toggled), bool>(toggle.Toggled, std::move(handler), into);
  } else if (Is<tirsane::DatePicker>(element)) {
    auto& picker = static_cast<tirsane::DatePicker&>(element);
    Attach<decltype(picker.SelectedDateChanged), tirsane::DatePicker::Date>(picker.SelectedDateChanged,
                                                                            std::move(handler), into);
  } else if (Is<tirsane::TimePicker>(element)) {
    auto& picker = static_cast<tirsane::TimePicker&>(element);
    Attach<decltype(picker.SelectedTimeChanged), tirsane::TimePicker::Time>(picker.SelectedTimeChanged,
                                                                            std::move(handler), into);
  } else if (Is<tirsane::NumericUpDown>(element)) {
    auto& number = static_cast<tirsane::NumericUpDown&>(element);
    Attach<decltype(number.ValueChanged), float>(number.ValueChanged, std::move(handler), into);
  } else if (Is<tirsane::Slider>(element)) {
    auto& slider = static_cast<tirsane::Slider&>(element);
    Attach<decltype(slider.ValueChanged), float>(slider.ValueChanged, std::move(handler), into);
  } else if (Is<tirsane::RadioButton>(element)) {
    // Checked carries no payload, so no argument type is named. Each button is subscribed by
    // itself, not through a group.
    auto& radio = static_cast<tirsane::RadioButton&>(element);
    Attach<decltype(radio.Checked)>(radio.Checked, std::move(handler), into);
  } else if (Is<tirsane::SegmentedControl>(element)) {
    auto& segments = static_cast<tirsane::SegmentedControl&>(element);
    Attach<decltype(segments.SelectionChanged), int>(segments.SelectionChanged, std::move(handler), into);
  } else if (Is<tirsane::TokenBox>(element)) {
    auto& tokens = static_cast<tirsane::TokenBox&>(element);
    Attach<decltype(tokens.TokensChanged)>(tokens.TokensChanged, std::move(handler), into);
  } else if (Is<tirsane::maps::PostalCodePicker>(element)) {
    auto& picker = static_cast<tirsane::maps::PostalCodePicker&>(element);
    Attach<decltype(picker.CodesChanged)>(picker.CodesChanged, std::move(handler), into);
  } else if (Is<ScaleTable>(element)) {
    // The table is closed to Walk, so this one event stands for edits anywhere inside it.
    auto& table = static_cast<ScaleTable&>(element);
    Attach<decltype(table.Changed)>(table.Changed, std::move(handler), into);
  } else if (Is<tirsane::ColorPicker>(element)) {
    auto& picker = static_cast<tirsane::ColorPicker&>(element);
    Attach<decltype(picker.ColorChanged), tirsane::gfx::Color>(picker.ColorChanged, std::move(handler), into);
  } else if (Is<tirsane::RatingControl>(element)) {
    auto& rating = static_cast<tirsane::RatingControl&>(element);
    Attach<decltype(rating.ValueChanged), int>(rating.ValueChanged, std::move(handler), into);
  } else {
    // Not an input: the list is untouched, and TrackEdits leaves the element out of its set, so it
    // is tested again on the next walk.
    return false;
  }
  return true;
}

}  // namespace markup
