/*
 * Edits one tariff: its direction, party, market, days and note, with its rates listed alongside.
 * The constructor checks that the needed controls exist and subscribes to them; LoadAsync then
 * reads the choices, stores them and fills the form. From there a change of direction swaps the
 * party list and updates the Kind row, and Read turns the form into the draft that SendAsync
 * saves. Status moves by its own path, MoveAsync, outside the draft. An empty tariff_ means a new
 * tariff, which has no id, shows no status and cannot be moved.
 */
#include "modules/haulvane/screens/network/TariffEditorPage.h"

#include <utility>

#include "markup/frames/CollectionTab.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/ports/ITariffCommands.h"
#include "modules/haulvane/contracts/ports/ITariffQueries.h"
#include "modules/haulvane/contracts/rates/TariffRow.h"
#include "modules/haulvane/screens/blocks/RecordDates.h"
#include "modules/haulvane/screens/network/RatesPage.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

// Drops null entries and treats an absent list as empty, so the party lists can be walked without
// checks.
std::vector<OrganizationSummary> TariffPartiesOf(const base::wire::RecordList<OrganizationSummary>& list) {
  std::vector<OrganizationSummary> parties;
  if (list)
    for (const auto& party : *list)
      if (party) parties.push_back(*party);
  return parties;
}

// Accepts a member's name or its number. A number counts only if the enum has a member with that
// value, so the cast cannot let an unknown value through.
template <class E>
std::optional<E> TariffOptionOf(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  if (const auto named = base::ParseEnumName<E>(*text, false)) return named;
  if (const auto number = EditorPage::WholeNumber(*text)) {
    const auto value = static_cast<E>(*number);
    if (base::EnumMemberName(value)) return value;
  }
  return std::nullopt;
}

}  // namespace

TariffEditorPage::TariffEditorPage(std::shared_ptr<ITariffQueries> service, std::optional<Tariff> tariff,
                                   std::shared_ptr<ITariffCommands> saves)
    : EditorPage({saves != nullptr, "saves", "", service != nullptr}, "tariffs.form.json", "tariff", !tariff),
      service_(std::move(service)),
      saves_(std::move(saves)),
      tariff_(std::move(tariff)) {
  status_ = tariff_ ? tariff_->Status : TariffStatus::Draft;
  // What the page fills and reads without a check of its own: a contract without one fails here.
  auto direction = Choice("dir");
  auto party = Lookup("party");
  Lookup("market");
  Day("from");
  Day("to");
  Text("note");
  if (tariff_) ReadOnlyKey("id");
  // MoveAsync returns a task that someone must take over, so it is not started when Working has no
  // subscriber.
  subscriptions_.push_back(Form()->TransitionRequested.SubscribeScoped([this](const std::string& status) {
    if (Working.HasSubscribers()) Working.Invoke(MoveAsync(status));
  }));
  subscriptions_.push_back(direction->SelectionChanged.SubscribeScoped([this](int) {
    // The party list comes first: it may drop the chosen party, and the Kind row is worked out
    // from the party that is left.
    RefreshParties();
    RefreshDerived();
  }));
  subscriptions_.push_back(party->SelectionChanged.SubscribeScoped([this](int) { RefreshDerived(); }));
  if (auto rates = Form()->Collection("Rates"))
    subscriptions_.push_back(
        rates->ActRequested.SubscribeScoped([this](const std::string& act, std::int32_t) {
          // A new tariff has nothing to hang a rate on until it is saved and opened again.
          if (act == "New rate" && tariff_) NewRateRequested.Invoke(*tariff_);
        }));
}

TariffEditorPage::~TariffEditorPage() = default;

std::shared_ptr<tirsane::DatePicker> TariffEditorPage::Day(const std::string& key) const {
  auto picker = Form()->Field<tirsane::DatePicker>(key);
  if (!picker) Lacks("date field '" + key + "'");
  return picker;
}

tirsane::StatusTone TariffEditorPage::ToneOf(const std::string& status) {
  if (status == "Active") return tirsane::StatusTone::Pass;
  if (status == "Draft") return tirsane::StatusTone::New;
  if (status == "Archived") return tirsane::StatusTone::Neutral;
  return tirsane::StatusTone::Warn;
}

std::optional<TariffDirection> TariffEditorPage::SelectedDirection() const {
  return TariffOptionOf<TariffDirection>(Choice("dir")->SelectedItem());
}

