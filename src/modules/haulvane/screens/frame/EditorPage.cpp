/*
 * Builds a page around the record form parsed from its form contract and gives derived pages a
 * shared save cycle and control helpers. The constructor wires the frame's buttons: Save hands a
 * SaveAsync task to Working, while Cancel and Back raise Closed. SaveAsync awaits the derived
 * page's SendAsync, returns through the dispatcher held in ui_, then either closes the page with
 * true or keeps it open with the refusal in the footer.
 */
#include "modules/haulvane/screens/frame/EditorPage.h"

#include <exception>
#include <functional>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/RecordFormContract.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/screens/HaulvaneContracts.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/DictionaryRow.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

// The caption of a labelled row: a label or a text block.
std::optional<std::string> EditorCaptionOf(const tirsane::UiElement& element) {
  if (const auto* label = dynamic_cast<const tirsane::Label*>(&element)) return label->Text();
  if (const auto* text = dynamic_cast<const tirsane::TextBlock*>(&element)) return text->Text();
  return std::nullopt;
}

// The first text block at or under the element, depth first.
std::shared_ptr<tirsane::TextBlock> EditorFirstText(const std::shared_ptr<tirsane::UiElement>& element) {
  if (auto text = std::dynamic_pointer_cast<tirsane::TextBlock>(element)) return text;
  for (const auto& child : element->Children())
    if (auto found = EditorFirstText(child)) return found;
  return nullptr;
}

// The value of the first labelled row under root (a container whose first child reads the label),
// depth first.
std::shared_ptr<tirsane::TextBlock> EditorLabelled(const std::shared_ptr<tirsane::UiElement>& root,
                                                   const std::string& label) {
  const auto& children = root->Children();
  // An element whose first child has no caption yields nullopt, which equals no label. A matching
  // row without a text block in its second child does not end the search; it goes on into the
  // children.
  if (children.size() >= 2 && EditorCaptionOf(*children[0]) == label)
    if (auto value = EditorFirstText(children[1])) return value;
  for (const auto& child : children)
    if (auto found = EditorLabelled(child, label)) return found;
  return nullptr;
}

}  // namespace

EditorPage::EditorPage(const Ports& ports, std::string formFile, std::string noun, bool isNew)
    : formFile_(std::move(formFile)) {
  // Runs before the form file is read. With both ports missing, the exception names the command
  // port.
  if (!ports.Commands) {
    if (ports.CommandsMessage.empty()) throw base::ArgumentNullException(ports.CommandsName);
    throw base::ArgumentNullException(ports.CommandsName, ports.CommandsMessage);
  }
  if (!ports.Service) throw base::ArgumentNullException("service");
  auto contract = std::make_shared<const markup::RecordFormContract>(
      markup::RecordFormContract::Parse(HaulvaneContracts::Carried().Read(formFile_)));
  form_ = markup::RecordForm::Build(std::move(contract), isNew);
  const auto& frame = form_->Frame();
  frame->SetNoun(std::move(noun));
  // The handlers capture this, so their subscriptions are kept in the page's own subscriptions_.
  // changed_ is read when the button is pressed, so a status move stored since construction
  // counts.
  subscriptions_.push_back(frame->CancelRequested.SubscribeScoped([this] {
    CheckDrawThread();
    Closed.Invoke(changed_);
  }));
  subscriptions_.push_back(frame->BackRequested.SubscribeScoped([this] {
    CheckDrawThread();
    Closed.Invoke(changed_);
  }));
  subscriptions_.push_back(frame->SaveRequested.SubscribeScoped([this] {
    CheckDrawThread();
    // Without a subscriber nothing would take the task, so no save is started.
    if (!Working.HasSubscribers() || saving_) return;
    Working.Invoke(SaveAsync());
  }));
  SetRowSpacing(0);
  SetColumnSpacing(0);
  // Qualified because the static SetRows for lookups, declared in EditorPage, hides the grid's
  // method of that name.
  tirsane::Grid::SetRows({tirsane::GridLength::Star(1)});
  SetColumns({tirsane::GridLength::Star(1)});
  Add(frame->Frame()->Root(), 0, 0);
}

EditorPage::~EditorPage() = default;

void EditorPage::ShowHeader(const std::string& title, const std::optional<std::string>& state) {
  headerTitle_ = title;
  headerState_ = state;
  form_->Frame()->ShowHeader(title, form_->Contract().Subline(), state);
}

base::Task<> EditorPage::SaveAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  if (saving_) co_return;
  // Set before the first co_await, so a call made while the send is pending returns at the check
  // above.
  saving_ = true;
  SaveAnswer answer;
  // A catch block cannot co_await, so the exception is held here and rethrown after the thread
  // switch, once saving_ is cleared. A failed send therefore leaves the page able to save again.
  std::exception_ptr failure;
  try {
    auto sending = SendAsync(cancellation);
    answer = co_await std::move(sending);
  } catch (...) {
    failure = std::current_exception();
  }
  // The send may complete on another thread; page state and the form are touched only after this
  // switch.
  co_await tirsane::FrameSwitchAwaitable(ui_);
  saving_ = false;
  if (failure) std::rethrow_exception(failure);
  if (answer.Stored) {
    lastRefusal_.reset();
    form_->Frame()->MarkSaved();
    // Closed comes last on this path: a handler may let go of the page, and no member is used
    // after it.
    Closed.Invoke(true);
    co_return;
  }
  // Stored before OnRefused so an override can already read LastRefusal. A refusal without a
  // sentence stays nullopt here and shows as empty footer text.
  lastRefusal_ = answer.Refusal;
  OnRefused();
  form_->Frame()->ShowFooter(answer.Refusal.value_or(std::string()), SaveAfterRefusal());
}

