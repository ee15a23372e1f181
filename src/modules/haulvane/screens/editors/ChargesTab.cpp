/*
 * Turns charges into text rows for a CollectionTab and back into input lines, and has unrated rows
 * priced. Show fills the picker records and the rows, and Lines reads the rows back. A press on
 * the rating act runs through RatingInputs, RateAsync and Apply, which identify a row by its
 * position in the tab. Results that need a choice wait in a queue, and ShowNextPick and ClosePick
 * take them one dialog at a time. The tab holds the current row values, so Apply copies them,
 * changes the copy and shows it again.
 */
#include "modules/haulvane/screens/editors/ChargesTab.h"

#include <algorithm>
#include <exception>
#include <map>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "markup/contracts/RecordFormCollection.h"
#include "modules/haulvane/contracts/charges/ChargeRules.h"
#include "modules/haulvane/contracts/ports/IChargeRating.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/DictionaryRow.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/ItemTemplate.h"
#include "tirsane/data/ListView.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace modules::haulvane {

namespace {

// Gives the same empty text for a missing key and for a cell without a value. The result refers
// into the row or to the static string, so it must not outlive the row.
const std::string& ChargesCell(const ChargesTab::Line& row, const std::string& key) {
  static const std::string empty;
  const auto found = row.find(key);
  return found == row.end() || !found->second ? empty : *found->second;
}

// Tells a cell that holds empty text from one that holds nothing, which ChargesCell cannot do.
// Lines relies on this to leave an absent id or provenance unset.
bool ChargesHas(const ChargesTab::Line& row, const std::string& key) {
  const auto found = row.find(key);
  return found != row.end() && found->second.has_value();
}

// Works on a fixed set of characters, free of the locale. std::isspace would also need a cast
// first, since a negative char is undefined behaviour there.
bool ChargesBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

tirsane::LookupBox::Row ChargesChoice(
    std::initializer_list<std::pair<const std::string, std::string>> fields) {
  tirsane::DictionaryRow::Fields row;
  for (const auto& [key, value] : fields) row.emplace(key, value);
  return std::make_shared<const tirsane::DictionaryRow>(std::move(row));
}

std::string ChargesDigits(std::int64_t value) {
  return base::Format(value);
}

}  // namespace

ChargesTab::ChargesTab(std::shared_ptr<markup::CollectionTab> tab) : tab_(std::move(tab)) {
  // The callbacks are set through tab_ right below, so a null tab has to stop here.
  if (!tab_) throw base::ArgumentNullException("tab");
  // The tab asks for a lookup's records once per cell it builds: hand it the records made at Show.
  tab_->OptionRows = [this](const markup::RecordFormCollectionColumn& column) {
    if (column.Key == "chargeCode") return codeRows_;
    if (column.Key == "payeeId") return payeeRows_;
    if (column.Key == "containerLineId") return lineRows_;
    return markup::CollectionTab::Rows();
  };
  // Only the amount column is derived; nullopt leaves other columns to their own text. A quantity
  // of 2 at a rate of 150.5 gives 301 with two decimals, and a dash shows when either number
  // cannot be read.
  tab_->Derive = [](const Line& row, std::int32_t,
                    const markup::RecordFormCollectionColumn& column) -> std::optional<std::string> {
    if (column.Key != "amount") return std::nullopt;
    const auto amount = Amount(row);
    return amount ? base::Format(*amount, "N2") : std::string("\u2014");
  };
  // A moved row takes the movedTo rule even if it is also invoiced. The rule is found by how its
  // When text begins, and the first match in the contract's order wins, so reordering the rules
  // can change the result.
  tab_->RowRule = [this](const Line& row) -> std::optional<markup::RecordFormRowRule> {
    std::string prefix;
    if (!ChargesCell(row, "movedTo").empty())
      prefix = "movedTo";
    else if (ChargesCell(row, "state") == "Invoiced")
      prefix = "state";
    else
      return std::nullopt;
    for (const auto& rule : tab_->Contract().Rules)
      if (rule.When.compare(0, prefix.size(), prefix) == 0) return rule;
    return std::nullopt;
  };
}

