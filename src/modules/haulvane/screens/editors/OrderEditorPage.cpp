/*
 * Edits one order with its containers, charges, trips and parties, or raises a new one from a
 * booking; whether order_ is set decides which. LoadAsync first reads the ports into locals, then
 * returns to the draw thread and fills fields and tabs in an order that later steps depend on.
 * SendAsync gathers the form again: a stored order goes out as one OrderSave with its charges and
 * trip changes, a new one as the bare order. Container status moves go separately through
 * MoveAsync, without waiting for a save. Trips are remembered as loaded, so that Save can work out
 * what changed.
 */
#include "modules/haulvane/screens/editors/OrderEditorPage.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "base/Exceptions.h"
#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/contracts/charges/ChargeRules.h"
#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/contracts/containers/ContainerSaved.h"
#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/contracts/orders/OrderSaved.h"
#include "modules/haulvane/contracts/ports/IChargeRating.h"
#include "modules/haulvane/contracts/ports/IOrderCommands.h"
#include "modules/haulvane/contracts/ports/IOrderQueries.h"
#include "modules/haulvane/contracts/ports/IOrderTransitions.h"
#include "modules/haulvane/contracts/ports/ITripQueries.h"
#include "modules/haulvane/contracts/rows/PayeeChoice.h"
#include "modules/haulvane/contracts/trips/Trips.h"
#include "modules/haulvane/screens/HaulvaneContracts.h"
#include "modules/haulvane/screens/commercial/PartiesBinding.h"
#include "modules/haulvane/screens/editors/ChargesTab.h"
#include "tirsane/controls/EndpointPicker.h"
#include "tirsane/controls/StatusBadge.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

// The trip types FillTripDialog offers, in the order they appear in the lookup.
constexpr std::array<TripType, 4> OrderTripTypes = {TripType::PullFromTerminal, TripType::DeliverToConsignee,
                                                    TripType::EmptyReturn, TripType::RailHaulvane};

// Called while the base class is being initialised and throws for the first port missing, in this
// order. The trip port is not checked, since the page works without it: LoadAsync then closes the
// trips tab to new lines and Save sends no trip changes.
EditorPage::Ports OrderPortsChecked(bool transitions, bool service, bool commands) {
  if (!transitions) throw base::ArgumentNullException("transitions");
  if (!service) throw base::ArgumentNullException("service");
  if (!commands)
    throw base::ArgumentNullException("commands", "the order editor saves through IOrderCommands");
  return {true, "commands", "", true};
}

// Copies out the entries that hold a value and keeps their order: a null list gives an empty
// vector, and three entries with one null give two. Callers can then loop without null checks.
template <class R>
std::vector<R> OrderPresent(const base::wire::RecordList<R>& list) {
  std::vector<R> present;
  if (list)
    for (const auto& item : *list)
      if (item) present.push_back(*item);
  return present;
}

std::vector<tirsane::LookupBox::Row> OrderChoiceRows(const base::wire::RecordList<TripChoice>& list) {
  std::vector<tirsane::LookupBox::Row> rows;
  if (list)
    for (const auto& choice : *list)
      if (choice)
        rows.push_back(
            EditorPage::Row(base::wire::TextOf(choice->Id), {{"name", base::wire::TextOf(choice->Name)}}));
  return rows;
}

// Folds a null id and an empty one into a single "nobody chosen" form for the party picks. The id
// is dereferenced only after TextOf has shown that it holds text.
std::optional<std::string> OrderIdOf(const base::wire::NullableText& id) {
  return base::wire::TextOf(id).empty() ? std::nullopt : std::optional<std::string>(*id);
}

}  // namespace

