/*
 * Drives the form that creates or changes one shipping line. LoadAsync does its reads first, then
 * switches to the UI frame and fills the form in one go. Afterwards a change of organisation or
 * desk starts a follow-up read through Working, while filling_ mutes those handlers whenever code
 * sets the lookups itself. SendAsync sends what Read gathers from the controls; if a refused save
 * created the organisation all the same, OnRefused puts the real row in place of the placeholder.
 * pendingName_ and createdId_ carry the typed name and the new id between these steps.
 */
#include "modules/haulvane/screens/parties/ShippingLineEditorPage.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "markup/contracts/RecordFormOptions.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/contracts/ports/IShippingLineCommands.h"
#include "modules/haulvane/contracts/ports/IShippingLineQueries.h"
#include "modules/haulvane/screens/network/RateEditorPage.h"
#include "modules/haulvane/screens/parties/NewOrganization.h"
#include "modules/haulvane/screens/parties/ShippingLinesPage.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace modules::haulvane {

namespace {

constexpr const char* kLineForm = "shipping-lines.form.json";
// CheckPerDiemRule compares this whole text with the one PerDiemSchedule::Refusal returns, so the
// two must agree to the character. With any difference an overlap would no longer mark the tab.
constexpr const char* kOverlap =
    "Tiers of one size do not overlap; the last tier is open-ended. Per diem is days past free time \u00d7 "
    "the "
    "tier\u2019s daily rate, raised on PDM-210-DAY.";

// Raises the flag for one scope and lowers it even when the filling throws. It sets false instead
// of restoring the former value, so scopes must not be nested: the inner one would end the muting
// too early.
class LineFilling {
 public:
  explicit LineFilling(bool& flag) : flag_(flag) { flag_ = true; }
  ~LineFilling() { flag_ = false; }
  LineFilling(const LineFilling&) = delete;
  LineFilling& operator=(const LineFilling&) = delete;

 private:
  bool& flag_;
};

// A key that is absent and a key stored without a value both come back as none, so callers need a
// single fallback.
std::optional<std::string> LineValue(const markup::CollectionTab::Line& line, const char* key) {
  auto found = line.find(key);
  return found == line.end() ? std::nullopt : found->second;
}

std::vector<tirsane::LookupBox::Row> LineDeskRows(const base::wire::RecordList<ContactChoice>& choices) {
  std::vector<tirsane::LookupBox::Row> rows;
  if (choices)
    for (const auto& choice : *choices)
      if (choice)
        rows.push_back(EditorPage::Row(
            base::wire::TextOf(choice->Id),
            {{"name", base::wire::TextOf(choice->Name)}, {"title", base::wire::TextOf(choice->Title)}}));
  return rows;
}

}  // namespace

// No row means a new line. The base is initialised before the members, so the tests on service,
// commands and row still see them before they are moved away.
ShippingLineEditorPage::ShippingLineEditorPage(std::shared_ptr<IShippingLineQueries> service,
                                               std::optional<ShippingLineRow> row,
                                               std::shared_ptr<IShippingLineCommands> commands)
    : EditorPage({commands != nullptr, "saves", "the line editor saves through IShippingLineCommands",
                  service != nullptr},
                 kLineForm, "shipping line", !row),
      service_(std::move(service)),
      commands_(std::move(commands)),
      row_(std::move(row)) {
  if (row_)
    ShowHeader(ShippingLinesPage::LineRecords::NameOf(*row_),
               row_->Organization ? base::EnumToString(row_->Organization->Status) : "Not in Accounting");
  else
    ShowHeader("New shipping line", "New");
  subscriptions_.push_back(
      Form()->AddRequested.SubscribeScoped([this](const std::string& key, const markup::RecordFormAdd& add) {
        if (key == "organizationId") AskNewOrganization(&add);
      }));
  subscriptions_.push_back(Organization()->SelectionChanged.SubscribeScoped([this](int) {
    // The task is created only when Working has a subscriber to take it, and not while filling_ is
    // set, since LoadAsync has already read the desks that belong to the organisation it selects.
    if (!filling_ && Working.HasSubscribers()) Working.Invoke(OrganizationChangedAsync());
  }));
  subscriptions_.push_back(Desk()->SelectionChanged.SubscribeScoped([this](int) {
    if (!filling_ && Working.HasSubscribers()) Working.Invoke(ShowReachAsync());
  }));
  subscriptions_.push_back(PerDiem()->Changed.SubscribeScoped([this] { CheckPerDiemRule(); }));
}

ShippingLineEditorPage::~ShippingLineEditorPage() = default;

// Throws if the form file has no such tab, so callers use the result without a null check.
// Terminals does the same.
std::shared_ptr<markup::CollectionTab> ShippingLineEditorPage::PerDiem() const {
  auto tab = Form()->Collection("Per diem");
  if (!tab) throw base::InvalidOperationException(std::string(kLineForm) + " draws no Per diem tab.");
  return tab;
}