ChargesTab::~ChargesTab() = default;

void ChargesTab::Show(std::vector<ChargeCodeSummary> codes, const std::vector<Charge>& charges,
                      const std::vector<Charge>& moved, std::vector<Payee> payees,
                      std::vector<ContainerLine> containerLines) {
  // Stored before any row is built, because Row looks up the display code in codes_. The picker
  // records must also be ready before the tab shows its rows.
  codes_ = std::move(codes);
  payees_ = std::move(payees);
  containerLines_ = std::move(containerLines);
  codeRows_.clear();
  for (const auto& code : codes_)
    codeRows_.push_back(ChargesChoice({{"_id", base::wire::TextOf(code.Id)},
                                       {"code", base::wire::TextOf(code.Code)},
                                       {"name", base::wire::TextOf(code.Name)}}));
  payeeRows_.clear();
  for (const auto& [id, name] : payees_)
    payeeRows_.push_back(ChargesChoice({{"_id", id}, {"organizationId", id}, {"name", name}}));
  lineRows_.clear();
  for (const auto& line : containerLines_)
    lineRows_.push_back(ChargesChoice({{"_id", line.LineId},
                                       {"containerLineId", line.LineId},
                                       {"seq", ChargesDigits(line.Seq)},
                                       {"size", line.Size},
                                       {"containerNumber", line.ContainerNumber}}));
  std::vector<Line> rows;
  rows.reserve(charges.size() + moved.size());
  // The booking's own charges come first and have no movedTo. Moved charges follow and carry their
  // owner's reference there, which is what RowRule and IsUnrated test.
  for (const auto& charge : charges) rows.push_back(Row(charge, std::nullopt));
  for (const auto& charge : moved) rows.push_back(Row(charge, base::wire::TextOf(charge.OwnerRef)));
  tab_->Show(&rows);
}

// Builds the text form of one charge. Keys with a leading underscore carry values that Lines,
// CodeIdOf and IsUnrated read back, so renaming one here means changing it there too.
ChargesTab::Line ChargesTab::Row(const Charge& charge, const std::optional<std::string>& movedTo) const {
  const std::string& codeId = base::wire::TextOf(charge.ChargeCodeId);
  // Starts as the id, so a charge whose code is not in codes_ still shows something in the code
  // cell.
  std::string code = codeId;
  for (const auto& choice : codes_)
    if (base::wire::TextOf(choice.Id) == codeId) {
      code = base::wire::TextOf(choice.Code);
      break;
    }
  Line row;
  row["_id"] = charge.Id;
  // Keeps the id beside the visible code. CodeIdOf falls back to it when the cell's text matches
  // no known code.
  row["_codeId"] = charge.ChargeCodeId;
  row["chargeCode"] = code;
  row["description"] = charge.Description;
  row["qty"] = charge.Qty.ToString();
  row["unit"] = charge.Unit;
  row["rate"] = base::Format(charge.Rate, "0.00");
  row["state"] = charge.State == ChargeState::Invoiced ? "Invoiced" : "Pending";
  row["invoiceId"] = charge.InvoiceId;
  row["movedTo"] = movedTo;
  row["direction"] = charge.Direction == ChargeDirection::Expense ? "expense" : "income";
  row["payeeId"] = charge.PayeeId;
  row["scope"] = charge.Scope == ChargeScope::PerContainer ? "container" : "booking";
  row["containerLineId"] = charge.ContainerLineId;
  row["_provenance"] = charge.Provenance;
  return row;
}

