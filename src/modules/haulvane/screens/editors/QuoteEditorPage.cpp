/*
 * Runs the quote form from opening to save and status change. The constructor binds the fields and
 * tabs, LoadAsync reads choices, container lines and charges and then fills them on the UI thread,
 * and SendAsync gathers the form into one QuoteSave, checks it and sends it. MoveAsync changes the
 * status on its own path, outside the save. quote_ holds the stored quote, or nothing for a new
 * one, and status_ holds the status that is shown and saved, so the two must change together.
 */
#include "modules/haulvane/screens/editors/QuoteEditorPage.h"

#include <exception>
#include <utility>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/contracts/RecordFormContract.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/contracts/bookings/BookingSaved.h"
#include "modules/haulvane/contracts/charges/ChargeRules.h"
#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/contracts/ports/IChargeRating.h"
#include "modules/haulvane/contracts/ports/IQuoteCommands.h"
#include "modules/haulvane/contracts/ports/IQuoteConversion.h"
#include "modules/haulvane/contracts/ports/IQuoteQueries.h"
#include "modules/haulvane/contracts/ports/IQuoteTransitions.h"
#include "modules/haulvane/contracts/quotes/QuoteRules.h"
#include "modules/haulvane/contracts/rows/QuoteCharges.h"
#include "modules/haulvane/screens/commercial/PartiesBinding.h"
#include "modules/haulvane/screens/editors/ChargesTab.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

// Runs while the base class is being initialised, so a missing command or transition port throws
// before any of the page is built. A missing query service does not throw here but is passed on as
// a flag.
EditorPage::Ports QuotePortsChecked(bool saves, bool transitions, bool service) {
  if (!saves) throw base::ArgumentNullException("saves", "the quote editor saves through IQuoteCommands");
  if (!transitions) throw base::ArgumentNullException("transitions");
  return {true, "saves", "", service};
}

// A null list gives an empty result and null entries are dropped, so callers can loop without
// checks.
std::vector<Charge> QuoteChargesOf(const base::wire::RecordList<Charge>& list) {
  std::vector<Charge> charges;
  if (list)
    for (const auto& charge : *list)
      if (charge) charges.push_back(*charge);
  return charges;
}

// A missing key and a null value both read as empty text.
std::string QuoteCellOf(const markup::CollectionTab::Line& row, const std::string& key) {
  const auto found = row.find(key);
  return found == row.end() || !found->second ? std::string() : *found->second;
}

}  // namespace

// The base class is initialised before the members, so the null checks and !quote look at the
// arguments before they are moved from.
QuoteEditorPage::QuoteEditorPage(std::shared_ptr<IQuoteQueries> service, std::optional<Quote> quote,
                                 std::shared_ptr<IQuoteConversion> conversion,
                                 std::shared_ptr<IQuoteTransitions> transitions,
                                 std::shared_ptr<IQuoteCommands> saves)
    : EditorPage(QuotePortsChecked(saves != nullptr, transitions != nullptr, service != nullptr),
                 "quotes.form.json", "quote", !quote),
      service_(std::move(service)),
      conversion_(std::move(conversion)),
      transitions_(std::move(transitions)),
      saves_(std::move(saves)),
      quote_(std::move(quote)) {
  if (quote_) status_ = quote_->Status;
  // What the page fills and reads without a check of its own: a contract without one fails here.
  Text("ref");
  Text("custRef");
  Text("ctrs");
  auto kind = Kind();
  Customer();
  Lane();
  Equipment();
  ValidUntil();
  auto containers = Containers();
  auto chargesTab = Form()->Collection("Charges");
  if (!chargesTab) Lacks("collection tab 'Charges'");
  auto partiesTab = Form()->Parties("Parties");
  if (!partiesTab) Lacks("parties tab 'Parties'");

  title_ = quote_ ? base::wire::TextOf(quote_->Ref) : std::string("New quote");
  ShowHeader(title_, std::nullopt);
  ShowStatus();
  subscriptions_.push_back(Form()->TransitionRequested.SubscribeScoped([this](const std::string& target) {
    // The move is started only when someone listens to Working, since that listener receives the
    // task and with it any exception.
    if (Working.HasSubscribers()) Working.Invoke(MoveAsync(target));
  }));
  // The reference identifies the stored quote in later calls, so it can be typed only while the
  // quote is new.
  if (quote_) Text("ref")->SetIsEnabled(false);

  charges_ = std::make_shared<ChargesTab>(chargesTab);
  // The callbacks read the rating, lane, customer and equipment when they are called, not now. A
  // rating set after construction and later changes in the form are therefore picked up.
  charges_->WireRating([this] { return rating_; },
                       [this] {
                         ChargesTab::RatingContext context;
                         context.LaneCode = Lane()->SelectedId();
                         context.CustomerOrganizationId = SelectedIdOf(Customer().get());
                         context.DefaultSize = Equipment()->SelectedItem().value_or(std::string());
                         return context;
                       },
                       [this](base::Task<> task) { Working.Invoke(std::move(task)); },
                       [this] {
                         // A change in the charges marks the page unsaved and then has Save worked
                         // out again.
                         Form()->Frame()->ShowDirty(true, std::nullopt);
                         Form()->RefreshSave();
                       },
                       [this] { return Ui(); }, [this] { return Scene(); });

  parties_ = std::make_unique<PartiesBinding>(
      partiesTab, [this](const std::string& organizationId, base::CancellationToken cancellation) {
        return service_->PartyContactsAsync(organizationId, cancellation);
      });
  // Contact lookups run as tasks inside the binding; passing them on lets the page's own listener
  // handle them like its other work.
  subscriptions_.push_back(
      parties_->Working.SubscribeScoped([this](base::Task<> task) { Working.Invoke(std::move(task)); }));

  // Whether containers can be added depends on the kind, so the gate is set again on each change
  // of it.
  subscriptions_.push_back(kind->SelectionChanged.SubscribeScoped([this](int) { GateContainers(); }));
  subscriptions_.push_back(
      containers->ActRequested.SubscribeScoped([this](const std::string& act, std::int32_t) {
        if (act == "duplicate") DuplicateLastLine();
      }));
}