tirsane::LookupBox::Row EditorPage::Row(const std::string& id, const Pairs& pairs) {
  tirsane::DictionaryRow::Fields fields;
  fields.emplace("_id", id);
  for (const auto& [key, value] : pairs) fields.emplace(key, value);
  return std::make_shared<const tirsane::DictionaryRow>(std::move(fields));
}

tirsane::LookupBox::Row EditorPage::Record(const Pairs& pairs) {
  tirsane::DictionaryRow::Fields fields;
  for (const auto& [key, value] : pairs) fields.emplace(key, value);
  return std::make_shared<const tirsane::DictionaryRow>(std::move(fields));
}

void EditorPage::SetRows(tirsane::LookupBox& lookup, std::vector<tirsane::LookupBox::Row> rows) {
  lookup.Rows() = std::move(rows);
  lookup.Sync();
}

void EditorPage::SetLookup(tirsane::LookupBox& lookup, const base::wire::NullableText& value) {
  const std::string& text = base::wire::TextOf(value);
  // Empty text is bound as no id, not as an empty id, and gets index -1. Other text is resolved to
  // an index after Sync.
  lookup.SetSelectedId(text.empty() ? std::nullopt : std::optional<std::string>(text));
  lookup.Sync();
  lookup.SetSelectedIndex(text.empty() ? -1 : lookup.Resolve(text));
  // A value not loaded yet stays bound, so it is selected once its record arrives.
  if (!text.empty() && lookup.SelectedIndex() < 0) lookup.SetSelectedId(text);
}

void EditorPage::SelectOption(tirsane::ComboBox& choice, const std::string& text) {
  const auto& items = choice.Items();
  int index = -1;
  // The first of several equal options wins. Without a match the index stays -1, which replaces an
  // earlier choice.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == text) {
      index = static_cast<int>(i);
      break;
    }
  choice.SetSelectedIndex(index);
}

// Accumulates in 64 bits and checks the limit after each digit, so long input cannot overflow. "
// +42 " gives 42; empty text, a lone sign and "4 2" give nullopt.
std::optional<std::int32_t> EditorPage::WholeNumber(std::string_view text) {
  const std::string trimmed = base::Trim(text);
  std::size_t at = 0;
  bool negative = false;
  if (at < trimmed.size() && (trimmed[at] == '-' || trimmed[at] == '+')) negative = trimmed[at++] == '-';
  if (at == trimmed.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; at < trimmed.size(); ++at) {
    const char c = trimmed[at];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Admits 2147483648, one above the positive limit, because "-2147483648" is valid. Without the
    // minus sign that value is turned down by the check after the loop.
    if (value > 2147483648LL) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > 2147483647LL) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::string EditorPage::SelectedIdOf(tirsane::LookupBox* lookup) {
  // A null lookup and one with nothing selected both give empty text, so callers cannot tell them
  // apart.
  if (lookup == nullptr) return {};
  return lookup->SelectedId().value_or(std::string());
}

void EditorPage::Lacks(const std::string& what) const {
  throw base::InvalidOperationException(formFile_ + " has no " + what + ".");
}

// Lacks throws when the form yields no such control, so the returned pointer is never null.
// Lookup, Choice and ReadOnlyKey keep the same rule.
std::shared_ptr<tirsane::TextBox> EditorPage::Text(const std::string& key) const {
  auto box = form_->Field<tirsane::TextBox>(key);
  if (!box) Lacks("text field '" + key + "'");
  return box;
}

std::shared_ptr<tirsane::LookupBox> EditorPage::Lookup(const std::string& key) const {
  auto lookup = form_->Field<tirsane::LookupBox>(key);
  if (!lookup) Lacks("lookup '" + key + "'");
  return lookup;
}

std::shared_ptr<tirsane::ComboBox> EditorPage::Choice(const std::string& key) const {
  auto choice = form_->Field<tirsane::ComboBox>(key);
  if (!choice) Lacks("choice '" + key + "'");
  return choice;
}

std::shared_ptr<tirsane::TextBlock> EditorPage::ReadOnlyKey(const std::string& key) const {
  auto text = form_->Field<tirsane::TextBlock>(key);
  if (!text) Lacks("read-only field '" + key + "'");
  return text;
}

std::shared_ptr<tirsane::TextBlock> EditorPage::ReadOnlyField(const std::string& label) const {
  // Tabs are searched in contract order and the first match wins; for a label repeated across
  // sections, FindRow narrows the search to one.
  for (const auto& tab : form_->Contract().Tabs())
    for (const auto& card : form_->SectionFrames(tab.Label))
      if (auto value = EditorLabelled(card, label)) return value;
  Lacks("read-only field labelled '" + label + "'");
}

std::shared_ptr<tirsane::TextBlock> EditorPage::FindRow(const std::string& section,
                                                        const std::string& label) const {
  for (const auto& tab : form_->Contract().Tabs()) {
    // Cards and sections are paired by index, so the loop stops at the shorter list. A matching
    // section without the row does not end the search: a later section of the same label may still
    // supply it.
    const auto cards = form_->SectionFrames(tab.Label);
    // The cards come in the tab's section order.
    for (std::size_t i = 0; i < cards.size() && i < tab.Sections.size(); ++i) {
      if (tab.Sections[i].Label != section) continue;
      if (auto value = EditorLabelled(cards[i], label)) return value;
    }
  }
  return nullptr;
}

void EditorPage::Layout() {
  // The form adapts to the current width first, so the grid pass arranges it in that state.
  form_->Frame()->ApplyWidth(Bounds().Width());
  Grid::Layout();
}

}  // namespace modules::haulvane