std::shared_ptr<markup::CollectionTab> ShippingLineEditorPage::Terminals() const {
  auto tab = Form()->Collection("Terminals");
  if (!tab) throw base::InvalidOperationException(std::string(kLineForm) + " draws no Terminals tab.");
  return tab;
}

std::optional<std::int32_t> ShippingLineEditorPage::Digits(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : *text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checking after each digit keeps the 64-bit value far from overflow however long the text is:
    // "2147483647" passes, "2147483648" is refused at its last digit. Leading zeros are accepted,
    // so "007" gives 7.
    if (value > 2147483647LL) return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

base::Task<> ShippingLineEditorPage::LoadAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  const base::wire::NullableText id = row_ && row_->Line ? row_->Line->OrganizationId : std::nullopt;
  // The reads run one after another and all of them end before a control is touched, so one that
  // throws leaves the form as it was.
  auto readingOrganizations = service_->OrganizationChoicesAsync(row_ ? id : std::nullopt, cancellation);
  const base::wire::RecordList<OrganizationSummary> organizations = co_await std::move(readingOrganizations);
  base::wire::RecordList<ContactChoice> desks;
  // A new line keeps these empty values: only the organisations and the terminal choices are read
  // for it.
  std::optional<ContactReach> reach = ContactReach{std::string(), std::string()};
  base::wire::RecordList<LinkedTerminal> links;
  if (row_) {
    auto readingDesks = service_->DeskChoicesAsync(id, cancellation);
    desks = co_await std::move(readingDesks);
    auto readingReach =
        service_->DeskReachAsync(row_->Line ? row_->Line->DeskContactId : std::nullopt, cancellation);
    reach = co_await std::move(readingReach);
    auto readingLinks = service_->LinkedTerminalsAsync(id, cancellation);
    links = co_await std::move(readingLinks);
  }
  auto readingChoices = service_->TerminalChoicesAsync(cancellation);
  const base::wire::RecordList<LinkedTerminal> choices = co_await std::move(readingChoices);
  // What follows works on controls and checks for the draw thread, so the switch has to stand
  // between the last read and the filling.
  co_await tirsane::FrameSwitchAwaitable(Ui());
  {
    LineFilling filling(filling_);
    std::vector<tirsane::LookupBox::Row> rows;
    if (organizations)
      for (const auto& organization : *organizations)
        if (organization)
          rows.push_back(Row(base::wire::TextOf(organization->Id),
                             {{"registeredName", base::wire::TextOf(organization->Name)}}));
    // The lookups receive their rows before LoadRecord, because the ids set in there name rows of
    // these lists.
    SetRows(*Organization(), std::move(rows));
    SetRows(*Desk(), LineDeskRows(desks));
    // The callback refers to reach and links by reference and must not be kept beyond this
    // coroutine.
    Form()->Frame()->LoadRecord([this, &reach, &links] {
      CheckDrawThread();
      const std::optional<ShippingLine> line = row_ ? row_->Line : std::nullopt;
      SetLookup(*Organization(), line ? line->OrganizationId : base::wire::NullableText());
      Scac()->SetText(line ? base::wire::TextOf(line->Scac) : std::string());
      SetLookup(*Desk(), line ? line->DeskContactId : base::wire::NullableText());
      ShowReach(reach);
      const std::optional<PerDiemSchedule> terms = line ? line->PerDiem : std::nullopt;
      FreeDays()->SetText(terms ? base::Format(terms->FreeDays) : std::string());
      std::vector<markup::CollectionTab::Line> tiers;
      if (terms && terms->Tiers)
        for (const auto& tier : *terms->Tiers) {
          if (!tier) continue;
          // A tier without an end day gets an empty cell, which ReadPerDiem turns back into no end
          // day, so an open tier survives loading and saving. Size "40" from day 5 with no end at
          // 85 becomes "40", "5", "" and "85.00".
          tiers.push_back({{"sizeGroup", base::wire::TextOf(tier->SizeGroup)},
                           {"fromDay", base::Format(tier->FromDay)},
                           {"toDay", tier->ToDay ? base::Format(*tier->ToDay) : std::string()},
                           {"dailyRate", base::Format(tier->DailyRate, "0.00")}});
        }
      PerDiem()->Show(&tiers);
      std::vector<markup::CollectionTab::Line> linked;
      if (links)
        for (const auto& link : *links)
          if (link)
            linked.push_back({{"terminalId", base::wire::TextOf(link->TerminalId)},
                              {"name", base::wire::TextOf(link->Name)},
                              {"firms", base::wire::TextOf(link->Firms)},
                              {"port", base::wire::TextOf(link->Port)}});
      Terminals()->Show(&linked);
    });
    // The choices are copied into the page because PickerRows reads them whenever the picker asks,
    // when this coroutine's locals may be gone. Clearing first keeps a second load from doubling
    // them.
    choices_.clear();
    if (choices)
      for (const auto& choice : *choices)
        if (choice) choices_.push_back(*choice);
    auto terminals = Terminals();
    terminals->SetLinkKey("terminalId");
    terminals->PickerRows = [this](const markup::RecordFormPicker&) {
      CheckDrawThread();
      markup::CollectionTab::Rows rows;
      for (const LinkedTerminal& choice : choices_)
        rows.push_back(
            Row(base::wire::TextOf(choice.TerminalId), {{"name", base::wire::TextOf(choice.Name)},
                                                        {"firms", base::wire::TextOf(choice.Firms)},
                                                        {"port", base::wire::TextOf(choice.Port)}}));
      return rows;
    };
  }
  // The rule is evaluated on the filled tiers before the Save state is refreshed, so that the
  // refresh can take the mark into account.
  CheckPerDiemRule();
  Form()->RefreshSave();
}