OrderEditorPage::OrderEditorPage(std::shared_ptr<IOrderQueries> service, std::optional<Order> order,
                                 std::optional<std::string> bookingRef, std::shared_ptr<ITripQueries> trips,
                                 std::shared_ptr<IOrderCommands> commands,
                                 std::shared_ptr<IOrderTransitions> transitions)
    : EditorPage(OrderPortsChecked(transitions != nullptr, service != nullptr, commands != nullptr),
                 "orders.form.json", "order", !order),
      service_(std::move(service)),
      trips_(std::move(trips)),
      commands_(std::move(commands)),
      transitions_(std::move(transitions)),
      order_(std::move(order)) {
  // The order's own booking reference wins, and the bookingRef argument counts only when the order
  // is new or has none. With neither, it stays empty and LoadAsync reads no booking.
  bookingRef_ = order_ && !base::wire::TextOf(order_->BookingRef).empty()
                    ? *order_->BookingRef
                    : bookingRef.value_or(std::string());
  // A new order has no container to ask, so it begins as Available. A stored order takes its
  // status from its container in LoadAsync.
  if (!order_) status_ = ContainerStatus::Available;
  // What the page fills and reads without a check of its own: a contract without one fails here.
  ReadOnlyKey("wo");
  ReadOnlyKey("customerId");
  ReadOnlyKey("chassisUnitId");
  Text("bookingRef")->SetIsEnabled(false);
  Lookup("lane")->SetIsEnabled(false);
  Lookup("containerLine1Id");
  Lookup("containerLine2Id");
  auto tripsTab = TripsTab();
  auto chargesTab = Form()->Collection("Charges");
  if (!chargesTab) Lacks("collection tab 'Charges'");
  auto partiesTab = Form()->Parties("Parties");
  if (!partiesTab) Lacks("parties tab 'Parties'");

  // The breadcrumb's plural comes from the list's own contract, so list and editor show the same
  // word.
  const auto list = markup::MainViewContract::Parse(HaulvaneContracts::Carried().Read("orders.view.json"));
  Form()->Frame()->SetListCrumb(list.Plural());
  title_ = order_ ? base::wire::TextOf(order_->Ref) : std::string("New order");
  ShowHeader(title_, std::nullopt);
  ShowStatus();
  subscriptions_.push_back(Form()->TransitionRequested.SubscribeScoped([this](const std::string& label) {
    if (Working.HasSubscribers()) Working.Invoke(MoveAsync(label));
  }));

  charges_ = std::make_shared<ChargesTab>(chargesTab);
  // The callbacks read the page's fields when they are called and not now. booking_ and the lane
  // are still empty at this point and are filled by LoadAsync, so copying them here would rate
  // charges with blanks.
  charges_->WireRating(
      [this] { return rating_; },
      [this] {
        ChargesTab::RatingContext context;
        context.LaneCode = Lookup("lane")->SelectedId();
        // The booking's customer takes precedence over the order's, as it does in Picks, so
        // charges are rated for the customer the parties tab shows. The conditional yields a
        // temporary string, which the reference keeps alive to the end of the lambda.
        const std::string& bookingCustomer =
            booking_ ? base::wire::TextOf(booking_->CustomerOrganizationId) : "";
        context.CustomerOrganizationId =
            !bookingCustomer.empty()
                ? bookingCustomer
                : (order_ ? base::wire::TextOf(order_->CustomerOrganizationId) : std::string());
        return context;
      },
      [this](base::Task<> task) { Working.Invoke(std::move(task)); },
      [this] {
        Form()->Frame()->ShowDirty(true, std::nullopt);
        Form()->RefreshSave();
      },
      [this] { return Ui(); }, [this] { return Scene(); });

  // Only a line whose status is exactly "Completed" gets the rule; a missing or null status gets
  // none.
  tripsTab->RowRule =
      [](const markup::CollectionTab::Line& line) -> std::optional<markup::RecordFormRowRule> {
    const auto status = line.find("status");
    if (status != line.end() && status->second == std::optional<std::string>("Completed"))
      return markup::RecordFormRowRule{OrderTrips::CompletedWhen, "completed", true};
    return std::nullopt;
  };
  // Reads endLabels_, tripChoices_ and tripRows_ each time a cell is worked out, which is why
  // LoadAsync sets all three before it shows the lines.
  tripsTab->Derive = [this](const markup::CollectionTab::Line& line, std::int32_t,
                            const markup::RecordFormCollectionColumn& column) {
    return OrderTrips::TripCell(line, column, endLabels_, tripChoices_, tripRows_);
  };
  // Only the "order" token has a value, and only once the order is stored, since a new one has no
  // reference yet.
  tripsTab->DialogToken = [this](const std::string& key) -> std::optional<std::string> {
    if (key == "order" && order_) return base::wire::TextOf(order_->Ref);
    return std::nullopt;
  };
  subscriptions_.push_back(
      tripsTab->DialogOpening.SubscribeScoped([this](std::shared_ptr<markup::RecordForm> dialog,
                                                     std::int32_t index) { FillTripDialog(dialog, index); }));
  subscriptions_.push_back(
      tripsTab->ActRequested.SubscribeScoped([this](const std::string& act, std::int32_t) {
        if (act == "Pick driver") PickDriver();
      }));

  parties_ = std::make_unique<PartiesBinding>(
      partiesTab, [this](const std::string& organizationId, base::CancellationToken cancellation) {
        return service_->PartyContactsAsync(organizationId, cancellation);
      });
  // Tasks started by the parties tab are passed on through the page's own Working, so a host needs
  // to watch one event only.
  subscriptions_.push_back(
      parties_->Working.SubscribeScoped([this](base::Task<> task) { Working.Invoke(std::move(task)); }));
}