// Text other than the two known words, including an empty cell, is settled by the table's shape:
// per container if it has a scope column, the header otherwise.
ChargeScope ChargesTab::Scope(const std::string& text) const {
  if (text == "container") return ChargeScope::PerContainer;
  if (text == "booking") return ChargeScope::Header;
  const auto& columns = tab_->Contract().Columns;
  const bool scoped =
      std::any_of(columns.begin(), columns.end(), [](const auto& c) { return c.Key == "scope"; });
  return scoped ? ChargeScope::PerContainer : ChargeScope::Header;
}

// Returns a pointer into codes_, or null when no code matches. The next Show replaces that list,
// so the pointer must not be kept.
const ChargeCodeSummary* ChargesTab::CodeNamed(const std::string& code) const {
  for (const auto& choice : codes_)
    if (base::wire::TextOf(choice.Code) == code) return &choice;
  return nullptr;
}

// The visible code wins over the stored id, so picking another code in the cell takes effect
// without touching _codeId.
std::string ChargesTab::CodeIdOf(const Line& row) const {
  if (const auto* choice = CodeNamed(ChargesCell(row, "chargeCode"))) return base::wire::TextOf(choice->Id);
  return ChargesCell(row, "_codeId");
}

std::vector<ChargeLineInput> ChargesTab::Lines() const {
  std::vector<ChargeLineInput> lines;
  for (const auto& row : tab_->Values()) {
    ChargeLineInput line;
    if (ChargesHas(row, "_id")) line.Id = ChargesCell(row, "_id");
    line.ChargeCodeId = CodeIdOf(row);
    std::string description = ChargesCell(row, "description");
    // An empty description takes the name of the chosen code. If the code is unknown too, it stays
    // empty.
    if (description.empty())
      if (const auto* choice = CodeNamed(ChargesCell(row, "chargeCode")))
        description = base::wire::TextOf(choice->Name);
    line.Description = description;
    line.Qty = Number(ChargesCell(row, "qty")).value_or(base::Decimal(0));
    line.Unit = ChargesCell(row, "unit");
    // An unreadable rate becomes -1 and not 0, which keeps it apart from a typed rate of zero. An
    // unreadable quantity does become 0.
    line.Rate = Number(ChargesCell(row, "rate")).value_or(base::Decimal(-1));
    line.Direction =
        ChargesCell(row, "direction") == "expense" ? ChargeDirection::Expense : ChargeDirection::Income;
    line.PayeeId = ChargesCell(row, "payeeId");
    line.Scope = Scope(ChargesCell(row, "scope"));
    line.ContainerLineId = ChargesCell(row, "containerLineId");
    if (ChargesHas(row, "_provenance")) line.Provenance = ChargesCell(row, "_provenance");
    lines.push_back(std::move(line));
  }
  return lines;
}

// A row counts as unrated when it is not an expense, is still pending or has no state, has not
// moved, and has either no provenance or one that starts with "Unrated". Both the button state and
// RatingInputs depend on this test.
bool ChargesTab::IsUnrated(const Line& row) {
  if (ChargesCell(row, "direction") == "expense") return false;
  const std::string& state = ChargesCell(row, "state");
  if (!state.empty() && state != "Pending") return false;
  if (!ChargesCell(row, "movedTo").empty()) return false;
  const std::string& provenance = ChargesCell(row, "_provenance");
  return provenance.empty() || provenance.rfind("Unrated", 0) == 0;
}

bool ChargesTab::HasUnrated() const {
  const auto& rows = tab_->Values();
  return std::any_of(rows.begin(), rows.end(), [](const Line& row) { return IsUnrated(row); });
}

std::optional<base::Decimal> ChargesTab::Amount(const Line& row) {
  const auto qty = Number(ChargesCell(row, "qty"));
  const auto rate = Number(ChargesCell(row, "rate"));
  if (!qty || !rate) return std::nullopt;
  return *qty * *rate;
}