QuoteEditorPage::~QuoteEditorPage() = default;

std::shared_ptr<tirsane::DatePicker> QuoteEditorPage::ValidUntil() const {
  auto picker = Form()->Field<tirsane::DatePicker>("valid");
  if (!picker) Lacks("date field 'valid'");
  return picker;
}

std::shared_ptr<markup::CollectionTab> QuoteEditorPage::Containers() const {
  auto tab = Form()->Collection("Containers");
  if (!tab) Lacks("collection tab 'Containers'");
  return tab;
}

// Matches the enum names that ShowStatus passes in, so renaming a status there without changing
// this turns its tone neutral.
tirsane::StatusTone QuoteEditorPage::Tone(const std::string& status) {
  if (status == "Sent") return tirsane::StatusTone::New;
  if (status == "Accepted" || status == "Converted") return tirsane::StatusTone::Pass;
  if (status == "Expired") return tirsane::StatusTone::Warn;
  return tirsane::StatusTone::Neutral;
}

void QuoteEditorPage::ShowStatus() {
  // A new quote has no stored status yet, so none is shown.
  Form()->ShowStatus(quote_ ? std::optional<std::string>(base::EnumToString(status_)) : std::nullopt, Tone);
}

CommercialEditing::Picks QuoteEditorPage::Picks(const std::optional<Quote>& quote) {
  if (!quote) return {};
  auto picks = CommercialEditing::PicksOf(quote->Parties);
  const std::string& customer = base::wire::TextOf(quote->CustomerOrganizationId);
  // The customer comes from the quote's own field and replaces the id found among its parties; the
  // second half of the pick is kept. An empty id clears the pick.
  auto& pick = picks["customer"];
  pick.first = customer.empty() ? std::nullopt : std::optional<std::string>(customer);
  return picks;
}