OrderEditorPage::~OrderEditorPage() = default;

std::shared_ptr<markup::CollectionTab> OrderEditorPage::TripsTab() const {
  auto tab = Form()->Collection("Trips");
  if (!tab) Lacks("collection tab 'Trips'");
  return tab;
}

void OrderEditorPage::ShowHint(std::string hint, bool canSave) {
  hint_ = std::move(hint);
  Form()->Frame()->ShowFooter(hint_, canSave);
}

std::optional<ContainerStatus> OrderEditorPage::TryParse(const std::optional<std::string>& label) {
  return CommercialEditing::ContainerStatusLabelled(label);
}

tirsane::StatusTone OrderEditorPage::Tone(const std::string& label) {
  return CommercialEditing::ContainerTone(label);
}

// Run again after each load of a stored order and each completed move. The badge's moves are
// cleared first, so those offered for the previous status do not linger. A new order, or one whose
// container was not found, is left with no moves.
void OrderEditorPage::ShowStatus() {
  CheckDrawThread();
  const std::string label = status_ ? Order::Label(*status_) : std::string("No container record");
  Form()->ShowStatus(label, Tone);
  auto badge = Form()->StatusBadge();
  if (!badge) return;
  badge->Transitions().clear();
  // Only the moves the lifecycle lets a person make, whatever the document lists.
  if (order_ && status_) CommercialEditing::OfferPersonMoves(*badge, *status_, prior_);
}

