/*
 * Drives the form for creating or changing one booking. The constructor checks the ports and the
 * controls it needs and wires the charges, parties, orders and containers tabs; LoadAsync then
 * reads the choices and stored lines and fills everything. On saving, SendAsync checks the lines,
 * gathers the form through Read and sends the result. Status changes take a separate path through
 * MoveAsync. An empty booking_ means a new booking throughout, and status_ holds the status that
 * is shown and saved, since no input field carries it.
 */
#include "modules/haulvane/screens/editors/BookingEditorPage.h"

#include <array>
#include <exception>
#include <utility>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/contracts/bookings/BookingRules.h"
#include "modules/haulvane/contracts/bookings/BookingSave.h"
#include "modules/haulvane/contracts/bookings/BookingSaved.h"
#include "modules/haulvane/contracts/charges/ChargeRules.h"
#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/contracts/ports/IBookingCommands.h"
#include "modules/haulvane/contracts/ports/IBookingQueries.h"
#include "modules/haulvane/contracts/ports/IBookingTransitions.h"
#include "modules/haulvane/contracts/ports/IChargeRating.h"
#include "modules/haulvane/contracts/ports/IOrderQueries.h"
#include "modules/haulvane/contracts/rows/LineChoice.h"
#include "modules/haulvane/contracts/trips/Trips.h"
#include "modules/haulvane/screens/commercial/PartiesBinding.h"
#include "modules/haulvane/screens/editors/ChargesTab.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

// Read compares the selected text with the label of each of these. A timing left out here could be
// shown but would be read back as OnEachOrderCompleted.
constexpr std::array<InvoiceWhen, 3> BookingTimings = {
    InvoiceWhen::UpFront, InvoiceWhen::OnEachOrderCompleted, InvoiceWhen::WhenAllOrdersDelivered};

// Takes flags instead of the pointers because it runs in the base initialiser, before the members
// take the pointers over. A missing save or transition port throws; a missing query service is
// only passed on as a flag.
EditorPage::Ports BookingPortsChecked(bool saves, bool transitions, bool service) {
  if (!saves) throw base::ArgumentNullException("saves", "the booking editor saves through IBookingCommands");
  if (!transitions) throw base::ArgumentNullException("transitions");
  return {true, "saves", "", service};
}

// Copies the entries that have a value, in their order. A null list becomes an empty one, so
// callers can loop without a check.
template <class R>
std::vector<R> BookingPresent(const base::wire::RecordList<R>& list) {
  std::vector<R> present;
  if (list)
    for (const auto& item : *list)
      if (item) present.push_back(*item);
  return present;
}

// A column that is absent and a cell without a value both read as empty text.
std::string BookingCellOf(const markup::CollectionTab::Line& row, const std::string& key) {
  const auto found = row.find(key);
  return found == row.end() || !found->second ? std::string() : *found->second;
}

}  // namespace