// Reads typed text as a decimal, with blanks around it and a sign on either end. "1,234.50"
// becomes 1234.50 and "12-" becomes -12, while "-12-", "1.5,0" and empty text give nullopt.
std::optional<base::Decimal> ChargesTab::Number(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::string_view s = *text;
  while (!s.empty() && ChargesBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && ChargesBlank(s.back())) s.remove_suffix(1);
  bool negative = false;
  bool signedBefore = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    signedBefore = true;
    s.remove_prefix(1);
  }
  if (!s.empty() && (s.back() == '+' || s.back() == '-')) {
    // A sign at both ends is refused, even if the two agree.
    if (signedBefore) return std::nullopt;
    negative = s.back() == '-';
    s.remove_suffix(1);
  }
  std::string digits;
  bool point = false;
  bool anyDigit = false;
  for (const char c : s) {
    if (c >= '0' && c <= '9') {
      digits.push_back(c);
      anyDigit = true;
    } else if (c == '.' && !point) {
      point = true;
      digits.push_back(c);
    } else if (c == ',' && !point && anyDigit) {
      // Group separators belong to the whole part, after its first digit.
      continue;
    } else {
      return std::nullopt;
    }
  }
  // Stops text such as "-" or "." that passed the character checks but holds no digit.
  if (!anyDigit) return std::nullopt;
  if (negative) digits.insert(digits.begin(), '-');
  return base::Decimal::TryParse(digits);
}

// Collects the rows to price. Rows that already have a rate source, and rows without a charge code
// id, are left out.
std::vector<RatingInput> ChargesTab::RatingInputs(const std::string& defaultSize) const {
  std::vector<RatingInput> inputs;
  const auto& rows = tab_->Values();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Line& row = rows[i];
    if (!IsUnrated(row)) continue;
    std::string codeId = CodeIdOf(row);
    if (codeId.empty()) continue;
    // The size of the row's own container line wins. The default remains when the row names no
    // known line or that line has no size.
    std::string size = defaultSize;
    const std::string& lineId = ChargesCell(row, "containerLineId");
    for (const auto& line : containerLines_)
      if (line.LineId == lineId) {
        if (!line.Size.empty()) size = line.Size;
        break;
      }
    RatingInput input;
    // The key is the position among all rows, not among those sent. If row 0 is already rated and
    // rows 1 and 2 are not, the keys are "1" and "2", and Apply finds the rows by them.
    input.Key = ChargesDigits(static_cast<std::int64_t>(i));
    input.ChargeCodeId = std::move(codeId);
    input.Qty = Number(ChargesCell(row, "qty")).value_or(base::Decimal(0));
    input.Size = std::move(size);
    inputs.push_back(std::move(input));
  }
  return inputs;
}

// Accepts digits only, nine at most. The largest such key, 999999999, fits in 32 bits, so neither
// the conversion nor the cast can overflow. Anything else throws.
std::int32_t ChargesTab::KeyIndex(const base::wire::NullableText& key) {
  const std::string& text = base::wire::TextOf(key);
  if (text.empty() || text.size() > 9 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    throw base::FormatException("The rating key '" + text + "' is not a line position.");
  return static_cast<std::int32_t>(std::stol(text));
}

void ChargesTab::Apply(const std::vector<RatedLine>& results) {
  // All keys are read before a row is changed, so a bad key throws with the tab untouched. When
  // two results share a key, the later one replaces the earlier.
  std::map<std::int32_t, const RatedLine*> byPosition;
  for (const auto& result : results) byPosition[KeyIndex(result.Key)] = &result;
  std::vector<Line> rows = tab_->Values();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto found = byPosition.find(static_cast<std::int32_t>(i));
    if (found == byPosition.end()) continue;
    const RatedLine& result = *found->second;
    // A result without a rate leaves the rate cell as it was, but its provenance is still written,
    // so the row tells how the attempt ended.
    if (result.Rate) rows[i]["rate"] = base::Format(*result.Rate, "0.00");
    rows[i]["_provenance"] = result.Provenance;
  }
  tab_->Show(&rows);
}