// Up to the first thread switch the results go into locals only, so a read that throws or is
// cancelled leaves the page's fields and controls as they were. The reads run one after another
// because some need an earlier answer: the customer comes from the booking and the charge codes
// from the charges.
base::Task<> OrderEditorPage::LoadAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  std::optional<Booking> booking;
  if (!bookingRef_.empty()) {
    auto reading = service_->BookingAsync(bookingRef_, cancellation);
    booking = co_await std::move(reading);
  }
  std::optional<OrganizationSummary> customer;
  if (booking) {
    auto reading = service_->CustomerAsync(booking->CustomerOrganizationId, cancellation);
    customer = co_await std::move(reading);
  }
  std::optional<Container> container;
  if (order_) {
    auto reading = service_->ContainerOfAsync(order_, cancellation);
    container = co_await std::move(reading);
  }
  std::vector<BookingContainer> lines;
  if (!bookingRef_.empty()) {
    auto reading = service_->ContainerLinesAsync(bookingRef_, cancellation);
    lines = OrderPresent(co_await std::move(reading));
  }
  std::optional<std::string> raiseRefusal;
  // Only a new order can be refused raising. A reference that finds no booking ends in NoBooking
  // just as an empty one does.
  if (!order_) {
    if (booking) {
      auto reading = service_->RaiseRefusalAsync(booking, cancellation);
      raiseRefusal = co_await std::move(reading);
    } else {
      raiseRefusal = NoBooking;
    }
  }
  auto readingLanes = service_->LaneChoicesAsync(cancellation);
  const auto lanes = OrderPresent(co_await std::move(readingLanes));
  auto readingOrganizations = service_->OrganizationChoicesAsync(cancellation);
  const auto organizations = CommercialEditing::Present(co_await std::move(readingOrganizations));
  std::vector<Charge> charges;
  if (order_) {
    auto reading = service_->ChargesAsync(order_->Ref, cancellation);
    charges = OrderPresent(co_await std::move(reading));
  }
  auto readingPayees = service_->PayeeChoicesAsync(cancellation);
  const auto payees = OrderPresent(co_await std::move(readingPayees));
  std::vector<TripRow> tripRows;
  if (order_) {
    auto reading = service_->TripsAsync(order_->Ref, cancellation);
    tripRows = OrderPresent(co_await std::move(reading));
  }
  TripChoices choices;
  if (trips_) {
    auto reading = trips_->ChoicesAsync(order_ ? order_->Ref : base::wire::NullableText(), cancellation);
    const std::optional<TripChoices> found = co_await std::move(reading);
    if (found) choices = *found;
  }
  // The codes already used on the order's charges go along with the request, so the charges must
  // have been read by now.
  std::vector<base::wire::NullableText> used;
  for (const auto& charge : charges) used.push_back(charge.ChargeCodeId);
  std::vector<ChargeCodeSummary> codes;
  std::optional<std::string> chargeNote;
  // An absent accounting module is the one failure tolerated here: the codes stay empty and the
  // note later closes the charges tab to new lines. Any other exception ends the load.
  try {
    auto reading = service_->ChargeCodeChoicesAsync(base::wire::MakeList(std::move(used)), cancellation);
    codes = OrderPresent(co_await std::move(reading));
  } catch (const AccountingNotComposedException&) {
    chargeNote = NotComposedCodes;
  }
  co_await tirsane::FrameSwitchAwaitable(Ui());

  // booking_, customerName_ and chassis_ must be in place before Fill runs, since it reads them
  // and not the locals.
  booking_ = std::move(booking);
  customerName_ = customer ? CommercialEditing::NameOf(*customer) : std::string();
  // A stored order without a container loses its status, so the badge reads "No container record"
  // and ShowStatus offers no moves.
  if (order_) {
    status_ = container ? std::optional(container->Status) : std::nullopt;
    prior_ = container ? container->PriorStatus : std::nullopt;
    chassis_ = container ? base::wire::TextOf(container->Chassis) : std::string();
    ShowStatus();
  }
  lines_ = std::move(lines);
  std::vector<tirsane::LookupBox::Row> lineRows;
  for (const auto& line : lines_) {
    const std::string id = line.Id();
    lineRows.push_back(Row(id, {{"containerLineId", id},
                                {"containerNumber", base::wire::TextOf(line.Number)},
                                {"size", base::wire::TextOf(line.Size)}}));
  }
  // Both lookups offer the same container lines. The rows are passed first and moved second;
  // swapped, the first lookup would be given a list already moved from.
  SetRows(*Lookup("containerLine1Id"), lineRows);
  SetRows(*Lookup("containerLine2Id"), std::move(lineRows));
  std::vector<tirsane::LookupBox::Row> laneRows;
  for (const auto& lane : lanes) {
    const std::string& code = base::wire::TextOf(lane.Code);
    laneRows.push_back(Row(code, {{"id", code}, {"name", base::wire::TextOf(lane.Name)}}));
  }
  SetRows(*Lookup("lane"), std::move(laneRows));
  // Runs after the lookups have their rows, because Fill selects in them by id.
  Form()->Frame()->LoadRecord([this] {
    CheckDrawThread();
    Fill();
  });

  tripRows_ = std::move(tripRows);
  tripChoices_ = std::move(choices);
  endLabels_ = OrderTrips::EndLabelsOf(tripChoices_, tripRows_);
  // Keeps each trip's line as it was loaded, under the trip's reference. Save hands this to
  // ChangesOf with the current lines, so it has to be rebuilt on each load. Rows without a trip
  // are left out.
  loadedTrips_.clear();
  std::vector<markup::CollectionTab::Line> tripLines;
  for (const auto& row : tripRows_) {
    if (!row.Trip) continue;
    auto line = OrderTrips::TripValues(*row.Trip);
    loadedTrips_[base::wire::TextOf(row.Trip->Ref)] = line;
    tripLines.push_back(std::move(line));
  }
  auto tripsTab = TripsTab();
  tripsTab->Show(&tripLines);
  // The reasons are settled in steps: no trip port gives NoTripStore, a stored order asks the
  // port, and a new order overrides either with SaveOrderFirst. A new order without a trip port
  // therefore shows SaveOrderFirst.
  std::optional<std::string> tripRefusal;
  if (!trips_) {
    tripRefusal = NoTripStore;
  } else if (order_) {
    auto reading = trips_->RaiseRefusalAsync(order_->Ref, cancellation);
    tripRefusal = co_await std::move(reading);
  }
  // Asking for the trip refusal may have resumed elsewhere, and the tabs are touched again from
  // here.
  co_await tirsane::FrameSwitchAwaitable(Ui());
  // A new order is raised alone: lines typed into it would never be stored.
  if (!order_) tripRefusal = SaveOrderFirst;
  tripsTab->SetAddRefusal(tripRefusal);

  std::vector<ChargesTab::Payee> payeePairs;
  for (const auto& payee : payees)
    payeePairs.emplace_back(base::wire::TextOf(payee.Id), base::wire::TextOf(payee.Name));
  charges_->Show(std::move(codes), charges, {}, std::move(payeePairs), {});
  // On a new order this replaces the note about missing charge codes, because saving the order is
  // what has to come first.
  if (!order_) chargeNote = SaveOrderFirst;
  if (chargeNote) charges_->Tab()->SetAddRefusal(chargeNote);

  parties_->SetDispatcher(Ui());
  const auto options = CommercialEditing::OptionsOf(organizations);
  // The three roles choose from the same organizations. Picks reads order_ and booking_, so it may
  // be called only after the booking has been stored above.
  auto showing = parties_->ShowAsync({{"customer", options}, {"consignee", options}, {"billTo", options}},
                                     Picks(), cancellation);
  co_await std::move(showing);
  co_await tirsane::FrameSwitchAwaitable(Ui());
  // Goes by the visible tab label; a label not among the tabs leaves the selection alone.
  if (openTab_) {
    const auto labels = Form()->Frame()->TabLabels();
    for (std::size_t i = 0; i < labels.size(); ++i)
      if (labels[i] == *openTab_) {
        Form()->Frame()->Tabs()->SetSelectedIndex(static_cast<int>(i));
        break;
      }
  }
  Form()->RefreshSave();
  // Comes last, with saving off, so that a new order that may not be raised ends its load with the
  // reason in the footer.
  if (raiseRefusal) ShowHint(*raiseRefusal, false);
}