BookingEditorPage::BookingEditorPage(std::shared_ptr<IBookingQueries> service, std::optional<Booking> booking,
                                     std::shared_ptr<IOrderQueries> orders,
                                     std::shared_ptr<IBookingTransitions> transitions,
                                     std::shared_ptr<IBookingCommands> saves)
    : EditorPage(BookingPortsChecked(saves != nullptr, transitions != nullptr, service != nullptr),
                 "bookings.form.json", "booking", !booking),
      service_(std::move(service)),
      orders_(std::move(orders)),
      transitions_(std::move(transitions)),
      saves_(std::move(saves)),
      booking_(std::move(booking)) {
  if (booking_) status_ = booking_->Status;
  // What the page fills and reads without a check of its own: a contract without one fails here.
  for (const char* key : {"ref", "custRef", "vessel", "mbl"}) Text(key);
  // These calls drop their results: they are made so that a form lacking one of the controls is
  // noticed at construction and not in the middle of a load.
  Customer();
  Lane();
  SteamshipLine();
  InvoiceWhenBox();
  Eta();
  auto containers = Containers();
  // Orders may return null where Containers does not, so the page tests this tab itself.
  auto ordersTab = Orders();
  if (!ordersTab) Lacks("collection tab 'Orders'");
  auto chargesTab = Form()->Collection("Charges");
  if (!chargesTab) Lacks("collection tab 'Charges'");
  auto partiesTab = Form()->Parties("Parties");
  if (!partiesTab) Lacks("parties tab 'Parties'");

  title_ = booking_ ? base::wire::TextOf(booking_->Ref) : std::string("New booking");
  ShowHeader(title_, std::nullopt);
  ShowStatus();
  subscriptions_.push_back(Form()->TransitionRequested.SubscribeScoped([this](const std::string& target) {
    if (Working.HasSubscribers()) Working.Invoke(MoveAsync(target));
  }));
  // The reference identifies a stored booking, so it can be typed only while the booking is new.
  if (booking_) Text("ref")->SetIsEnabled(false);

  charges_ = std::make_shared<ChargesTab>(chargesTab);
  // The context is built by a callback each time it is asked for, so a rating uses the lane and
  // customer selected at that moment, not those present at construction.
  charges_->WireRating([this] { return rating_; },
                       [this] {
                         ChargesTab::RatingContext context;
                         context.LaneCode = Lane()->SelectedId();
                         context.CustomerOrganizationId = SelectedIdOf(Customer().get());
                         return context;
                       },
                       [this](base::Task<> task) { Working.Invoke(std::move(task)); },
                       [this] {
                         Form()->Frame()->ShowDirty(true, std::nullopt);
                         Form()->RefreshSave();
                       },
                       [this] { return Ui(); }, [this] { return Scene(); });

  parties_ = std::make_unique<PartiesBinding>(
      partiesTab, [this](const std::string& organizationId, base::CancellationToken cancellation) {
        return service_->PartyContactsAsync(organizationId, cancellation);
      });
  // The binding starts no load for a pick while nobody listens to its Working, so without this
  // subscription a newly picked organisation would get no contacts.
  subscriptions_.push_back(
      parties_->Working.SubscribeScoped([this](base::Task<> task) { Working.Invoke(std::move(task)); }));

  subscriptions_.push_back(ordersTab->ActRequested.SubscribeScoped([this](const std::string&, std::int32_t) {
    // An order is raised against the booking's reference, which a booking not yet saved cannot
    // supply.
    if (!booking_) {
      ShowHint(SaveFirst);
      return;
    }
    RaiseOrderRequested.Invoke(base::wire::TextOf(booking_->Ref));
  }));
  // Fills the columns that are computed rather than typed. A number of only spaces gives "to be
  // advised", any other text "numbered". Nullopt leaves the remaining columns to the tab.
  containers->Derive = [this](
                           const markup::CollectionTab::Line& row, std::int32_t,
                           const markup::RecordFormCollectionColumn& column) -> std::optional<std::string> {
    if (column.Key == "status")
      return base::Trim(BookingCellOf(row, "containerNumber")).empty() ? "to be advised" : "numbered";
    if (column.Key == "onOrder") {
      const std::string lineId = BookingCellOf(row, "_lineId");
      // A row just added has no line id. It must skip the lookup, because an order line without an
      // id would be stored in onOrder_ under the empty text and match it.
      const auto found = lineId.empty() ? onOrder_.end() : onOrder_.find(lineId);
      return found == onOrder_.end() ? std::string("\u2014") : found->second;
    }
    return std::nullopt;
  };
}

BookingEditorPage::~BookingEditorPage() = default;

std::shared_ptr<tirsane::DatePicker> BookingEditorPage::Eta() const {
  auto picker = Form()->Field<tirsane::DatePicker>("eta");
  if (!picker) Lacks("date field 'eta'");
  return picker;
}

std::shared_ptr<markup::CollectionTab> BookingEditorPage::Containers() const {
  auto tab = Form()->Collection("Containers");
  if (!tab) Lacks("collection tab 'Containers'");
  return tab;
}

std::shared_ptr<markup::CollectionTab> BookingEditorPage::Orders() const {
  return Form()->Collection("Orders");
}