// Connects the rating act to a run. The getters are called at each check or press and not stored
// as values, so a port that appears later is picked up.
void ChargesTab::WireRating(RatingGetter rating, ContextGetter context, WorkTracker track,
                            ChangeCallback changed, DispatcherGetter dispatcher, SceneGetter scene) {
  scene_ = std::move(scene);
  tab_->HeaderActEnabled = [this, rating](const markup::RecordFormHeaderAct& act) {
    if (act.Act != RateAct) return true;
    return rating && rating() != nullptr && HasUnrated();
  };
  subscriptions_.push_back(tab_->ActRequested.SubscribeScoped(
      [this, rating, context, track, changed, dispatcher](const std::string& act, std::int32_t) {
        if (act != RateAct || !rating) return;
        auto port = rating();
        if (!port) return;
        // One run at a time: a second press while the install prices the lines would apply twice.
        if (rating_) return;
        auto run = RateAsync(std::move(port), context ? context() : RatingContext{}, changed,
                             dispatcher ? dispatcher() : nullptr);
        if (track) track(std::move(run));
      }));
  // Comes last, so the header acts are evaluated again with the new enabling rule.
  tab_->RefreshHeaderActs();
}

// Prices the unrated rows and applies the results, then offers the choices that remain open. It
// sets rating_ for the length of the call, which blocks a second press in WireRating.
base::Task<> ChargesTab::RateAsync(std::shared_ptr<IChargeRating> rating, RatingContext context,
                                   ChangeCallback changed,
                                   std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
  // Holds the tab alive across the awaits, since the editor may close while rates are being
  // fetched.
  auto keep = weak_from_this().lock();
  rating_ = true;
  std::exception_ptr failure;
  base::wire::RecordList<RatedLine> results;
  try {
    auto inputs = std::make_shared<std::vector<std::optional<RatingInput>>>();
    for (auto& input : RatingInputs(context.DefaultSize)) inputs->push_back(std::move(input));
    auto rated = rating->RateLinesAsync(context.LaneCode, context.CustomerOrganizationId, inputs);
    results = co_await std::move(rated);
  } catch (...) {
    // Kept for later because C++ does not allow co_await inside a handler, and the dispatcher
    // switch below has to happen on failure as well.
    failure = std::current_exception();
  }
  co_await tirsane::FrameSwitchAwaitable(dispatcher);
  // Cleared before the rethrow, so a failed run does not block the next press.
  rating_ = false;
  if (failure) std::rethrow_exception(failure);
  std::vector<RatedLine> lines;
  if (results)
    for (const auto& result : *results)
      if (result) lines.push_back(*result);
  Apply(lines);
  if (changed) changed();
  // Queued after Apply, so the row already shows its provenance while the choice is pending.
  for (const auto& line : lines)
    if (line.NeedsPick()) pickQueue_.push_back(line);
  changed_ = changed;
  ShowNextPick();
}