// Everything from the service is read before the main controls are filled, so a failed read leaves
// them as they were.
base::Task<> QuoteEditorPage::LoadAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  auto readingCustomers = service_->CustomerChoicesAsync(cancellation);
  const auto customers = CommercialEditing::Present(co_await std::move(readingCustomers));
  auto readingLanes = service_->LaneChoicesAsync(cancellation);
  const base::wire::RecordList<haulvane::Lane> lanes = co_await std::move(readingLanes);
  std::vector<QuoteContainer> lines;
  std::vector<Charge> own;
  std::vector<Charge> moved;
  // A new quote has no reference to read by, so its lines and charges stay empty.
  if (quote_) {
    auto readingLines = service_->ContainersAsync(quote_->Ref, cancellation);
    const auto stored = co_await std::move(readingLines);
    if (stored)
      for (const auto& line : *stored)
        if (line) lines.push_back(*line);
    auto readingCharges = service_->ChargesAsync(quote_->Ref, cancellation);
    const std::optional<QuoteCharges> charges = co_await std::move(readingCharges);
    if (charges) {
      own = QuoteChargesOf(charges->Own);
      moved = QuoteChargesOf(charges->MovedAway);
    }
  }
  // Codes named by the quote's own charges and by those moved away are sent along with the request
  // for choices.
  std::vector<base::wire::NullableText> used;
  for (const auto& charge : own) used.push_back(charge.ChargeCodeId);
  for (const auto& charge : moved) used.push_back(charge.ChargeCodeId);
  std::vector<ChargeCodeSummary> codes;
  std::optional<std::string> codesRefusal;
  // Only the missing accounting module is tolerated: the page still opens, with an empty code list
  // and a reason. Other exceptions end the load.
  try {
    auto readingCodes = service_->ChargeCodeChoicesAsync(base::wire::MakeList(std::move(used)), cancellation);
    const auto found = co_await std::move(readingCodes);
    if (found)
      for (const auto& code : *found)
        if (code) codes.push_back(*code);
  } catch (const AccountingNotComposedException&) {
    codesRefusal = NotComposedCodes;
  }
  // The awaits above may resume on another thread, and the controls below may be touched only on
  // the draw thread.
  co_await tirsane::FrameSwitchAwaitable(Ui());

  // The customer and lane rows go in before Fill, which selects among them by id.
  SetRows(*Customer(), CommercialEditing::OrganizationRows(customers));
  std::vector<tirsane::LookupBox::Row> laneRows;
  if (lanes)
    for (const auto& lane : *lanes)
      if (lane) {
        const std::string& code = base::wire::TextOf(lane->Code);
        laneRows.push_back(Row(code, {{"id", code}, {"name", base::wire::TextOf(lane->Name)}}));
      }
  SetRows(*Lane(), std::move(laneRows));
  Form()->Frame()->LoadRecord([this] {
    CheckDrawThread();
    Fill(quote_);
  });

  std::vector<markup::CollectionTab::Line> rows;
  std::vector<ChargesTab::ContainerLine> chargeLines;
  // Each line is used twice: as text for the Containers tab, and with its id and sequence for the
  // charges that may refer to it.
  for (const auto& line : lines) {
    rows.push_back({{"size", base::wire::TextOf(line.Size)},
                    {"qty", std::to_string(line.Qty)},
                    {"note", base::wire::TextOf(line.Note)}});
    chargeLines.push_back({line.Id(), line.Seq, base::wire::TextOf(line.Size), ""});
  }
  Containers()->Show(&rows);
  // Runs after Fill has set the kind, because the gate reads the kind from the form.
  GateContainers();
  charges_->Show(std::move(codes), own, moved, {}, std::move(chargeLines));
  // Without a code list no charge can be picked, so adding is refused with the reason.
  if (codesRefusal) charges_->Tab()->SetAddRefusal(codesRefusal);

  // The binding gets its dispatcher before ShowAsync, which is asynchronous and works on the form.
  parties_->SetDispatcher(Ui());
  const auto options = CommercialEditing::OptionsOf(customers);
  auto showing =
      parties_->ShowAsync({{"customer", options}, {"billTo", options}}, Picks(quote_), cancellation);
  co_await std::move(showing);
  // Another await has passed, so the thread is switched again before the tabs are touched.
  co_await tirsane::FrameSwitchAwaitable(Ui());
  // The tab is found by its label and the first match wins; an unknown label leaves the selection
  // alone.
  if (openTab_) {
    const auto labels = Form()->Frame()->TabLabels();
    for (std::size_t i = 0; i < labels.size(); ++i)
      if (labels[i] == *openTab_) {
        Form()->Frame()->Tabs()->SetSelectedIndex(static_cast<int>(i));
        break;
      }
  }
  Form()->RefreshSave();
}