// These texts work in both directions: Fill selects an option by its label and Read finds the
// timing by comparing labels. They have to differ from one another and agree with the options the
// form offers.
std::string BookingEditorPage::Label(InvoiceWhen when) {
  switch (when) {
    case InvoiceWhen::UpFront:
      return "Up front";
    case InvoiceWhen::OnEachOrderCompleted:
      return "On each order completed";
    case InvoiceWhen::WhenAllOrdersDelivered:
      return "When all orders delivered";
  }
  return base::EnumToString(when);
}

tirsane::StatusTone BookingEditorPage::Tone(const std::string& status) {
  if (status == "Confirmed") return tirsane::StatusTone::Pass;
  if (status == "Cancelled") return tirsane::StatusTone::Fail;
  return tirsane::StatusTone::New;
}

void BookingEditorPage::ShowStatus() {
  // A new booking shows no status at all, though status_ already holds a value that Read will
  // send.
  Form()->ShowStatus(booking_ ? std::optional<std::string>(base::EnumToString(status_)) : std::nullopt, Tone);
}

void BookingEditorPage::ShowHint(std::string hint) {
  hint_ = std::move(hint);
  Form()->Frame()->ShowFooter(hint_, true);
}

// The customer and the steamship line are stored in fields of the booking itself, so these set the
// organisation of their roles over whatever the party list says. The contact stays: customer "A"
// with a listed contact "7" becomes the pick "A", "7". An empty id clears the organisation.
CommercialEditing::Picks BookingEditorPage::Picks(const std::optional<Booking>& booking) {
  if (!booking) return {};
  auto picks = CommercialEditing::PicksOf(booking->Parties);
  const auto organization = [](const base::wire::NullableText& id) {
    return base::wire::TextOf(id).empty() ? std::nullopt : std::optional<std::string>(*id);
  };
  picks["customer"].first = organization(booking->CustomerOrganizationId);
  picks["ssl"].first = organization(booking->SteamshipLineOrganizationId);
  return picks;
}