// Opens the dialog for the first queued line. It does nothing while another dialog is open or the
// queue is empty, so it can be called after any change to either.
void ChargesTab::ShowNextPick() {
  if (pickDialog_ || pickQueue_.empty()) return;
  tirsane::UiScene* scene = tab_->Scene();
  if (!scene && scene_) scene = scene_();
  // Nowhere to show it: the line stays first in the queue for the next call.
  if (!scene) return;
  RatedLine line = pickQueue_.front();
  pickQueue_.pop_front();
  if (!line.Candidates || line.Candidates->size() < 2) return;
  const std::int32_t position = KeyIndex(line.Key);
  const auto& rows = tab_->Values();
  // Used only in the dialog's text, so a position past the last row gives an empty code and does
  // not stop the pick.
  const std::string code = position >= 0 && static_cast<std::size_t>(position) < rows.size()
                               ? ChargesCell(rows[position], "chargeCode")
                               : std::string();

  auto list = std::make_shared<tirsane::ListView>();
  list->SetItemTemplate(tirsane::ItemTemplate::Text());
  std::int32_t count = 0;
  for (const auto& candidate : *line.Candidates) {
    list->Items().push_back(ChargeRules::Describe(candidate ? &*candidate : nullptr));
    ++count;
  }
  // Selects the first candidate, so pressing the primary button without touching the list uses
  // that one.
  list->SetSelectedIndex(0);
  const float height = std::min(PickListMaxHeight, count * list->ItemHeight() + 2 * list->Padding());
  list->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, PickListWidth, height));

  auto text = std::make_shared<tirsane::TextBlock>();
  text->SetText(ChargesDigits(count) + " rates price this " + code +
                " line. Pick the one to use; Cancel leaves it Unrated.");
  text->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, PickListWidth, 36));

  auto body = std::make_shared<tirsane::StackPanel>();
  body->SetOrientation(tirsane::Orientation::Vertical);
  body->SetSpacing(12);
  body->AddChild(text);
  body->AddChild(list);
  // The body's height is the text's 36, the spacing of 12 and the list. A list of 100 makes 148,
  // so a change to the text height or spacing has to be made here too.
  body->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, PickListWidth, 36 + 12 + height));

  auto dialog = std::make_shared<tirsane::Dialog>();
  dialog->SetTitle("Pick a rate");
  dialog->SetWidth(420);
  dialog->SetContent(body);
  auto cancel = std::make_shared<tirsane::Button>();
  cancel->SetText("Cancel");
  cancel->SetVariant(tirsane::ButtonVariant::Secondary);
  // The tab owns the dialog, which owns the buttons and their handlers. A shared pointer in a
  // handler would close that ring and keep them all alive.
  std::weak_ptr<ChargesTab> weak = weak_from_this();
  cancel->Clicked.Subscribe([weak] {
    if (auto self = weak.lock()) self->ClosePick(false);
  });
  auto use = std::make_shared<tirsane::Button>();
  use->SetText("Use this rate");
  use->SetVariant(tirsane::ButtonVariant::Primary);
  use->Clicked.Subscribe([weak] {
    if (auto self = weak.lock()) self->ClosePick(true);
  });
  dialog->Buttons().push_back(std::move(cancel));
  dialog->Buttons().push_back(std::move(use));
  dialog->SyncChildren();

  // Set before the dialog is shown, because the close callback compares against pickDialog_ and
  // ignores a dialog that is not the current one.
  pickDialog_ = dialog;
  pickLine_ = std::move(line);
  pickList_ = list;
  pickScene_ = scene;
  scene->ShowDialog(dialog, [weak, shown = dialog.get()] {
    // The editor may be gone by the time the scene closes its dialogs.
    auto self = weak.lock();
    if (!self || self->pickDialog_.get() != shown) return;
    // The state is cleared before ShowNextPick is called, which would return at once if
    // pickDialog_ were still set.
    self->pickDialog_.reset();
    self->pickLine_.reset();
    self->pickList_.reset();
    self->pickScene_ = nullptr;
    self->ShowNextPick();
  });
}

// Ends the open pick. With use set and a valid selection, it applies the chosen candidate and
// reports the change; otherwise the row keeps what it has.
void ChargesTab::ClosePick(bool use) {
  if (!pickDialog_ || !pickLine_) return;
  if (use && pickList_) {
    const std::int32_t index = pickList_->SelectedIndex();
    const auto& candidates = pickLine_->Candidates;
    if (candidates && index >= 0 && static_cast<std::size_t>(index) < candidates->size() &&
        (*candidates)[index]) {
      const RatedLine picked = ChargeRules::Picked(&*pickLine_, &*(*candidates)[index]);
      // Passes a single result, so only the row with that key is rewritten.
      Apply({picked});
      if (changed_) changed_();
    }
  }
  // The pick members are not reset here. The callback given to ShowDialog does that and then moves
  // on to the next queued line.
  if (pickScene_) pickScene_->CloseDialog(pickDialog_.get());
}

}  // namespace modules::haulvane