// Without a quote the fields are cleared and the kind falls back to "Quote", so the same path
// serves a new record.
void QuoteEditorPage::Fill(const std::optional<Quote>& quote) {
  CheckDrawThread();
  Text("ref")->SetText(quote ? base::wire::TextOf(quote->Ref) : std::string());
  Text("custRef")->SetText(quote ? base::wire::TextOf(quote->CustomerRef) : std::string());
  SelectOption(*Kind(), quote && quote->Kind == QuoteKind::PriceSheet ? "Price sheet" : "Quote");
  const std::string customer = quote ? base::wire::TextOf(quote->CustomerOrganizationId) : std::string();
  SetLookup(*Customer(), customer);
  ValidUntil()->SetSelectedDate(
      quote && quote->ValidUntil ? std::optional(quote->ValidUntil->ToYearMonthDay()) : std::nullopt);
  SetLookup(*Lane(), quote ? quote->LaneCode : base::wire::NullableText());
  SelectOption(*Equipment(), quote ? base::wire::TextOf(quote->Equipment) : std::string());
  Text("ctrs")->SetText(quote ? std::to_string(quote->ContainersExpected) : std::string());
}

Quote QuoteEditorPage::Read() const {
  Quote quote;
  // A stored quote keeps its own reference whatever the field shows; only a new one takes the
  // typed text.
  quote.Ref = quote_ ? quote_->Ref : base::wire::NullableText(Text("ref")->Text());
  quote.CustomerRef = Text("custRef")->Text();
  quote.Kind = Kind()->SelectedItem() == std::optional<std::string>("Price sheet") ? QuoteKind::PriceSheet
                                                                                   : QuoteKind::Quote;
  quote.CustomerOrganizationId = SelectedIdOf(Customer().get());
  if (const auto& day = ValidUntil()->SelectedDate())
    quote.ValidUntil = base::DateOnly::FromYearMonthDay(*day);
  quote.LaneCode = Lane()->SelectedId();
  quote.Equipment = Equipment()->SelectedItem().value_or(std::string());
  const std::string expected = base::Trim(Text("ctrs")->Text());
  // Blank gives 0, "12" gives 12 and "abc" gives -1, which keeps unreadable input apart from a
  // count left empty.
  quote.ContainersExpected = expected.empty() ? 0 : CommercialEditing::Digits(expected).value_or(-1);
  // The status has no input field, so it comes from the page's own state, which MoveAsync keeps
  // current.
  quote.Status = status_;
  // These values have no field on the form either; without this copy a save would send them empty.
  if (quote_) {
    quote.BookingRef = quote_->BookingRef;
    quote.ChangedAt = quote_->ChangedAt;
  }
  quote.Parties = parties_->Parties();
  return quote;
}

std::vector<QuoteContainerLine> QuoteEditorPage::ContainerLines() const {
  std::vector<QuoteContainerLine> lines;
  for (const auto& row : Containers()->Values()) {
    QuoteContainerLine line;
    line.Size = QuoteCellOf(row, "size");
    const auto qty = CommercialEditing::Digits(QuoteCellOf(row, "qty"));
    // A blank, unreadable or zero quantity counts as one container: "0" gives 1 and "3" gives 3.
    line.Qty = qty && *qty > 0 ? *qty : 1;
    line.Note = QuoteCellOf(row, "note");
    lines.push_back(std::move(line));
  }
  return lines;
}

// A price sheet refuses new containers with the wording of the form's contract. Rows already there
// are left in place, and SendAsync checks them against the kind when saving.
void QuoteEditorPage::GateContainers() {
  CheckDrawThread();
  auto containers = Containers();
  if (Kind()->SelectedItem() == std::optional<std::string>("Price sheet"))
    containers->SetAddRefusal(containers->Contract().RefusalRule);
  else
    containers->SetAddRefusal(std::nullopt);
}

void QuoteEditorPage::DuplicateLastLine() {
  CheckDrawThread();
  auto containers = Containers();
  // Does nothing when there is no line to copy or when the gate refuses new ones, so the button
  // cannot get round the price sheet rule.
  if (containers->Values().empty() || !containers->CanAdd()) return;
  std::vector<markup::CollectionTab::Line> rows = containers->Values();
  auto copy = rows.back();
  // The size and note are kept but the quantity restarts at 1: duplicating a line of 3 adds one
  // container, not three more.
  copy["qty"] = "1";
  rows.push_back(std::move(copy));
  containers->Show(&rows);
  Form()->Frame()->ShowDirty(true, std::nullopt);
}

