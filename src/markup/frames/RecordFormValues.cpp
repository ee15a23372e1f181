// The record form's values, save rule, status and host-placed elements.
#include <chrono>
#include <cstdio>
#include <set>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/components/ComponentInstance.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/PartiesTab.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "markup/frames/ScaleTable.h"
#include "markup/frames/SectionCard.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/EndpointPicker.h"
#include "tirsane/controls/LookupBox.h"
#include "tirsane/controls/StatusBadge.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/TokenBox.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/maps/PostalCodePicker.h"

namespace markup {

namespace {

// Matches T and every type derived from it. In a chain of tests the first match wins, so a derived
// control type has to be tested before its base.
template <class T>
T* ControlAs(tirsane::UiElement& element) {
  return dynamic_cast<T*>(&element);
}

// Matches only when the runtime type is T itself; a subclass gives null and falls through to the
// next test in the chain.
template <class T>
T* Exactly(tirsane::UiElement& element) {
  return typeid(element) == typeid(T) ? static_cast<T*>(&element) : nullptr;
}

// Folds empty text into no value, so that ValueOf has one way to say that nothing is there.
std::optional<std::string> NonEmpty(std::optional<std::string> text) {
  if (text && text->empty()) return std::nullopt;
  return text;
}

// Pads with zeros, so 5 March 2024 becomes "2024-03-05", the form ParseDate accepts back.
std::string DateText(const std::chrono::year_month_day& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

// Exactly "yyyy-MM-dd" naming a real day.
std::optional<std::chrono::year_month_day> ParseDate(const std::string& text) {
  // The length is tested first, so the fixed indexes here and below stay inside the string.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // Positions 4 and 7 are the dashes. Requiring digits everywhere else keeps out signs and spaces,
  // which std::stoi would accept, and means it cannot throw on the pieces cut below.
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  const std::chrono::year_month_day date{
      std::chrono::year(std::stoi(text.substr(0, 4))),
      std::chrono::month(static_cast<unsigned>(std::stoi(text.substr(5, 2)))),
      std::chrono::day(static_cast<unsigned>(std::stoi(text.substr(8, 2))))};
  // The parts may be numbers and still name no day: "2023-02-29" gets this far and is refused
  // here, while "2024-02-29" passes.
  if (!date.ok()) return std::nullopt;
  return date;
}

// Lets an action without arguments listen to an event that has some: the lambda takes the argument
// types A and drops their values. A appears nowhere in the parameters, so the caller has to spell
// it out to match the event. The subscription handle goes into the caller's list.
template <class E, class... A>
void AttachChange(E& event, std::function<void()> action, std::vector<base::EventSubscription>& into) {
  into.push_back(event.SubscribeScoped([action = std::move(action)](const A&...) { action(); }));
}

}  // namespace

// The inverse of ParseEndpoint as long as the kind holds no colon. An empty id leaves the colon at
// the end: "customer" with no id gives "customer:".
std::string RecordForm::EndpointText(std::string_view kind, std::string_view id) {
  return std::string(kind) + ":" + std::string(id);
}

// Splits at the first colon only, so "a:b:c" is kind "a" with id "b:c". Both "a" and "a:" give
// kind "a" without an id. A leading colon leaves no kind to split off, so ":7" is kept whole as
// the kind. Absent or empty text gives no endpoint at all.
std::optional<std::pair<std::string, std::optional<std::string>>> RecordForm::ParseEndpoint(
    const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  const auto colon = text->find(':');
  if (colon == std::string::npos || colon == 0) return std::pair{*text, std::optional<std::string>()};
  std::optional<std::string> id;
  if (colon + 1 < text->size()) id = text->substr(colon + 1);
  return std::pair{text->substr(0, colon), id};
}

// Reads the controls whose value is text already or nearly so. A check box answers "true" or
// "false" and so is never absent; a control that matches none of the tests gives no value. ValueOf
// handles dates, endpoints and text blocks before it comes here.
std::optional<std::string> RecordForm::ValueText(tirsane::UiElement& control) {
  if (auto* lookup = ControlAs<tirsane::LookupBox>(control)) return lookup->SelectedId();
  if (auto* combo = ControlAs<tirsane::ComboBox>(control)) return combo->SelectedItem();
  if (auto* box = ControlAs<tirsane::TextBox>(control)) return box->Text();
  if (auto* check = Exactly<tirsane::CheckBox>(control))
    return std::string(check->IsChecked() ? "true" : "false");
  return std::nullopt;
}

// Decides what counts as filled in, for both RequiredMissing and the required marks. Text of
// blanks alone is missing, and a check box has to be ticked. A control type not tested here counts
// as filled, so it can never hold up a save.
bool RecordForm::HasValue(tirsane::UiElement& control) {
  if (auto* lookup = Exactly<tirsane::LookupBox>(control)) {
    auto id = lookup->SelectedId();
    return id && !id->empty();
  }
  if (auto* combo = ControlAs<tirsane::ComboBox>(control)) return combo->SelectedIndex() >= 0;
  if (auto* box = ControlAs<tirsane::TextBox>(control)) return !base::IsBlank(box->Text());
  if (auto* area = Exactly<tirsane::TextArea>(control)) return !base::IsBlank(area->Text());
  if (auto* tokens = Exactly<tirsane::TokenBox>(control)) return !tokens->Tokens().empty();
  if (auto* postal = Exactly<tirsane::maps::PostalCodePicker>(control)) return !postal->Codes().empty();
  if (auto* scale = Exactly<ScaleTable>(control)) return !scale->Value().empty();
  if (auto* date = Exactly<tirsane::DatePicker>(control)) return date->SelectedDate().has_value();
  if (auto* check = Exactly<tirsane::CheckBox>(control)) return check->IsChecked();
  // Half an endpoint is not enough: kind "customer" without an id still counts as missing,
  // although ValueOf returns "customer:" for it.
  if (auto* endpoint = Exactly<tirsane::EndpointPicker>(control)) {
    const auto& value = endpoint->Value();
    return value && !value->Kind.empty() && value->Id && !value->Id->empty();
  }
  return true;
}

// Runs the action on the control's own change event, whatever arguments that event carries. Only
// one branch is taken, so the action is moved at most once. A false result means that the type has
// no change event known here and that nothing was added to the list.
bool RecordForm::OnChange(tirsane::UiElement& control, std::function<void()> action,
                          std::vector<base::EventSubscription>& into) {
  if (auto* box = ControlAs<tirsane::TextBox>(control))
    AttachChange<decltype(box->TextChanged), std::string>(box->TextChanged, std::move(action), into);
  else if (auto* area = Exactly<tirsane::TextArea>(control))
    AttachChange<decltype(area->TextChanged), std::string>(area->TextChanged, std::move(action), into);
  else if (auto* combo = ControlAs<tirsane::ComboBox>(control))
    AttachChange<decltype(combo->SelectionChanged), int>(combo->SelectionChanged, std::move(action), into);
  else if (auto* tokens = Exactly<tirsane::TokenBox>(control))
    AttachChange<decltype(tokens->TokensChanged)>(tokens->TokensChanged, std::move(action), into);
  else if (auto* date = Exactly<tirsane::DatePicker>(control))
    AttachChange<decltype(date->SelectedDateChanged), tirsane::DatePicker::Date>(date->SelectedDateChanged,
                                                                                 std::move(action), into);
  else if (auto* check = Exactly<tirsane::CheckBox>(control))
    AttachChange<decltype(check->CheckedChanged), bool>(check->CheckedChanged, std::move(action), into);
  else if (auto* postal = Exactly<tirsane::maps::PostalCodePicker>(control))
    AttachChange<decltype(postal->CodesChanged)>(postal->CodesChanged, std::move(action), into);
  else if (auto* scale = Exactly<ScaleTable>(control))
    AttachChange<decltype(scale->Changed)>(scale->Changed, std::move(action), into);
  else if (auto* endpoint = Exactly<tirsane::EndpointPicker>(control))
    AttachChange<decltype(endpoint->ValueChanged), std::optional<tirsane::EndpointValue>>(
        endpoint->ValueChanged, std::move(action), into);
  else
    return false;
  return true;
}

std::vector<std::string> RecordForm::ControlKeys() const {
  std::vector<std::string> keys;
  for (const auto& [key, control] : controls_) keys.push_back(key);
  return keys;
}

// Gives the value in the text form that SetValue takes back. An unknown key, an empty text and a
// control without a text form all give no value, so a caller cannot tell them apart.
std::optional<std::string> RecordForm::ValueOf(const std::string& key) const {
  auto control = ControlOf(key);
  if (!control) return std::nullopt;
  if (auto* date = Exactly<tirsane::DatePicker>(*control))
    return date->SelectedDate() ? std::optional<std::string>(DateText(*date->SelectedDate())) : std::nullopt;
  if (auto* endpoint = Exactly<tirsane::EndpointPicker>(*control)) {
    const auto& value = endpoint->Value();
    if (!value) return std::nullopt;
    return NonEmpty(EndpointText(value->Kind, value->Id.value_or(std::string())));
  }
  if (auto* text = Exactly<tirsane::TextBlock>(*control)) return NonEmpty(text->Text());
  return NonEmpty(ValueText(*control));
}

// The counterpart of ValueOf. An unknown key or a control type without a branch here is passed
// over silently; an absent value clears the control.
void RecordForm::SetValue(const std::string& key, const std::optional<std::string>& value) {
  auto control = ControlOf(key);
  if (!control) return;
  if (auto* lookup = ControlAs<tirsane::LookupBox>(*control)) {
    lookup->SetSelectedId(value);
    lookup->Sync();
  } else if (auto* combo = ControlAs<tirsane::ComboBox>(*control)) {
    // The value is matched against the items exactly. With items A, B and C, the value "C" selects
    // index 2; a value not in the list selects -1, which HasValue reads as nothing chosen.
    const auto& items = combo->Items();
    auto found = value ? std::find(items.begin(), items.end(), *value) : items.end();
    combo->SetSelectedIndex(found == items.end() ? -1 : static_cast<int>(found - items.begin()));
  } else if (auto* box = ControlAs<tirsane::TextBox>(*control)) {
    box->SetText(value.value_or(std::string()));
  } else if (auto* check = Exactly<tirsane::CheckBox>(*control)) {
    // Only "true" ticks the box, in any case and with blanks around it ignored; " True " does,
    // while "1", "yes" and an absent value untick it.
    const bool checked = value && base::EqualsOrdinalIgnoreCase(base::Trim(*value), "true");
    // The event is raised by hand and only on a real change, so setting the value the box already
    // has runs no handlers.
    if (check->IsChecked() != checked) {
      check->SetIsChecked(checked);
      check->CheckedChanged.Invoke(checked);
    }
  } else if (auto* date = Exactly<tirsane::DatePicker>(*control)) {
    // Text that ParseDate refuses clears the picker instead of leaving the earlier date in place.
    date->SetSelectedDate(value ? ParseDate(*value) : std::nullopt);
  } else if (auto* endpoint = Exactly<tirsane::EndpointPicker>(*control)) {
    auto parsed = ParseEndpoint(value);
    endpoint->SetValue(parsed ? std::optional<tirsane::EndpointValue>({parsed->first, parsed->second})
                              : std::nullopt);
  } else if (auto* text = Exactly<tirsane::TextBlock>(*control)) {
    text->SetText(value.value_or(std::string()));
  }
}

// Lists the keys still to be filled: fields first in contract order, then roles as "parties." plus
// the role key. The order matters, because RefreshSave names the first entry to the user. A
// required field without a key, or without a control on this form, is not listed, as the user
// could not fill it here.
std::vector<std::string> RecordForm::RequiredMissing() const {
  std::vector<std::string> missing;
  for (const RecordFormField* field : contract_->Fields()) {
    if (!field->Required || !field->Key) continue;
    auto control = ControlOf(*field->Key);
    if (control && !HasValue(*control)) missing.push_back(*field->Key);
  }
  for (const auto& [label, tab] : parties_) {
    for (const std::string& role : tab->RequiredMissing()) {
      const auto& roles = tab->Contract().Roles;
      auto found = std::find_if(roles.begin(), roles.end(), [&](const auto& r) { return r.Key == role; });
      // A role mirrored by a field of the record is counted through that field.
      if (found != roles.end() && SameField(*found)) continue;
      missing.push_back("parties." + role);
    }
  }
  return missing;
}

// Turns a key from RequiredMissing into the words the user sees. The "parties." prefix decides
// where to look, so such a key is never compared with the fields. A key that nothing matches comes
// back unchanged, so the sentence in the footer is never left without a subject.
std::string RecordForm::LabelFor(const std::string& key) const {
  if (key.starts_with("parties.")) {
    for (const auto& [label, tab] : parties_)
      for (const RecordFormPartyRole& role : tab->Contract().Roles)
        if ("parties." + role.Key == key) return role.Label;
    return key;
  }
  for (const RecordFormField* field : contract_->Fields())
    if (field->Key && *field->Key == key) return field->Label;
  return key;
}

// The first refusal in tab order wins; later tabs are not asked once one has refused.
std::optional<std::string> RecordForm::RuleRefusal() const {
  for (const auto& [label, tab] : collections_)
    if (auto refusal = tab->RuleRefusal()) return refusal;
  return std::nullopt;
}

// Worked out from the controls at each call, with nothing remembered, so it holds even when
// RefreshSave has not run since the last edit.
bool RecordForm::CanSave() const {
  return !RuleRefusal() && RequiredMissing().empty();
}

// Brings the marks and the footer in line with the controls. The marks come first because every
// footer case below may return early. The footer then follows a fixed precedence: a refusal by a
// collection, nothing required, nothing missing, and last the reason for waiting.
void RecordForm::RefreshSave() {
  for (const auto& [key, mark] : requiredMarks_) {
    auto control = ControlOf(key);
    mark->SetIsVisible(control && !HasValue(*control));
  }
  const std::string footer = contract_->Footer().value_or(std::string());
  if (auto refusal = RuleRefusal()) {
    frame_->ShowFooter(*refusal, false);
    return;
  }
  const auto fields = contract_->Fields();
  // Asks whether the contract requires anything at all, not whether something is missing now; a
  // filled required field still counts.
  bool anyRequired =
      std::any_of(fields.begin(), fields.end(), [](const auto* field) { return field->Required; });
  for (const auto& [label, tab] : parties_)
    for (const RecordFormPartyRole& role : tab->Contract().Roles) anyRequired = anyRequired || role.Required;
  if (!anyRequired) {
    // Kept as the contracts state it: a new record with a save rule waits even with nothing required.
    if (isNew_ && contract_->SaveRule())
      frame_->ShowFooter(*contract_->SaveRule(), false);
    else
      frame_->ShowFooter(footer, true);
    return;
  }
  const auto missing = RequiredMissing();
  if (missing.empty()) {
    frame_->ShowFooter(footer, true);
    return;
  }
  // The contract's own save rule is preferred to a built sentence. Without one, if the first
  // missing key has the label "Customer", the footer reads "Customer is required."
  frame_->ShowFooter(
      contract_->SaveRule() ? *contract_->SaveRule() : LabelFor(missing.front()) + " is required.", false);
}

// Finds the badge by name inside the frame's header component. Null covers a missing header, a
// header without content, an unknown name and a control of another type; WireStatus and ShowStatus
// then do nothing.
std::shared_ptr<tirsane::StatusBadge> RecordForm::StatusBadge() const {
  const auto& components = frame_->Frame()->Components();
  auto header = components.find("header");
  if (header == components.end() || !header->second->Content()) return nullptr;
  const auto* found = header->second->Component().Named().Find("statusBadge");
  return found == nullptr ? nullptr : std::dynamic_pointer_cast<tirsane::StatusBadge>(*found);
}

// Applies only when the contract's status has moves and the header has a badge. The handler just
// passes the wanted status on as TransitionRequested; what the badge shows is set through
// ShowStatus.
void RecordForm::WireStatus() {
  const auto& status = contract_->HeaderStatus();
  auto badge = StatusBadge();
  if (!status || !status->Moves() || !badge) return;
  subscriptions_.push_back(badge->TransitionRequested.SubscribeScoped(
      [this](const std::shared_ptr<tirsane::StatusOption>& option) {
        if (option) TransitionRequested.Invoke(option->Value);
      }));
  // Gives the badge a first state: the default status for a new record, no status for an existing
  // one until a later call supplies it.
  ShowStatus(std::nullopt, nullptr);
}

// Redraws the badge and its moves from scratch, so it can be called again after each change of
// status. Without a tone function every option is neutral.
void RecordForm::ShowStatus(const std::optional<std::string>& status, const ToneOf& toneOf) {
  const auto& header = contract_->HeaderStatus();
  auto badge = StatusBadge();
  if (!header || !header->Moves() || !badge) return;
  // A given status wins. Without one, a new record falls back to the contract's default and an
  // existing record shows none, rather than a status it may not have.
  const std::optional<std::string> shown = status ? status : isNew_ ? header->Default : std::nullopt;
  auto tone = [&](const std::string& value) { return toneOf ? toneOf(value) : tirsane::StatusTone::Neutral; };
  if (shown) {
    auto option = std::make_shared<tirsane::StatusOption>();
    option->Value = *shown;
    option->Text = *shown;
    option->Tone = tone(*shown);
    badge->SetCurrent(option);
  } else {
    badge->SetCurrent(nullptr);
  }
  // Cleared before the test below, so moves of the earlier status do not linger when the new one
  // offers none.
  badge->Transitions().clear();
  // A new record offers no moves even though it shows its default status. For the others, the
  // option carries the target status as value and text, and the move's label as verb: target
  // "closed", verb "Close".
  if (!isNew_ && shown) {
    for (const RecordFormTransition& move : header->PersonMoves(*shown)) {
      auto option = std::make_shared<tirsane::StatusOption>();
      option->Value = move.To;
      option->Text = move.To;
      option->Verb = move.Label;
      option->Tone = tone(move.To);
      badge->Transitions().push_back(option);
    }
  }
  badge->SetIsVisible(true);
}

std::shared_ptr<tirsane::UiElement> RecordForm::FirstTabBody() const {
  return tabBodies_.empty() ? nullptr : tabBodies_.front().second;
}

// Replaces the body of an existing tab and never adds a tab. The body of an inactive tab is only
// stored; the frame is told at once when the tab is the active one. An unknown label throws and
// lists the labels that would have worked.
void RecordForm::SetTabBody(const std::string& tab, std::shared_ptr<tirsane::UiElement> body) {
  if (!body) throw base::ArgumentNullException("body");
  for (auto& [label, current] : tabBodies_) {
    if (label != tab) continue;
    current = std::move(body);
    if (label == activeTab_) frame_->ShowBody(current);
    return;
  }
  std::vector<std::string> labels;
  for (const auto& entry : tabBodies_) labels.push_back(entry.first);
  throw base::ArgumentException(
      "'" + tab + "' is not one of this record's tabs (" + base::Join(", ", labels) + ").", "tab");
}

// An unknown tab label gives an empty list, not an error.
std::vector<std::shared_ptr<tirsane::UiElement>> RecordForm::SectionFrames(
    const std::string& tabLabel) const {
  std::vector<std::shared_ptr<tirsane::UiElement>> frames;
  auto found = sectionFrames_.find(tabLabel);
  if (found != sectionFrames_.end())
    for (const auto& [section, card] : found->second) frames.push_back(card);
  return frames;
}

// Places one element at the end of a section, or takes the earlier one away when the element is
// null. Sections are searched over all tabs in contract order and the first with the label wins,
// so a label used on two tabs reaches only the first.
void RecordForm::ShowInSection(const std::optional<std::string>& sectionLabel,
                               std::shared_ptr<tirsane::UiElement> element) {
  if (!sectionLabel) throw base::ArgumentNullException("sectionLabel");
  std::shared_ptr<tirsane::StackPanel> stack;
  std::vector<std::string> labels;
  std::set<std::string> seen;
  bool found = false;
  for (const RecordFormTab& tab : contract_->Tabs()) {
    auto frames = sectionFrames_.find(tab.Label);
    if (frames == sectionFrames_.end()) continue;
    for (const auto& [section, card] : frames->second) {
      // The search goes on after a match so that the error message can name every section, each
      // label once.
      if (seen.insert(section->Label).second) labels.push_back("'" + section->Label + "'");
      if (found || section->Label != *sectionLabel) continue;
      found = true;
      // A card can take an element only when its single child is a stack. Otherwise the stack
      // stays null and the call ends in the same exception as an unknown label.
      if (card->Children().size() == 1)
        stack = std::dynamic_pointer_cast<tirsane::StackPanel>(card->Children().front());
    }
  }
  if (!stack)
    throw base::ArgumentException("This form has no section '" + *sectionLabel +
                                      "' to show an element in; its sections are " +
                                      base::Join(", ", labels) + ".",
                                  "sectionLabel");
  // A section holds at most one hosted element, so the earlier wrapper leaves before the new one
  // is added. This also serves the null element, which removes without replacing.
  if (auto placed = hosted_.find(*sectionLabel); placed != hosted_.end()) {
    stack->RemoveChild(placed->second.get());
    hosted_.erase(placed);
  }
  if (element) {
    // The wrapper spans the full width, 100 being read as percent, and takes its height from its
    // content. It is the wrapper that is remembered in hosted_, so a later call can remove it
    // without knowing the element.
    auto wrapper = std::make_shared<tirsane::StackPanel>();
    wrapper->SetOrientation(tirsane::Orientation::Vertical);
    wrapper->SetAutoSize(true);
    wrapper->SetWidthUnit(tirsane::SizeUnit::Percent);
    wrapper->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 100, 0));
    wrapper->AddChild(std::move(element));
    stack->AddChild(wrapper);
    hosted_[*sectionLabel] = wrapper;
  }
  frame_->Reflow();
}

// Null when no collection tab has this label, which callers need to test; Parties answers in the
// same way.
std::shared_ptr<CollectionTab> RecordForm::Collection(const std::string& tabLabel) const {
  for (const auto& [label, tab] : collections_)
    if (label == tabLabel) return tab;
  return nullptr;
}

std::shared_ptr<PartiesTab> RecordForm::Parties(const std::string& tabLabel) const {
  for (const auto& [label, tab] : parties_)
    if (label == tabLabel) return tab;
  return nullptr;
}

}  // namespace markup