// Shows what the page holds and does not read the ports. A new order gets the NewReference text,
// and an unknown customer or chassis a dash; the lane follows the booking, not the order.
void OrderEditorPage::Fill() {
  CheckDrawThread();
  ReadOnlyKey("wo")->SetText(order_ ? base::wire::TextOf(order_->Ref) : std::string(NewReference));
  Text("bookingRef")->SetText(bookingRef_);
  ReadOnlyKey("customerId")->SetText(customerName_.empty() ? std::string("\u2014") : customerName_);
  SetLookup(*Lookup("lane"), booking_ ? booking_->LaneCode : base::wire::NullableText());
  SetLookup(*Lookup("containerLine1Id"),
            order_ ? base::wire::TextOf(order_->ContainerLineId) : std::string());
  SetLookup(*Lookup("containerLine2Id"),
            order_ ? base::wire::TextOf(order_->SecondContainerLineId) : std::string());
  ReadOnlyKey("chassisUnitId")->SetText(chassis_.empty() ? std::string("\u2014") : chassis_);
}

// Gives the first party on the booking with the "billTo" role, as a copy. No booking, no party
// list and no such role all give an empty result.
std::optional<RecordParty> OrderEditorPage::BookingBillTo() const {
  if (!booking_ || !booking_->Parties) return std::nullopt;
  for (const auto& party : *booking_->Parties)
    if (party && party->Role == std::optional<std::string>("billTo")) return party;
  return std::nullopt;
}

// Starts from the order's stored parties and fills gaps from the booking. If the order bills to B
// and the booking to A, B stays; if the order names no one, A and its contact are shown, and Read
// leaves them out again unless they are changed.
CommercialEditing::Picks OrderEditorPage::Picks() const {
  auto picks = order_ ? CommercialEditing::PicksOf(order_->Parties) : CommercialEditing::Picks{};
  const std::string& bookingCustomer = booking_ ? base::wire::TextOf(booking_->CustomerOrganizationId) : "";
  const base::wire::NullableText customer =
      !bookingCustomer.empty() ? base::wire::NullableText(bookingCustomer)
                               : (order_ ? order_->CustomerOrganizationId : base::wire::NullableText());
  // Only the organization is replaced, so a contact stored for the customer on the order is kept.
  picks["customer"].first = OrderIdOf(customer);
  if (!picks.count("billTo"))
    if (const auto billTo = BookingBillTo())
      picks["billTo"] = {OrderIdOf(billTo->OrganizationId), OrderIdOf(billTo->ContactId)};
  return picks;
}