// Reads everything first and touches the form only after the frame switch, so a read that fails
// leaves the form as it was. Only the charge codes may fail softly, and only because Accounting is
// not composed.
base::Task<> BookingEditorPage::LoadAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  auto readingCustomers = service_->CustomerChoicesAsync(cancellation);
  const auto customers = CommercialEditing::Present(co_await std::move(readingCustomers));
  auto readingLanes = service_->LaneChoicesAsync(cancellation);
  const auto lanes = BookingPresent(co_await std::move(readingLanes));
  auto readingLines = service_->SteamshipLineChoicesAsync(cancellation);
  const auto sslLines = BookingPresent(co_await std::move(readingLines));
  std::vector<BookingContainer> containers;
  std::vector<Charge> own;
  std::vector<Charge> moved;
  std::vector<BookingOrder> orders;
  // A new booking has no stored lines to ask for, so these lists stay empty and the tabs below are
  // shown without rows.
  if (booking_) {
    auto readingContainers = service_->ContainersAsync(booking_->Ref, cancellation);
    containers = BookingPresent(co_await std::move(readingContainers));
    auto readingCharges = service_->ChargesAsync(booking_->Ref, cancellation);
    own = BookingPresent(co_await std::move(readingCharges));
    auto readingMoved = service_->MovedToOrdersAsync(booking_->Ref, cancellation);
    moved = BookingPresent(co_await std::move(readingMoved));
    if (orders_) {
      auto readingOrders = orders_->ForBookingWithTripsAsync(booking_->Ref, cancellation);
      orders = BookingPresent(co_await std::move(readingOrders));
    }
  }
  std::map<std::string, std::string> onOrder;
  for (const auto& order : orders) {
    // A returned container no longer ties its line to the order, so the line is not marked as
    // being on one.
    if (!order.Order || order.Status == ContainerStatus::Returned) continue;
    const auto ids = order.Order->LineIds();
    if (ids)
      for (const auto& id : *ids)
        onOrder.emplace(base::wire::TextOf(id), base::wire::TextOf(order.Order->Ref));
  }
  // The codes on the booking's own charges and on those moved to orders go along with the request
  // for choices. Repeats are not removed.
  std::vector<base::wire::NullableText> used;
  for (const auto& charge : own) used.push_back(charge.ChargeCodeId);
  for (const auto& charge : moved) used.push_back(charge.ChargeCodeId);
  std::vector<ChargeCodeSummary> codes;
  std::optional<std::string> codesRefusal;
  try {
    auto readingCodes = service_->ChargeCodeChoicesAsync(base::wire::MakeList(std::move(used)), cancellation);
    codes = BookingPresent(co_await std::move(readingCodes));
  } catch (const AccountingNotComposedException&) {
    // The rest of the form stays usable without Accounting; the text is kept until the charges tab
    // is filled and then refuses adding a charge there.
    codesRefusal = NotComposedCodes;
  }
  co_await tirsane::FrameSwitchAwaitable(Ui());

  // The choices go into the lookups before LoadRecord runs Fill, which sets the selected ids.
  SetRows(*Customer(), CommercialEditing::OrganizationRows(customers));
  std::vector<tirsane::LookupBox::Row> laneRows;
  for (const auto& lane : lanes) {
    const std::string& code = base::wire::TextOf(lane.Code);
    laneRows.push_back(Row(code, {{"id", code}, {"name", base::wire::TextOf(lane.Name)}}));
  }
  SetRows(*Lane(), std::move(laneRows));
  std::vector<tirsane::LookupBox::Row> lineRows;
  std::vector<PartiesBinding::Option> sslOptions;
  for (const auto& line : sslLines) {
    lineRows.push_back(
        Row(base::wire::TextOf(line.OrganizationId),
            {{"name", base::wire::TextOf(line.Name)}, {"scac", base::wire::TextOf(line.Scac)}}));
    sslOptions.emplace_back(base::wire::TextOf(line.OrganizationId), base::wire::TextOf(line.Name));
  }
  SetRows(*SteamshipLine(), std::move(lineRows));
  Form()->Frame()->LoadRecord([this] {
    CheckDrawThread();
    Fill(booking_);
  });

  // Set before the containers are shown, because the Derive callback reads onOrder_ for the
  // "onOrder" column.
  onOrder_ = std::move(onOrder);
  std::vector<markup::CollectionTab::Line> rows;
  std::vector<ChargesTab::ContainerLine> chargeLines;
  for (const auto& line : containers) {
    // The line id travels in the row under "_lineId", which is how ContainerLines can later tell a
    // stored line from an added one.
    rows.push_back({{"_lineId", line.Id()},
                    {"size", base::wire::TextOf(line.Size)},
                    {"containerNumber", base::wire::TextOf(line.Number)}});
    chargeLines.push_back(
        {line.Id(), line.Seq, base::wire::TextOf(line.Size), base::wire::TextOf(line.Number)});
  }
  Containers()->Show(&rows);
  charges_->Show(std::move(codes), own, moved, {}, std::move(chargeLines));
  ShowOrders(orders);
  if (codesRefusal) charges_->Tab()->SetAddRefusal(codesRefusal);

  // ShowAsync switches frames through this dispatcher, so it has to be set first.
  parties_->SetDispatcher(Ui());
  const auto options = CommercialEditing::OptionsOf(customers);
  auto showing = parties_->ShowAsync(
      {{"customer", options}, {"billTo", options}, {"notify", options}, {"ssl", sslOptions}}, Picks(booking_),
      cancellation);
  co_await std::move(showing);
  co_await tirsane::FrameSwitchAwaitable(Ui());
  // The requested tab is found by its label. When no label matches, the selection is left as it
  // is.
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