base::Task<EditorPage::SaveAnswer> QuoteEditorPage::SendAsync(base::CancellationToken cancellation) {
  QuoteSave save;
  save.Quote = Read();
  const auto lines = ContainerLines();
  // The rules take their own line type, so each line is put into two lists: one to check and one
  // to send.
  std::vector<QuoteRules::ContainerLine> checked;
  std::vector<std::optional<QuoteContainerLine>> containers;
  for (const auto& line : lines) {
    checked.emplace_back(line.Size, line.Qty, line.Note);
    containers.push_back(line);
  }
  std::vector<std::optional<ChargeLineInput>> charges;
  for (auto& line : charges_->Lines()) charges.push_back(std::move(line));
  save.Containers = base::wire::MakeList(std::move(containers));
  save.Charges = base::wire::MakeList(std::move(charges));
  // Containers are checked first and charges only when those pass, so the user sees one reason at
  // a time. A refusal returns before anything is sent.
  std::optional<std::string> refusal =
      QuoteRules::ContainersRefusal(save.Quote->Kind, base::wire::MakeList(std::move(checked)));
  if (!refusal) refusal = ChargeRules::Refusal(save.Charges);
  if (refusal) co_return SaveAnswer{false, refusal};
  // Tells the store whether to add a record or change the existing one.
  save.Create = !quote_;
  auto saving = saves_->SaveAsync(std::move(save), cancellation);
  const std::optional<QuoteSaved> saved = co_await std::move(saving);
  if (saved && saved->Stored()) co_return SaveAnswer{true, std::nullopt};
  // When the store gives no answer the save still counts as failed, only without a reason to show.
  co_return SaveAnswer{false, saved ? saved->Refusal : std::nullopt};
}

base::Task<> QuoteEditorPage::MoveAsync(std::optional<std::string> target,
                                        base::CancellationToken cancellation) {
  CheckDrawThread();
  const auto to = CommercialEditing::StatusNamed<QuoteStatus>(target);
  // A new quote cannot move, an unknown status name is ignored, and a second request is dropped
  // while the first is still running.
  if (!quote_ || !to || moving_) co_return;
  // Set before the first await, because a second request could arrive while this one is suspended.
  moving_ = true;
  std::optional<std::string> refusal;
  std::optional<std::string> booked;
  std::optional<Quote> stored;
  // C++ does not allow co_await inside a catch block, so the exception is kept here and thrown
  // again once back on the UI thread.
  std::exception_ptr failure;
  try {
    // Conversion creates a booking, so it goes through its own port and not through the plain
    // transition.
    if (*to != QuoteStatus::Converted) {
      auto moving = transitions_->TransitionAsync(quote_->Ref, *to, cancellation);
      const std::optional<QuoteSaved> moved = co_await std::move(moving);
      if (moved) {
        refusal = moved->Refusal;
        stored = moved->Quote;
      }
    } else if (conversion_) {
      auto converting = conversion_->ConvertAsync(quote_->Ref, cancellation);
      const std::optional<BookingSaved> converted = co_await std::move(converting);
      if (converted) {
        refusal = converted->Refusal;
        if (converted->Booking) booked = base::wire::TextOf(converted->Booking->Ref);
      }
    } else {
      // Without a conversion port the move ends as an ordinary refusal, which the footer shows.
      refusal = NoBookings;
    }
  } catch (...) {
    failure = std::current_exception();
  }
  co_await tirsane::FrameSwitchAwaitable(Ui());
  // Cleared before the exception is thrown again, so a failed move does not block the next one.
  moving_ = false;
  if (failure) std::rethrow_exception(failure);
  // A refusal leaves quote_ and status_ untouched, so the page still shows the status it had.
  if (refusal) {
    hint_ = *refusal;
    Form()->Frame()->ShowFooter(hint_, true);
    co_return;
  }
  // The next save starts from what the install now holds, not from the quote as it was opened.
  if (stored) quote_ = std::move(stored);
  // A conversion returns a booking and no quote, so the booking reference is written onto the
  // quote already held; otherwise the next Read would send the old one.
  if (booked) quote_->BookingRef = *booked;
  // Set on both copies: Read saves status_, while quote_ has to match it for later use.
  quote_->Status = *to;
  status_ = *to;
  // Comes after the state is updated, so whoever reacts to the change finds the new status.
  SetChanged(true);
  ShowStatus();
  // Only a conversion that returned a booking has a reference to announce; a plain transition
  // shows just the new status.
  if (booked) {
    hint_ = "Booked as " + *booked + ".";
    Form()->Frame()->ShowFooter(hint_, true);
  }
}

}  // namespace modules::haulvane