// No reach blanks both fields, so the details of a former contact do not linger.
void ShippingLineEditorPage::ShowReach(const std::optional<ContactReach>& reach) {
  ReadOnlyField("Phone")->SetText(reach ? base::wire::TextOf(reach->Phone) : std::string());
  ReadOnlyField("Email")->SetText(reach ? base::wire::TextOf(reach->Email) : std::string());
}

PerDiemSchedule ShippingLineEditorPage::ReadPerDiem() const {
  PerDiemSchedule schedule;
  const std::string free = base::Trim(FreeDays()->Text());
  // Left empty, free days count as 0; unreadable text becomes -1 so that it is not mistaken for
  // none. "" gives 0, " 7 " gives 7 and "7a" gives -1.
  schedule.FreeDays = free.empty() ? 0 : Digits(free).value_or(-1);
  auto tiers = std::make_shared<std::vector<std::optional<PerDiemTier>>>();
  for (const auto& line : PerDiem()->Values()) {
    PerDiemTier tier;
    tier.SizeGroup = LineValue(line, "sizeGroup").value_or(std::string());
    tier.FromDay = Digits(LineValue(line, "fromDay")).value_or(0);
    const auto to = LineValue(line, "toDay");
    // Only an empty cell leaves the tier open-ended. A mistyped end such as "x" becomes 0, which
    // keeps a typing error from passing as an open end.
    if (to && !to->empty()) tier.ToDay = Digits(to).value_or(0);
    const auto rate = LineValue(line, "dailyRate");
    // A missing rate and one that Amount cannot read both become -1, which keeps them apart from a
    // rate of 0.
    tier.DailyRate = (rate ? RateEditorPage::Amount(*rate) : std::nullopt).value_or(base::Decimal(-1));
    tiers->push_back(tier);
  }
  schedule.Tiers = tiers;
  return schedule;
}

void ShippingLineEditorPage::CheckPerDiemRule() {
  CheckDrawThread();
  const PerDiemSchedule schedule = ReadPerDiem();
  // Only the overlap holds Save; the other refusals are the install's to give.
  PerDiem()->SetRuleBroken(PerDiemSchedule::Refusal(&schedule) == std::optional<std::string>(kOverlap));
}

std::shared_ptr<tirsane::Dialog> ShippingLineEditorPage::AskNewOrganization(
    const markup::RecordFormAdd* add) {
  CheckDrawThread();
  if (add == nullptr) throw base::ArgumentNullException("add");
  // dialog_ holds the dialog even when there is no scene to show it on; the caller then just gets
  // it back.
  dialog_ = NewOrganization::Ask(*add, "Name", std::string(), [this](const std::string& name) {
    CheckDrawThread();
    PickNewOrganization(name);
  });
  tirsane::Dialog* shown = dialog_.get();
  if (auto* scene = Scene())
    scene->ShowDialog(dialog_, [this, shown] {
      CheckDrawThread();
      // Another dialog may have taken this one's place in dialog_ by the time this one closes, so
      // the member is cleared only if it still holds the same dialog. The pointer is compared, not
      // followed.
      if (dialog_.get() == shown) dialog_.reset();
    });
  return dialog_;
}

void ShippingLineEditorPage::PickNewOrganization(const std::string& name) {
  CheckDrawThread();
  const std::string trimmed = base::Trim(name);
  if (trimmed.empty()) return;
  // Put runs unmuted, so its selection can start OrganizationChangedAsync like a user's pick. That
  // method keeps pendingName_ as long as the placeholder is the selected row.
  pendingName_ = trimmed;
  NewOrganization::Put(*Organization(), trimmed);
  Form()->RefreshSave();
}