void BookingEditorPage::ShowOrders(const std::vector<BookingOrder>& orders) {
  CheckDrawThread();
  auto tab = Orders();
  if (!tab) return;
  std::vector<markup::CollectionTab::Line> rows;
  for (const auto& order : orders) {
    // Empty numbers are skipped before the separator is added, so "A", "" and "B" give "A · B"
    // without a doubled dot.
    std::string numbers;
    if (order.Numbers)
      for (const auto& number : *order.Numbers) {
        if (base::wire::TextOf(number).empty()) continue;
        if (!numbers.empty()) numbers += " \u00b7 ";
        numbers += *number;
      }
    rows.push_back(
        {{"wo", order.Order ? base::wire::TextOf(order.Order->Ref) : std::string()},
         {"containers", numbers},
         {"currentTrip", order.Current ? Trips::Label(order.Current->Type) : std::string("\u2014")},
         {"status", order.Status ? Order::Label(*order.Status) : std::string("No container record")}});
  }
  tab->Show(&rows);
}

// Renews only the rows of the orders tab, so edits not yet saved elsewhere on the form remain.
// Does nothing for a new booking or without an orders port.
base::Task<> BookingEditorPage::RefreshOrdersAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  if (!booking_ || !orders_) co_return;
  auto reading = orders_->ForBookingWithTripsAsync(booking_->Ref, cancellation);
  const auto orders = BookingPresent(co_await std::move(reading));
  co_await tirsane::FrameSwitchAwaitable(Ui());
  ShowOrders(orders);
}

// Sets each field for a missing booking too, so a new form starts from empty values and the timing
// OnEachOrderCompleted, the same one Read falls back to.
void BookingEditorPage::Fill(const std::optional<Booking>& booking) {
  CheckDrawThread();
  Text("ref")->SetText(booking ? base::wire::TextOf(booking->Ref) : std::string());
  Text("custRef")->SetText(booking ? base::wire::TextOf(booking->CustomerRef) : std::string());
  Text("vessel")->SetText(booking ? base::wire::TextOf(booking->Vessel) : std::string());
  Text("mbl")->SetText(booking ? base::wire::TextOf(booking->Mbl) : std::string());
  SetLookup(*Customer(), booking ? base::wire::TextOf(booking->CustomerOrganizationId) : std::string());
  SetLookup(*Lane(), booking ? booking->LaneCode : base::wire::NullableText());
  SelectOption(*InvoiceWhenBox(), Label(booking ? booking->InvoiceWhen : InvoiceWhen::OnEachOrderCompleted));
  SetLookup(*SteamshipLine(),
            booking ? base::wire::TextOf(booking->SteamshipLineOrganizationId) : std::string());
  Eta()->SetSelectedDate(booking && booking->Eta ? std::optional(booking->Eta->ToYearMonthDay())
                                                 : std::nullopt);
  // The two branches give a reference and a temporary, so the result is a string of its own, and
  // binding it to a const reference keeps it alive to the end of the function.
  const std::string& quote = booking ? base::wire::TextOf(booking->FromQuoteRef) : std::string();
  ReadOnlyField("From quote")->SetText(quote.empty() ? std::string("raised directly") : quote);
}

Booking BookingEditorPage::Read() const {
  Booking booking;
  // A stored booking keeps its own reference whatever the disabled field shows; only a new one
  // takes the typed text.
  booking.Ref = booking_ ? booking_->Ref : base::wire::NullableText(Text("ref")->Text());
  booking.CustomerRef = Text("custRef")->Text();
  booking.CustomerOrganizationId = SelectedIdOf(Customer().get());
  booking.LaneCode = Lane()->SelectedId();
  // Stands unless the selected text equals a known label: "Up front" turns it into UpFront, while
  // no selection leaves it.
  booking.InvoiceWhen = InvoiceWhen::OnEachOrderCompleted;
  const auto selected = InvoiceWhenBox()->SelectedItem();
  for (const InvoiceWhen when : BookingTimings)
    if (selected == Label(when)) booking.InvoiceWhen = when;
  if (booking_) {
    // The form has no input for these two, so they are carried over from booking_; left out, a
    // save would send them empty.
    booking.FromQuoteRef = booking_->FromQuoteRef;
    booking.ChangedAt = booking_->ChangedAt;
  }
  booking.SteamshipLineOrganizationId = SelectedIdOf(SteamshipLine().get());
  booking.Vessel = base::Trim(Text("vessel")->Text());
  booking.Mbl = base::Trim(Text("mbl")->Text());
  if (const auto& day = Eta()->SelectedDate()) booking.Eta = base::DateOnly::FromYearMonthDay(*day);
  booking.Status = status_;
  booking.Parties = parties_->Parties();
  return booking;
}