// Customer, lane and booking reference come from the page's fields because their controls cannot
// be edited; only the container lines and the parties are read from the form. ChangedAt goes back
// as it was loaded.
Order OrderEditorPage::Read() const {
  Order order;
  order.Ref = order_ ? order_->Ref : base::wire::NullableText(std::string());
  order.BookingRef = bookingRef_;
  order.CustomerOrganizationId =
      booking_ ? booking_->CustomerOrganizationId : base::wire::NullableText(std::string());
  if (booking_) order.LaneCode = booking_->LaneCode;
  order.ContainerLineId = SelectedIdOf(Lookup("containerLine1Id").get());
  order.SecondContainerLineId = SelectedIdOf(Lookup("containerLine2Id").get());
  if (order_) order.ChangedAt = order_->ChangedAt;
  // A bill-to is dropped only if both organization and contact equal the booking's. The same
  // organization with another contact is a choice made for this order and is sent.
  const auto billTo = BookingBillTo();
  std::vector<std::optional<RecordParty>> parties;
  if (const auto chosen = parties_->Parties())
    for (const auto& party : *chosen) {
      if (!party) continue;
      // The booking's own bill-to needs no copy on the order.
      if (billTo && party->Role == std::optional<std::string>("billTo") &&
          base::wire::TextOf(party->OrganizationId) == base::wire::TextOf(billTo->OrganizationId) &&
          base::wire::TextOf(party->ContactId) == base::wire::TextOf(billTo->ContactId))
        continue;
      parties.push_back(party);
    }
  order.Parties = base::wire::MakeList(std::move(parties));
  return order;
}

// Gathers everything a stored order sends in one call. SendAsync does not use it for a new order,
// whose charge and trip tabs refuse new lines until it is saved.
OrderSave OrderEditorPage::Save() const {
  OrderSave save;
  save.Order = Read();
  std::vector<std::optional<ChargeLineInput>> charges;
  for (auto& line : charges_->Lines()) charges.push_back(std::move(line));
  save.Charges = base::wire::MakeList(std::move(charges));
  OrderTrips::Changes changes;
  // The current lines are compared with the rows and lines kept at load. Without a trip port the
  // three trip lists go out empty.
  if (trips_) changes = OrderTrips::ChangesOf(TripsTab()->Values(), tripRows_, loadedTrips_);
  std::vector<base::wire::NullableText> removed(changes.Removed.begin(), changes.Removed.end());
  std::vector<std::optional<TripDraft>> raised(changes.Raised.begin(), changes.Raised.end());
  std::vector<std::optional<TripEdit>> edited(changes.Edited.begin(), changes.Edited.end());
  save.RemovedTrips = base::wire::MakeList(std::move(removed));
  save.RaisedTrips = base::wire::MakeList(std::move(raised));
  save.EditedTrips = base::wire::MakeList(std::move(edited));
  return save;
}

base::Task<EditorPage::SaveAnswer> OrderEditorPage::SendAsync(base::CancellationToken cancellation) {
  std::vector<std::optional<ChargeLineInput>> lines;
  for (auto& line : charges_->Lines()) lines.push_back(std::move(line));
  // Charge lines are checked before any command is sent, for new and stored orders alike, and the
  // first refusal returned ends the save.
  if (auto refusal = ChargeRules::Refusal(base::wire::MakeList(std::move(lines))))
    co_return SaveAnswer{false, std::move(refusal)};
  std::optional<OrderSaved> saved;
  if (order_) {
    auto saving = commands_->SaveAsync(Save(), cancellation);
    saved = co_await std::move(saving);
  } else {
    auto raising = commands_->RaiseAsync(Read(), cancellation);
    saved = co_await std::move(raising);
  }
  // Success rests on Stored(). An answer that is not stored gives its refusal as the reason, and
  // no answer at all gives a failure without one.
  if (saved && saved->Stored()) co_return SaveAnswer{true, std::nullopt};
  co_return SaveAnswer{false, saved ? saved->Refusal : std::nullopt};
}