base::Task<> ShippingLineEditorPage::OrganizationChangedAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  const std::optional<std::string> selected = Organization()->SelectedId();
  std::string id = selected.value_or(std::string());
  // The placeholder id exists only in the lookup, so the service is asked with an empty id
  // instead.
  if (id == NewOrganization::Id) id.clear();
  // Any other selection, or none, gives up the typed name. Otherwise a later Read could pair it
  // with an organisation it does not belong to.
  if (selected != NewOrganization::Id) pendingName_.reset();
  auto reading = service_->DeskChoicesAsync(id, cancellation);
  const base::wire::RecordList<ContactChoice> desks = co_await std::move(reading);
  co_await tirsane::FrameSwitchAwaitable(Ui());
  auto desk = Desk();
  // Read after the switch, so a desk picked while the read was running is the one that is kept or
  // cleared.
  const std::optional<std::string> chosen = desk->SelectedId();
  bool kept = false;
  if (desks && chosen)
    for (const auto& choice : *desks) kept = kept || (choice && base::wire::TextOf(choice->Id) == *chosen);
  {
    // Muted because clearing the desk would otherwise start ShowReachAsync. The reach is blanked
    // directly below instead, and only when the chosen desk is not among the new choices.
    LineFilling filling(filling_);
    SetRows(*desk, LineDeskRows(desks));
    if (chosen && !kept) {
      desk->SetSelectedId(std::nullopt);
      desk->Sync();
      desk->SetSelectedIndex(-1);
    }
  }
  if (chosen && !kept) ShowReach(ContactReach{std::string(), std::string()});
}

base::Task<> ShippingLineEditorPage::ShowReachAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  auto reading = service_->DeskReachAsync(SelectedIdOf(Desk().get()), cancellation);
  const std::optional<ContactReach> reach = co_await std::move(reading);
  co_await tirsane::FrameSwitchAwaitable(Ui());
  ShowReach(reach);
}

ShippingLineSave ShippingLineEditorPage::Read() {
  CheckDrawThread();
  ShippingLineDraft draft;
  const std::optional<std::string> organization = Organization()->SelectedId();
  // The placeholder id never enters the draft. With it selected, the draft carries the pending
  // name and no id; with a real organisation it carries the id and no name.
  const bool isNewOrganization = organization == NewOrganization::Id;
  draft.OrganizationId = isNewOrganization ? std::nullopt : organization;
  draft.NewOrganizationName = isNewOrganization ? pendingName_ : std::nullopt;
  draft.Scac = Scac()->Text();
  auto desk = Desk();
  // A disabled desk lookup sends an empty id, whatever row it may still have selected.
  draft.DeskContactId = desk->IsEnabled() ? SelectedIdOf(desk.get()) : std::string();
  draft.IsNew = !row_;
  draft.PerDiem = ReadPerDiem();
  ShippingLineSave save;
  save.Draft = draft;
  // A new line has no id for the links to name yet: they are linked once it is stored.
  if (row_) {
    // For a stored line the list is set even when it is empty, so unlinking the last terminal
    // sends an empty list, which differs from the unset list of a new line.
    auto ids = std::make_shared<std::vector<base::wire::NullableText>>();
    for (const auto& line : Terminals()->Values())
      ids->push_back(LineValue(line, "terminalId").value_or(std::string()));
    save.TerminalIds = ids;
  }
  return save;
}

base::Task<EditorPage::SaveAnswer> ShippingLineEditorPage::SendAsync(base::CancellationToken cancellation) {
  // Cleared before the call so that an id from an earlier attempt cannot reach OnRefused after
  // this one.
  createdId_.reset();
  // Read needs the draw thread and therefore runs before the first suspension.
  auto saving = commands_->SaveAsync(Read(), cancellation);
  const std::optional<ShippingLineSaved> saved = co_await std::move(saving);
  if (saved && saved->Stored()) co_return SaveAnswer{true, std::nullopt};
  if (saved && !base::wire::TextOf(saved->CreatedOrganizationId).empty())
    createdId_ = saved->CreatedOrganizationId;
  // No answer at all counts as not stored, without a reason to show.
  co_return SaveAnswer{false, saved ? saved->Refusal : std::nullopt};
}

void ShippingLineEditorPage::OnRefused() {
  // Both are needed: the id names the new row, and without a pending name there is no placeholder
  // to replace.
  if (!createdId_ || !pendingName_) return;
  {
    LineFilling filling(filling_);
    NewOrganization::Swap(*Organization(), *createdId_, *pendingName_);
  }
  // From here the real id is selected, so the next Read sends it as OrganizationId and leaves the
  // new name out.
  pendingName_.reset();
  createdId_.reset();
}

}  // namespace modules::haulvane