// Swaps the party choices for those of the chosen direction and keeps the selection only if the
// new list has it too. With V chosen under Cost, a change to Income keeps V if incomeParties_ also
// holds it and clears it otherwise. Without a direction the list is empty.
void TariffEditorPage::RefreshParties() {
  CheckDrawThread();
  auto party = Lookup("party");
  const auto remembered = party->SelectedId();
  const auto direction = SelectedDirection();
  const std::vector<OrganizationSummary>* parties = !direction                            ? nullptr
                                                    : *direction == TariffDirection::Cost ? &costParties_
                                                                                          : &incomeParties_;
  std::vector<tirsane::LookupBox::Row> rows;
  bool kept = false;
  if (parties)
    for (const OrganizationSummary& organization : *parties) {
      const std::string& id = base::wire::TextOf(organization.Id);
      const std::string& trading = base::wire::TextOf(organization.TradingName);
      rows.push_back(Record({{"organizationId", id},
                             {"name", !trading.empty() ? trading : base::wire::TextOf(organization.Name)}}));
      kept = kept || (remembered && id == *remembered);
    }
  SetRows(*party, std::move(rows));
  if (kept) {
    SetLookup(*party, remembered);
  } else {
    party->SetSelectedId(std::nullopt);
    party->Sync();
    party->SetSelectedIndex(-1);
  }
}

// The Kind row tests the party first: none means "Standard" whatever the direction. With a party,
// Cost gives "Vendor", another direction "Customer", and no direction the dash.
void TariffEditorPage::RefreshDerived() {
  CheckDrawThread();
  Form()->Frame()->ShowHeader(tariff_ ? base::wire::TextOf(tariff_->Id) : std::string("New tariff"),
                              Form()->Contract().Subline(), std::nullopt);
  if (auto kind = FindRow("Identity", "Kind")) {
    const std::string party = SelectedIdOf(Lookup("party").get());
    const auto direction = SelectedDirection();
    kind->SetText(party.empty()                         ? "Standard"
                  : !direction                          ? "\u2014"
                  : *direction == TariffDirection::Cost ? "Vendor"
                                                        : "Customer");
  }
}

std::optional<std::string> TariffEditorPage::KindText() const {
  if (auto kind = FindRow("Identity", "Kind")) return kind->Text();
  return std::nullopt;
}

// A new tariff shows no status, though status_ holds Draft for it.
void TariffEditorPage::ShowStatus() {
  Form()->ShowStatus(tariff_ ? std::optional<std::string>(base::EnumToString(status_)) : std::nullopt,
                     ToneOf);
}

// The reads finish before a control or member is changed, so a read that throws leaves the form as
// it was.
base::Task<> TariffEditorPage::LoadAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  auto readingIncome = service_->PartyChoicesAsync(TariffDirection::Income, cancellation);
  const auto income = co_await std::move(readingIncome);
  auto readingCost = service_->PartyChoicesAsync(TariffDirection::Cost, cancellation);
  const auto cost = co_await std::move(readingCost);
  auto readingMarkets = service_->MarketChoicesAsync(cancellation);
  const base::wire::RecordList<haulvane::Place> markets = co_await std::move(readingMarkets);
  std::vector<std::vector<std::string>> lines;
  if (tariff_) {
    auto listing = service_->ListAsync(cancellation);
    const base::wire::RecordList<TariffRow> rows = co_await std::move(listing);
    if (rows)
      for (const auto& row : *rows) {
        if (!row || !row->Tariff || row->Tariff->Id != tariff_->Id) continue;
        if (row->Lines)
          for (const auto& line : *row->Lines) {
            if (!line) continue;
            const Rate rate = line->Rate.value_or(Rate{});
            // The order id, pair, price, from is read back by position when the rates are shown.
            lines.push_back({base::wire::TextOf(rate.Id), base::wire::TextOf(line->Pair),
                             RatesPage::Price(rate.Price), RecordDates::Of(rate.From)});
          }
        break;
      }
  }
  // The reads may resume on another thread, so the page returns to the draw thread before it
  // touches the form.
  co_await tirsane::FrameSwitchAwaitable(Ui());
  // Both lists have to be in place before Fill, whose RefreshParties picks from them.
  incomeParties_ = TariffPartiesOf(income);
  costParties_ = TariffPartiesOf(cost);
  std::vector<tirsane::LookupBox::Row> marketRows;
  if (markets)
    for (const auto& place : *markets)
      if (place)
        marketRows.push_back(Record(
            {{"locode", base::wire::TextOf(place->Locode)}, {"name", base::wire::TextOf(place->Name)}}));
  SetRows(*Lookup("market"), std::move(marketRows));
  if (auto rates = Form()->Collection("Rates")) {
    std::vector<markup::CollectionTab::Line> shown;
    for (const auto& line : lines)
      shown.push_back({{"id", line[0]}, {"pair", line[1]}, {"price", line[2]}, {"from", line[3]}});
    rates->Show(&shown);
  }
  Form()->Frame()->LoadRecord([this] {
    CheckDrawThread();
    Fill();
  });
  if (tariff_) ReadOnlyKey("id")->SetText(base::wire::TextOf(tariff_->Id));
  RefreshDerived();
  ShowStatus();
  Form()->RefreshSave();
}