std::vector<BookingContainerLine> BookingEditorPage::ContainerLines() const {
  std::vector<BookingContainerLine> lines;
  for (const auto& row : Containers()->Values()) {
    BookingContainerLine line;
    const auto id = row.find("_lineId");
    // A row added on the form has no id, and its LineId stays unset.
    if (id != row.end() && id->second) line.LineId = id->second;
    line.Size = BookingCellOf(row, "size");
    line.Number = BookingCellOf(row, "containerNumber");
    lines.push_back(std::move(line));
  }
  return lines;
}

// Checks the containers first and the charges second, and gives back the first refusal without
// calling the port. Only when both pass is the rest of the form read and sent.
base::Task<EditorPage::SaveAnswer> BookingEditorPage::SendAsync(base::CancellationToken cancellation) {
  BookingSave save;
  const auto lines = ContainerLines();
  // The rule needs just size and number, so the lines are copied into two lists: this one for the
  // check, the other with the line ids for the save.
  std::vector<BookingRules::ContainerLine> checked;
  std::vector<std::optional<BookingContainerLine>> containers;
  for (const auto& line : lines) {
    checked.emplace_back(line.Size, line.Number);
    containers.push_back(line);
  }
  std::vector<std::optional<ChargeLineInput>> charges;
  for (auto& line : charges_->Lines()) charges.push_back(std::move(line));
  save.Containers = base::wire::MakeList(std::move(containers));
  save.Charges = base::wire::MakeList(std::move(charges));
  std::optional<std::string> refusal =
      BookingRules::ContainersRefusal(base::wire::MakeList(std::move(checked)));
  if (!refusal) refusal = ChargeRules::Refusal(save.Charges);
  if (refusal) co_return SaveAnswer{false, refusal};
  save.Booking = Read();
  save.Create = !booking_;
  auto saving = saves_->SaveAsync(std::move(save), cancellation);
  const std::optional<BookingSaved> saved = co_await std::move(saving);
  if (saved && saved->Stored()) co_return SaveAnswer{true, std::nullopt};
  // No answer at all counts as not saved, with no sentence to show.
  co_return SaveAnswer{false, saved ? saved->Refusal : std::nullopt};
}

base::Task<> BookingEditorPage::MoveAsync(std::optional<std::string> target,
                                          base::CancellationToken cancellation) {
  CheckDrawThread();
  const auto to = CommercialEditing::StatusNamed<BookingStatus>(target);
  // A name that is no booking status, a booking not yet saved and a move still under way all end
  // here without a call. The last keeps a second press from sending another transition.
  if (!booking_ || !to || moving_) co_return;
  moving_ = true;
  std::optional<BookingSaved> moved;
  // The exception is kept and thrown later because a catch block cannot co_await, and the switch
  // back must come before the page's state is changed.
  std::exception_ptr failure;
  try {
    auto moving = transitions_->TransitionAsync(booking_->Ref, *to, cancellation);
    moved = co_await std::move(moving);
  } catch (...) {
    failure = std::current_exception();
  }
  co_await tirsane::FrameSwitchAwaitable(Ui());
  // Cleared before the exception is thrown again; otherwise a failed move would block each later
  // one.
  moving_ = false;
  if (failure) std::rethrow_exception(failure);
  // On a refusal booking_ and status_ keep their values, so the form goes on showing the status
  // that still holds.
  if (moved && moved->Refusal) {
    ShowHint(*moved->Refusal);
    co_return;
  }
  // The next save starts from what the install now holds, not from the booking as it was opened.
  if (moved && moved->Booking) booking_ = moved->Booking;
  // Both copies change together: ShowStatus and Read use status_, while booking_ is the record
  // that later loads and saves start from.
  booking_->Status = *to;
  status_ = *to;
  SetChanged(true);
  ShowStatus();
}

}  // namespace modules::haulvane