base::Task<> OrderEditorPage::MoveAsync(std::optional<std::string> label,
                                        base::CancellationToken cancellation) {
  CheckDrawThread();
  const auto to = TryParse(label);
  // An order not yet raised has no container to move, a label without a matching status is
  // ignored, and moving_ stops a second move while one is under way.
  if (!order_ || !to || moving_) co_return;
  moving_ = true;
  std::optional<ContainerSaved> moved;
  std::exception_ptr failure;
  try {
    auto moving = transitions_->TransitionAsync(order_->Ref, *to, cancellation);
    moved = co_await std::move(moving);
  } catch (...) {
    // Held and thrown again further down, since a catch block cannot contain co_await: the page
    // must first be back on the draw thread with moving_ cleared, or the badge would stay blocked
    // after one failure.
    failure = std::current_exception();
  }
  co_await tirsane::FrameSwitchAwaitable(Ui());
  moving_ = false;
  if (failure) std::rethrow_exception(failure);
  if (moved && moved->Refusal) {
    ShowHint(*moved->Refusal);
    co_return;
  }
  // The new status and the prior one are taken from the returned container and not from the
  // requested status, because ShowStatus needs both to offer the next moves. Without a container
  // in the answer they stay as they were.
  if (moved && moved->Container) {
    status_ = moved->Container->Status;
    prior_ = moved->Container->PriorStatus;
  }
  SetChanged(true);
  ShowStatus();
}

// Runs each time a trip dialog opens and fills the controls it finds; a dialog without one of
// these fields is left as it is in that respect.
void OrderEditorPage::FillTripDialog(const std::shared_ptr<markup::RecordForm>& dialog, std::int32_t index) {
  CheckDrawThread();
  if (!dialog) return;
  if (auto type = dialog->Field<tirsane::LookupBox>("type")) {
    // Starts from the rows the dialog already has, so the trip types are added to them and do not
    // replace them.
    auto rows = type->Rows();
    for (const TripType value : OrderTripTypes) {
      const std::string label = Trips::Label(value);
      rows.push_back(Row(label, {{"name", label}}));
    }
    SetRows(*type, std::move(rows));
  }
  // Both ends of a trip offer the same four kinds of place, taken from the choices read at load.
  for (const char* key : {"from", "to"})
    if (auto picker = dialog->Field<tirsane::EndpointPicker>(key)) {
      picker->SetRows("terminal", OrderChoiceRows(tripChoices_.Terminals));
      picker->SetRows("port", OrderChoiceRows(tripChoices_.Ports));
      picker->SetRows("site", OrderChoiceRows(tripChoices_.Sites));
      picker->SetRows("yard", OrderChoiceRows(tripChoices_.Yards));
    }
  if (auto driver = dialog->Field<tirsane::LookupBox>("driverId")) {
    auto rows = driver->Rows();
    if (tripChoices_.Drivers)
      for (const auto& choice : *tripChoices_.Drivers)
        if (choice) {
          const std::string& id = base::wire::TextOf(choice->Id);
          rows.push_back(Row(id, {{"organizationId", id}, {"name", base::wire::TextOf(choice->Name)}}));
        }
    SetRows(*driver, std::move(rows));
  }
  // A negative index marks a line being added, which gets the next sequence number after the lines
  // now in the tab, unsaved ones included. An existing line keeps its own.
  if (index < 0) dialog->SetValue("seq", std::to_string(OrderTrips::NextSeq(TripsTab()->Values())));
}

void OrderEditorPage::PickDriver() {
  CheckDrawThread();
  std::vector<std::optional<Trip>> trips;
  // Looks at the trips as loaded and not at the tab's lines, so a trip typed in but not yet saved
  // cannot be picked for.
  for (const auto& row : tripRows_) trips.push_back(row.Trip);
  const auto current = Trips::Current(trips);
  if (!current) {
    ShowHint(NoDriverToPick);
    return;
  }
  // Drops the hint left by an earlier attempt. The page does not pick the driver itself: it raises
  // an event with the current trip's reference for the subscriber to act on.
  hint_.clear();
  PickDriverRequested.Invoke(base::wire::TextOf(current->Ref));
}

}  // namespace modules::haulvane