// The direction picks the party list, so the party can be selected only after RefreshParties. That
// is called directly because a second load may bring new lists without changing the direction. A
// new tariff clears each field.
void TariffEditorPage::Fill() {
  SelectOption(*Choice("dir"), tariff_ ? base::EnumToString(tariff_->Direction) : std::string());
  RefreshParties();
  SetLookup(*Lookup("party"), tariff_ ? tariff_->PartyOrganizationId : base::wire::NullableText());
  SetLookup(*Lookup("market"), tariff_ ? tariff_->Market : base::wire::NullableText());
  Day("from")->SetSelectedDate(tariff_ && tariff_->From ? std::optional(tariff_->From->ToYearMonthDay())
                                                        : std::nullopt);
  Day("to")->SetSelectedDate(tariff_ && tariff_->To ? std::optional(tariff_->To->ToYearMonthDay())
                                                    : std::nullopt);
  Text("note")->SetText(tariff_ ? base::wire::TextOf(tariff_->Note) : std::string());
}

// Takes only the id from tariff_ and the rest from the form. An unchosen party or day stays unset,
// whereas market and note are assigned even when empty.
TariffDraft TariffEditorPage::Read() const {
  TariffDraft draft;
  if (tariff_) draft.Id = tariff_->Id;
  draft.Direction = SelectedDirection();
  const std::string party = SelectedIdOf(Lookup("party").get());
  if (!party.empty()) draft.PartyOrganizationId = party;
  draft.Market = SelectedIdOf(Lookup("market").get());
  const auto& from = Day("from")->SelectedDate();
  const auto& to = Day("to")->SelectedDate();
  if (from) draft.From = base::DateOnly::FromYearMonthDay(*from);
  if (to) draft.To = base::DateOnly::FromYearMonthDay(*to);
  draft.Note = Text("note")->Text();
  return draft;
}

// Read runs before the wait, so the draft holds the form as it was when saving began. Success
// needs a tariff in the answer; otherwise the refusal text is passed on, or none when there is no
// answer.
base::Task<EditorPage::SaveAnswer> TariffEditorPage::SendAsync(base::CancellationToken cancellation) {
  auto saving = saves_->SaveAsync(Read(), !tariff_, cancellation);
  const std::optional<TariffSaved> saved = co_await std::move(saving);
  if (saved && saved->Tariff) co_return SaveAnswer{true, std::nullopt};
  co_return SaveAnswer{false, saved ? saved->Refusal : std::nullopt};
}

// The status is taken by value, so the coroutine keeps its own copy after the event that carried
// it has ended. A new tariff or an unknown status ends the move before a call is made.
base::Task<> TariffEditorPage::MoveAsync(std::string status, base::CancellationToken cancellation) {
  CheckDrawThread();
  const auto to = TariffOptionOf<TariffStatus>(status);
  if (!tariff_ || !to) co_return;
  auto moving = saves_->MoveAsync(tariff_->Id, *to, cancellation);
  const std::optional<TariffSaved> moved = co_await std::move(moving);
  co_await tirsane::FrameSwitchAwaitable(Ui());
  if (moved && moved->Tariff) {
    // Only the status and its change time are taken from the answer; the other fields of tariff_
    // stay, and what the person has typed is not refilled.
    Tariff copy = *tariff_;
    copy.Status = moved->Tariff->Status;
    copy.ChangedAt = moved->Tariff->ChangedAt;
    tariff_ = copy;
    status_ = copy.Status;
    ShowStatus();
    co_return;
  }
  // Reached when the answer holds no tariff; without a refusal text the footer gets an empty one.
  Form()->Frame()->ShowFooter(moved && moved->Refusal ? *moved->Refusal : std::string(), true);
}

}  // namespace modules::haulvane
