/*
 * Draws the orders beside the drivers on duty and sends the user's take, unassign and complete
 * commands. Rows come in through Show or a reread after a command, Filter turns them into list
 * items and restores the pick, and Picked then redraws the hint, the buttons and the driver cards.
 * Commands run as tasks handed to the Working event. Every reread takes a number from latestRead_,
 * switches to the frame dispatcher before touching controls, and drops its rows if a later read
 * has started meanwhile.
 */
#include "modules/haulvane/screens/boards/DispatchPage.h"

#include <algorithm>
#include <utility>

#include "application/relay/RelayException.h"
#include "base/Text.h"
#include "base/TimeProvider.h"
#include "markup/frames/PatternFrameV2.h"
#include "modules/haulvane/contracts/dispatch/DispatchRules.h"
#include "modules/haulvane/contracts/dispatch/TripCompleted.h"
#include "modules/haulvane/contracts/dispatch/TripTaken.h"
#include "modules/haulvane/contracts/drivers/DriverRules.h"
#include "modules/haulvane/contracts/orders/Order.h"
#include "modules/haulvane/contracts/ports/IDispatchBoard.h"
#include "modules/haulvane/contracts/ports/IDispatchCommands.h"
#include "modules/haulvane/contracts/trips/Trips.h"
#include "modules/haulvane/screens/blocks/HeaderRule.h"
#include "modules/haulvane/screens/blocks/PageFrame.h"
#include "modules/haulvane/screens/blocks/PickableCards.h"
#include "modules/haulvane/screens/blocks/Tracks.h"
#include "modules/haulvane/screens/boards/BoardParts.h"
#include "modules/haulvane/services/HaulvaneStatusLine.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/Separator.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/ItemTemplate.h"
#include "tirsane/data/ListView.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/theme/Theme.h"

namespace modules::haulvane {

namespace {

// Shown both at construction and whenever Picked finds no trip to assign, so the two texts stay
// the same.
constexpr const char* kPickFirst = "Pick an order on the left first";

const tirsane::ColorTokens& DispatchColors() {
  return tirsane::Theme::Current()->Colors;
}

// The trip reference is the key by which a pick is found again after a filter or reread, since
// list positions change. A row without a trip gives the empty text.
std::string DispatchRefOf(const BoardRow& row) {
  const auto trip = row.Trip();
  return trip ? base::wire::TextOf(trip->Ref) : std::string();
}

// Both the list and its entries may be null: a null list becomes an empty vector and null entries
// are dropped, so the rest of the page works on plain values.
template <class T>
std::vector<T> DispatchRows(const base::wire::RecordList<T>& list) {
  std::vector<T> rows;
  if (list)
    for (const auto& row : *list)
      if (row) rows.push_back(*row);
  return rows;
}

// The driver's run sheet by start, a trip without one counting as midnight; equal starts keep order.
std::vector<Trip> DispatchRunSheet(const DutyRow& duty) {
  // Sorting works on a copy, so the duty row keeps its own trip order.
  std::vector<Trip> trips = DispatchRows(duty.Today);
  // Starts of 08:00, none and 06:30 come out as none, 06:30, 08:00.
  std::stable_sort(trips.begin(), trips.end(), [](const Trip& a, const Trip& b) {
    return a.Start.value_or(base::TimeOnly()) < b.Start.value_or(base::TimeOnly());
  });
  return trips;
}

}  // namespace

// Builds the whole card once; a change of pick or data makes a new one instead of updating it. The
// body reads Duty and Refusal, because the parameters they came from have been moved from.
DispatchPage::DriverCard::DriverCard(DutyRow duty, std::optional<std::string> refusal, bool enabled)
    : Duty(std::move(duty)), Refusal(std::move(refusal)) {
  const auto& colors = DispatchColors();
  Take = BoardParts::Button("Take the trip", tirsane::ButtonVariant::Secondary, "add");
  Take->SetIsEnabled(enabled);
  const DriverRow driver = Duty.Driver.value_or(DriverRow{});
  const std::string domicile = base::wire::TextOf(driver.Domicile);
  const std::string endorsements = driver.Driver ? base::wire::TextOf(driver.Driver->Endorsements) : "";
  // A missing domicile or missing endorsements show as a dash, so the hours stay the middle one of
  // three parts.
  const std::string summary = (domicile.empty() ? "\u2014" : domicile) + " \u00b7 " +
                              DriverRules::HoursLeft(driver.MinutesLeft) + " \u00b7 " +
                              (endorsements.empty() ? "\u2014" : endorsements);

  auto grid = BoardParts::Grid(0, 8, 4);
  grid->SetColumns({Px(14), Star(), Px(120)});
  grid->SetRows({Px(18), Px(18)});
  auto dot = BoardParts::Text(11, "\u25cf");
  dot->SetColor(Duty.AtCapacity() ? colors.StatusWarnText : colors.StatusPassText);
  grid->Add(dot, 0, 0);
  grid->Add(BoardParts::Line(13, driver.Name(), true), 0, 1);
  auto line = BoardParts::Line(11.5f, summary);
  line->SetColor(colors.TextMuted);
  grid->Add(line, 1, 1);
  grid->Add(Take, 0, 2, 2, 1);
  // Rows 0 and 1 are fixed above. From here each pushed row is filled at index row, so a push and
  // its increment must stay paired or later lines land in the wrong row.
  int row = 2;
  if (Refusal) {
    grid->Rows().push_back(Px(32));
    auto refused = BoardParts::Text(11.5f, *Refusal);
    refused->SetColor(colors.StatusFail);
    grid->Add(refused, row++, 1, 1, 2);
  }
  const std::vector<Trip> trips = DispatchRunSheet(Duty);
  for (const Trip& trip : trips) {
    grid->Rows().push_back(Px(20));
    grid->Add(BoardParts::Line(11.5f, base::wire::TextOf(trip.Ref) + "   " + Trips::Label(trip.Type) +
                                          " \u00b7 " + trip.Window()),
              row, 0, 1, 2);
    auto status = BoardParts::Text(11.5f, trip.Status == TripStatus::Completed ? "Completed" : "Pending");
    status->SetTextAlignment(tirsane::Alignment::End);
    status->SetColor(trip.Status == TripStatus::Completed ? colors.StatusPassText : colors.StatusWarnText);
    grid->Add(status, row++, 2);
  }
  // The placeholder takes one 20 px row like a trip does, which is why HeightOf counts at least
  // one line.
  if (trips.empty()) {
    grid->Rows().push_back(Px(20));
    grid->Add(BoardParts::Line(11.5f, "No trips on the run sheet."), row, 0, 1, 2);
  }
  Card = BoardParts::Card(12, true, true);
  Card->AddChild(grid);
  // DrawDrivers gives the card a fixed row of this height, so it must follow the rows pushed
  // above.
  Height = HeightOf(Refusal.has_value(), trips.size());
}

// A trip line is its 20 px row plus the 4 px row gap, and a refusal is 32 plus 4. No refusal and
// no trips give 70 + 24 = 94; a refusal and three trips give 70 + 36 + 72 = 178.
float DispatchPage::DriverCard::HeightOf(bool refused, std::size_t trips) {
  return 70 + (refused ? 36.0f : 0.0f) + 24 * static_cast<float>(std::max<std::size_t>(1, trips));
}

// The fallback of reading_ to board_ works because board_ is declared first in the class and so is
// initialised first; swapping the two members would break it. The controls are created in the
// initialiser list because the body wires them up and Compose only arranges them.
DispatchPage::DispatchPage(std::shared_ptr<IDispatchBoard> board, std::shared_ptr<IDispatchCommands> commands,
                           std::shared_ptr<IDispatchBoard> reading, std::shared_ptr<base::TimeProvider> clock)
    : board_(std::move(board)),
      reading_(reading ? std::move(reading) : board_),
      commands_(std::move(commands)),
      orderCaption_(BoardParts::Caption("Orders on the board")),
      hint_(BoardParts::Line(11.5f, kPickFirst)),
      emptyState_(BoardParts::Text(12)),
      drivers_(BoardParts::Grid(12, 8, 10)),
      driversScroll_(std::make_shared<tirsane::ScrollView>()),
      root_(BoardParts::Grid(0, 0, 0)),
      boardScroll_(std::make_shared<tirsane::ScrollView>()),
      status_(BoardParts::Text(11.5f)),
      search_(std::make_shared<tirsane::SearchBox>()),
      chips_(std::make_shared<tirsane::SegmentedControl>()),
      list_(std::make_shared<tirsane::ListView>()),
      info_(std::make_shared<tirsane::InfoBar>()),
      unassign_(BoardParts::Button("Unassign", tirsane::ButtonVariant::Secondary)),
      complete_(BoardParts::Button("Complete trip", tirsane::ButtonVariant::Primary, "check")) {
  const auto& time = clock ? clock : base::TimeProvider::System();
  // The local date stands in until the first successful RequeryAsync replaces it with the day the
  // reading port gives. Driver refusals are judged against this day.
  today_ = base::DateOnly::FromDateTime(time->GetLocalNow().DateTime());
  hint_->SetColor(DispatchColors().TextMuted);
  // The empty text shares a grid cell with the order list and is added after it, so it must let
  // clicks through to the cards.
  emptyState_->SetIsHitTestVisible(false);
  drivers_->SetAutoSize(true);
  drivers_->SetColumns({Star()});
  driversScroll_->SetContent(drivers_);
  search_->SetPlaceholder("Search orders\u2026");
  info_->SetWrapMessage(true);
  info_->SetIsClosable(true);
  info_->SetIsOpen(false);

  chips_->Items() = ChipLabels();
  // The first chip is selected before the handler is subscribed, so this does not run Filter while
  // the page is half built.
  chips_->SetSelectedIndex(0);
  subscriptions_.push_back(chips_->SelectionChanged.SubscribeScoped([this](int) { Filter(std::nullopt); }));
  subscriptions_.push_back(
      search_->TextChanged.SubscribeScoped([this](const std::string&) { Filter(std::nullopt); }));

  // The template calls OrderCard on the item's row as it is drawn, so a card shows the pick of
  // that moment. An item that holds no BoardRow yields no element.
  list_->SetItemTemplate(
      PickableCards::Template([this](const tirsane::Item& item) -> std::shared_ptr<tirsane::UiElement> {
        const auto* row = item.As<BoardRow>();
        return row ? OrderCard(*row) : nullptr;
      }));
  // The measure is fixed and must cover OrderCard: rows of 16, 18 and 16, two gaps of 4 and a
  // padding of 10 above and below make 78, leaving 6 to spare. A taller card needs a larger number
  // here.
  list_->SetMeasureItem([](const tirsane::Item&, int) { return 84.0f; });
  list_->SetItemSpacing(8);
  list_->SetShowBorder(false);
  list_->SetActivateOnClick(true);
  // This handler is expected to run before ItemInvoked for the same click. Clicking a new card
  // sets clicked_ here and ItemInvoked clears it; clicking that card again raises no change, so
  // ItemInvoked finds the flag clear and drops the pick. While Filter restores a selection,
  // filtering_ holds back the redraw.
  subscriptions_.push_back(list_->SelectionChanged.SubscribeScoped([this](std::int32_t index) {
    clicked_ = index >= 0;
    if (!filtering_) Picked();
  }));
  // A click on the picked card selects nothing new, so the flag stays clear and the pick goes.
  subscriptions_.push_back(list_->ItemInvoked.SubscribeScoped([this](std::int32_t) {
    if (!clicked_)
      list_->SetSelectedIndex(-1);
    else
      clicked_ = false;
  }));

  unassign_->SetAutoSize(true);
  unassign_->SetIsVisible(false);
  subscriptions_.push_back(unassign_->Clicked.SubscribeScoped([this] { Take(std::nullopt); }));
  complete_->SetAutoSize(true);
  complete_->SetIsEnabled(false);
  subscriptions_.push_back(complete_->Clicked.SubscribeScoped([this] { CompletePicked(); }));

  boardScroll_->SetFillViewport(true);
  // The minimum is 430 + 8 + 280 = 718, the two column floors and the gap Compose puts between
  // them.
  boardScroll_->SetMinContentWidth(MinimumWidth);
  frame_ = PageFrame::Around(Compose());
  AddChild(frame_->Root());
  // A first pass without data sets the caption count, the hint and the empty texts, so the page is
  // complete before anything has been read.
  Show({}, {});
}

DispatchPage::~DispatchPage() = default;

// The order must match the values of BoardChip, because Chip casts the selected index straight to
// that enum. A label added or moved here needs the same change there.
const std::vector<std::string>& DispatchPage::ChipLabels() {
  static const std::vector<std::string> labels = {"All",
                                                  "No driver",
                                                  Trips::Label(TripType::PullFromTerminal),
                                                  Trips::Label(TripType::DeliverToConsignee),
                                                  Trips::Label(TripType::EmptyReturn),
                                                  Trips::Label(TripType::RailHaulvane)};
  return labels;
}

std::string DispatchPage::Moves(const std::optional<Trip>& trip,
                                const base::wire::NullableText& priorDriver) {
  if (!trip || !priorDriver || priorDriver->empty()) return "";
  return "Moves trip " + std::to_string(trip->Seq) + " from " + *priorDriver + ".";
}

// Places the controls made by the constructor and returns root_, whose rows are header, chips,
// info bar, board and status. OpenInfo resizes the info row by its index, 2, so a row inserted
// above it must be matched there.
std::shared_ptr<tirsane::Grid> DispatchPage::Compose() {
  auto header = BoardParts::Grid(16, 12, 4);
  header->SetColumns({Star(), Px(240)});
  // With the padding of 16 above and below and the gap of 4, these rows need 16 + 22 + 4 + 18 + 16
  // = 76 of the 77 px that root_ gives the header.
  header->SetRows({Px(22), Px(18)});
  header->Add(BoardParts::Text(15, "Dispatch", true), 0, 0);
  // One line in the header's 18 px row, elided: wrapped, its second line ran into the chips.
  auto subtitle =
      BoardParts::Line(12,
                       "One row per order, showing its first pending trip. Trips are only ever "
                       "pending or completed; the driver is picked on the trip, not on the order.");
  subtitle->SetColor(DispatchColors().TextMuted);
  header->Add(subtitle, 1, 0);
  header->Add(search_, 0, 1);

  // The chips narrow with the page down to their captions' widths; the strip itself never scrolls away.
  auto chipBar = BoardParts::Grid(0, 0, 0);
  // The weights are 100 to 1, so the chips take nearly all the free width until they reach 880: of
  // 505 px left beside the margin they get 500 and the last track 5. Beyond the cap the last track
  // takes the rest.
  chipBar->SetColumns({Px(16), Bounded(Star(100), 0, 880), Star()});
  chipBar->SetRows({Px(28)});
  chipBar->Add(chips_, 0, 1);

  auto orders = BoardParts::Grid(16, 8, 8);
  orders->SetColumns({Star(), Px(140)});
  orders->SetRows({Px(28), Star()});
  orders->Add(orderCaption_, 0, 0);
  orders->Add(complete_, 0, 1);
  orders->Add(list_, 1, 0, 1, 2);
  // List and empty text overlap in one cell; Filter blanks the text when there are orders to show.
  orders->Add(emptyState_, 1, 0, 1, 2);

  auto driversHead = BoardParts::Grid(0, 8, 8);
  // The caption keeps its floor; the hint beside it elides as the drivers' column narrows.
  driversHead->SetColumns({Bounded(Star(), 124), Px(90), Bounded(Star(), 0, 200)});
  driversHead->SetRows({Px(28)});
  driversHead->Add(BoardParts::Caption("Drivers on duty"), 0, 0);
  driversHead->Add(unassign_, 0, 1);
  driversHead->Add(hint_, 0, 2);

  auto drivers = BoardParts::Grid(16, 8, 8);
  drivers->SetColumns({Star()});
  drivers->SetRows({Px(28), Star()});
  drivers->Add(driversHead, 0, 0);
  drivers->Add(driversScroll_, 1, 0);

  // Both columns narrow together to their floors; below those the board alone scrolls sideways.
  auto body = BoardParts::Grid(0, 0, 8);
  body->SetColumns({Bounded(Star(), OrdersFloor), Bounded(Star(), DriversFloor, 500)});
  body->SetRows({Star()});
  body->Add(orders, 0, 0);
  auto driversCard = BoardParts::Card(0, true, false);
  driversCard->AddChild(drivers);
  body->Add(driversCard, 0, 1);

  auto infoRow = BoardParts::Grid(6, 10, 8);
  infoRow->SetColumns({Px(0), Star()});
  infoRow->SetRows({Star()});
  infoRow->Add(info_, 0, 1);

  auto statusRow = BoardParts::Grid(4, 8, 8);
  statusRow->SetColumns({Px(12), Star()});
  statusRow->SetRows({Star()});
  statusRow->Add(status_, 0, 1);

  root_->SetColumns({Star()});
  // The info row starts at its closed height of 12, which OpenInfo raises to 52 and puts back.
  root_->SetRows({Px(77), Px(28), Px(12), Star(), Px(24)});
  root_->Add(HeaderRule::Under(header, rule_), 0, 0);
  root_->Add(chipBar, 1, 0);
  root_->Add(infoRow, 2, 0);
  // The scroll view holds just the two columns, so the header, chips, info bar and status line
  // stay in place when the board moves sideways.
  boardScroll_->SetContent(body);
  root_->Add(boardScroll_, 3, 0);
  root_->Add(statusRow, 4, 0);
  return root_;
}

// The accent border is decided while the card is built, by comparing trip references with the
// current pick. A changed pick therefore shows only after list_->Refresh(), which Picked calls.
std::shared_ptr<tirsane::UiElement> DispatchPage::OrderCard(const BoardRow& row) const {
  const auto& colors = DispatchColors();
  auto card = BoardParts::Card(10, true, true);
  const auto pick = Pick();
  const bool picked = pick && DispatchRefOf(*pick) == DispatchRefOf(row);
  card->SetBorderColor(picked ? colors.Accent : colors.Border);
  auto grid = BoardParts::Grid(0, 8, 4);
  // The customer or driver gives way first, to its floor, so the status in the middle stays whole.
  grid->SetColumns({Px(110), Bounded(Star(), 130), Bounded(Star(1.25f), 90, 180)});
  grid->SetRows({Px(16), Px(18), Px(16)});
  // A row without an order falls back to a blank one, so the card is still drawn.
  const Order order = row.Order.value_or(Order{});
  grid->Add(BoardParts::Line(11.5f, base::wire::TextOf(order.Ref)), 0, 0);
  auto status = BoardParts::Line(
      11.5f, row.Status ? "\u25cf " + Order::Label(*row.Status) : "\u25cf no container record");
  // A missing status equals none of the named values and so ends up muted, like the statuses not
  // listed here.
  status->SetColor(row.Status == ContainerStatus::Available ? colors.StatusPassText
                   : row.Status == ContainerStatus::PastReturnBy || row.Status == ContainerStatus::Held
                       ? colors.StatusFail
                       : colors.TextMuted);
  grid->Add(status, 0, 1);
  // A long customer name is elided to its track (wrapped, it ran over the route below it); it fills the
  // track rather than keeping its own width, which a narrowed track could not hold.
  grid->Add(BoardParts::Line(11.5f, base::wire::TextOf(row.Customer)), 0, 2);
  auto tripOf = BoardParts::Line(11, base::ToUpperInvariant(base::wire::TextOf(row.TripOf())), true);
  tripOf->SetColor(colors.AccentText);
  grid->Add(tripOf, 1, 0);
  grid->Add(BoardParts::Line(13, row.Current ? row.Current->Route() : std::string(), true), 1, 1, 1, 2);
  // Null and empty numbers are skipped and the others joined, so A, null and B read "A + B". The
  // separator depends on what has been gathered so far, so a skipped first number leaves no stray
  // plus sign.
  std::string numbers;
  if (row.Numbers)
    for (const auto& number : *row.Numbers)
      if (number && !number->empty()) numbers += (numbers.empty() ? "" : " + ") + *number;
  const auto trip = row.Trip();
  grid->Add(BoardParts::Line(11.5f, (numbers.empty() ? std::string("\u2014") : numbers) + " \u00b7 " +
                                        (trip ? Trips::Label(trip->Type) : std::string()) + " \u00b7 " +
                                        (trip ? trip->Window() : std::string("\u2014"))),
            2, 0, 1, 2);
  // One line, elided like the customer above it: the narrowed track would wrap it out of the card.
  auto driverLine = BoardParts::Line(11.5f, row.DriverLine());
  // Being held is tested first and wins over a missing driver name, which would otherwise show in
  // the warning colour.
  driverLine->SetColor(row.Held()                                   ? std::optional(colors.StatusFail)
                       : base::wire::TextOf(row.DriverName).empty() ? std::optional(colors.StatusWarnText)
                                                                    : std::optional(colors.TextMuted));
  grid->Add(driverLine, 2, 2);
  card->AddChild(grid);
  return card;
}

// Returns a copy, so the pick stays usable after Filter has replaced the list's items or a reread
// has replaced rows_.
std::optional<BoardRow> DispatchPage::Pick() const {
  const tirsane::Item item = list_->SelectedItem();
  if (const auto* row = item.As<BoardRow>()) return *row;
  return std::nullopt;
}

BoardChip DispatchPage::Chip() const {
  const int index = chips_->SelectedIndex();
  // No selected segment, or an index past the labels, counts as All, which keeps the cast below
  // within the known chips.
  if (index < 0 || index >= static_cast<int>(ChipLabels().size())) return BoardChip::All;
  return static_cast<BoardChip>(index);
}

// Rebuilds the visible list from rows_ and puts the pick back by trip reference. If the kept trip
// is filtered out or gone, the selection becomes -1 and the pick is lost.
void DispatchPage::Filter(std::optional<std::string> keep) {
  // The current pick is read before the items are replaced below, since it lives in the list's
  // selection.
  if (!keep) {
    const auto pick = Pick();
    if (pick) keep = DispatchRefOf(*pick);
  }
  const BoardChip chip = Chip();
  const std::string text = search_->Text();
  std::vector<tirsane::Item> shown;
  int selected = -1;
  for (const BoardRow& row : rows_) {
    if (!DispatchRules::Matches(&row, chip, text)) continue;
    // The first match wins. Asking for a trip matters when keep is empty: rows without a trip also
    // have an empty reference and would otherwise be picked.
    if (selected < 0 && keep && DispatchRefOf(row) == *keep && row.Trip())
      selected = static_cast<int>(shown.size());
    shown.emplace_back(row);
  }
  clicked_ = false;
  const std::size_t count = shown.size();
  list_->Items() = std::move(shown);
  // The pick is drawn once, below, rather than at every selection step.
  filtering_ = true;
  list_->SetSelectedIndex(selected);
  filtering_ = false;
  // Restoring a selection raises SelectionChanged, which sets clicked_ although nobody clicked.
  // Left set, it would make the next click on the picked card fail to drop the pick.
  clicked_ = false;
  list_->Refresh();
  // The text is written in capitals because SetText does not pass through BoardParts::Caption,
  // which upper-cased the first one.
  orderCaption_->SetText("ORDERS ON THE BOARD  " + std::to_string(count));
  // A missing board port is reported ahead of an empty result, so the user is not told to change a
  // filter that has nothing to act on.
  emptyState_->SetText(
      !board_      ? "Dispatch needs orders, trips and drivers stored; this host composes none of them."
      : count == 0 ? "No order matches this filter."
                   : "");
  Picked();
}

// Brings everything that depends on the pick into line with it: card borders, hint, buttons and
// driver cards. It runs after a selection change by the user and at the end of Filter.
void DispatchPage::Picked() {
  list_->Refresh();
  const auto pick = Pick();
  const auto trip = pick ? pick->Trip() : std::nullopt;
  hint_->SetText(pick && trip ? "Assigning trip " + std::to_string(trip->Seq) + " of " +
                                    base::wire::TextOf(pick->Order ? pick->Order->Ref : std::nullopt)
                              : std::string(kPickFirst));
  // A true value implies a trip and therefore a pick, so the dereference in the Complete line
  // cannot meet an empty one. A held row can still be unassigned but not completed.
  const bool driven = trip && !base::wire::TextOf(trip->DriverId).empty();
  unassign_->SetIsVisible(driven);
  complete_->SetIsEnabled(driven && !pick->Held());
  DrawDrivers(pick);
}

// Throws away the old cards and rebuilds the column, as refusals depend on the picked trip. Rows
// are cleared along with the children, or new cards would be placed in rows of the old heights.
void DispatchPage::DrawDrivers(const std::optional<BoardRow>& pick) {
  drivers_->ClearChildren();
  drivers_->Rows().clear();
  cards_.clear();
  if (duty_.empty()) {
    drivers_->Rows().push_back(Px(20));
    drivers_->Add(BoardParts::Text(12, board_ ? "No active driver. Add one on Drivers." : ""), 0, 0);
    return;
  }
  cards_.reserve(duty_.size());
  for (const DutyRow& duty : duty_) {
    // Without a pick no refusal is worked out, yet the Take buttons stay disabled because enabling
    // needs both a pick and no refusal.
    std::optional<std::string> refusal;
    if (pick && board_) refusal = DispatchRules::Refusal(&*pick, &duty, today_);
    cards_.emplace_back(duty, refusal, pick.has_value() && !refusal);
  }
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    DriverCard& card = cards_[i];
    // The handler holds its own copy of the driver id and no reference to the card, which the next
    // redraw discards.
    card.Take->Clicked.Subscribe([this, id = card.Duty.Id()] {
      CheckDrawThread();
      Take(id);
    });
    drivers_->Rows().push_back(Px(card.Height));
    drivers_->Add(card.Card, static_cast<int>(i), 0);
  }
}

// Serves both buttons: a driver's id assigns the picked trip and an empty one unassigns it. The
// guards run before TakeAsync is called, so no task is created that nobody would receive.
void DispatchPage::Take(base::wire::NullableText driverId) {
  const auto pick = Pick();
  // Without the commands port there is nothing to take with: the board does nothing.
  if (!board_ || !commands_ || !pick || !Working.HasSubscribers()) return;
  Working.Invoke(TakeAsync(DispatchRefOf(*pick), std::move(driverId)));
}

void DispatchPage::CompletePicked() {
  const auto pick = Pick();
  if (!board_ || !commands_ || !pick || !Working.HasSubscribers()) return;
  Working.Invoke(CompleteAsync(DispatchRefOf(*pick)));
}

// The number is a tirsane::InfoBarSeverity passed as int. An empty message closes the bar and
// shrinks its row from 52 to 12, so a command with nothing to tell also clears the message of the
// one before.
void DispatchPage::OpenInfo(int severity, std::string message) {
  info_->SetSeverity(static_cast<tirsane::InfoBarSeverity>(severity));
  const bool open = !message.empty();
  info_->SetMessage(std::move(message));
  info_->SetIsOpen(open);
  root_->Rows()[2] = Px(open ? 52 : 12);
}

// Runs the command first, then reads board, duty and status one after another, so the rows come
// from after the change. The arguments are taken by value because the coroutine still needs the
// trip reference after its first suspension, when the caller's temporaries are gone.
base::Task<> DispatchPage::TakeAsync(std::string tripRef, base::wire::NullableText driverId) {
  auto taking = commands_->TakeAsync(tripRef, driverId);
  const std::optional<TripTaken> taken = co_await std::move(taking);
  // If this ticket is 5 and another read starts while it waits, latestRead_ becomes 6 and the rows
  // read here are dropped further down.
  const std::uint64_t ticket = ++latestRead_;
  auto boardRead = reading_->BoardAsync();
  auto rows = co_await std::move(boardRead);
  auto dutyRead = reading_->OnDutyAsync();
  auto duty = co_await std::move(dutyRead);
  auto statusRead = BoardParts::ReadStatusAsync(statusLine_);
  const std::string status = co_await std::move(statusRead);
  // Everything from here on changes controls, so the switch to the frame dispatcher has to come
  // before the first of them.
  co_await tirsane::FrameSwitchAwaitable(ui_);
  const TripTaken answer = taken.value_or(TripTaken{});
  const bool refused = answer.Refusal.has_value();
  // The answer to the command is shown even when the reread turns out to be stale, as no other
  // read would report it.
  OpenInfo(refused ? static_cast<int>(tirsane::InfoBarSeverity::Error)
                   : static_cast<int>(tirsane::InfoBarSeverity::Info),
           refused ? *answer.Refusal : Moves(answer.Trip, answer.PriorDriver));
  // An older reread than the latest started one would put back a board that has since changed.
  if (ticket != latestRead_) co_return;
  status_->SetText(status);
  rows_ = DispatchRows(rows);
  duty_ = DispatchRows(duty);
  // After a refusal the trip stays picked so another driver can be tried. After success the empty
  // text is passed rather than none, which would have kept the old pick.
  Filter(refused ? tripRef : std::string());
}

// Follows the same steps as TakeAsync: command, ticket, reads, switch to the frame, message, then
// the stale check. A change to that order belongs in both.
base::Task<> DispatchPage::CompleteAsync(std::string tripRef) {
  auto completing = commands_->CompleteAsync(tripRef);
  const std::optional<TripCompleted> completed = co_await std::move(completing);
  const std::uint64_t ticket = ++latestRead_;
  auto boardRead = reading_->BoardAsync();
  auto rows = co_await std::move(boardRead);
  auto dutyRead = reading_->OnDutyAsync();
  auto duty = co_await std::move(dutyRead);
  auto statusRead = BoardParts::ReadStatusAsync(statusLine_);
  const std::string status = co_await std::move(statusRead);
  co_await tirsane::FrameSwitchAwaitable(ui_);
  const TripCompleted answer = completed.value_or(TripCompleted{});
  std::string message;
  if (answer.Refusal) {
    message = *answer.Refusal;
  } else {
    // Null containers are skipped and the rest joined with commas, each by number and new status.
    std::string moved;
    if (answer.Moved)
      for (const auto& container : *answer.Moved)
        if (container)
          moved += (moved.empty() ? "" : ", ") + base::wire::TextOf(container->Num) + " is " +
                   Order::Label(container->Status);
    message = tripRef + " is completed; " + moved + ".";
  }
  OpenInfo(answer.Refusal ? static_cast<int>(tirsane::InfoBarSeverity::Error)
                          : static_cast<int>(tirsane::InfoBarSeverity::Success),
           message);
  if (ticket != latestRead_) co_return;
  status_->SetText(status);
  rows_ = DispatchRows(rows);
  duty_ = DispatchRows(duty);
  Filter(answer.Refusal ? tripRef : std::string());
}

base::Task<> DispatchPage::RequeryAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  if (!board_) co_return;
  // The ticket is taken before the first read, so a command's reread that begins later outranks
  // this one.
  const std::uint64_t ticket = ++latestRead_;
  // The fault is kept in a variable because C++ does not allow co_await inside a catch handler,
  // and showing it needs the switch to the frame below. Exceptions of other types leave through
  // the task.
  std::optional<std::string> fault;
  base::DateOnly today = today_;
  base::wire::RecordList<BoardRow> rows;
  base::wire::RecordList<DutyRow> duty;
  std::string status;
  try {
    auto todayRead = reading_->TodayAsync(cancellation);
    today = co_await std::move(todayRead);
    auto boardRead = reading_->BoardAsync(cancellation);
    rows = co_await std::move(boardRead);
    auto dutyRead = reading_->OnDutyAsync(cancellation);
    duty = co_await std::move(dutyRead);
    auto statusRead = BoardParts::ReadStatusAsync(statusLine_);
    status = co_await std::move(statusRead);
  } catch (const application::RelayUnreachableException& e) {
    fault = e.Fault().Message;
  }
  co_await tirsane::FrameSwitchAwaitable(ui_);
  // The check also covers faults: an older read that failed does not overwrite the status text of
  // a newer one.
  if (ticket != latestRead_) co_return;
  // On a fault only the status text changes. Rows, drivers, day and a waiting focus trip stay as
  // they were, so the next successful requery can still use the focus.
  if (fault) {
    status_->SetText(*fault);
    co_return;
  }
  // The day must be stored before Show, which redraws the driver cards and judges their refusals
  // by it.
  today_ = today;
  status_->SetText(status);
  Show(DispatchRows(rows), DispatchRows(duty));
}

// Takes over new rows and picks a trip: the focus trip if one is set, otherwise the one picked so
// far.
void DispatchPage::Show(std::vector<BoardRow> rows, std::vector<DutyRow> duty) {
  CheckDrawThread();
  const std::optional<std::string> focus = std::move(focusTrip_);
  // Moving from an optional leaves it engaged, so the reset is what makes the focus count once.
  // Without it the next Show would again clear the filters and jump to a leftover value.
  focusTrip_.reset();
  std::optional<std::string> keep = focus;
  if (!keep) {
    const auto pick = Pick();
    if (pick) keep = DispatchRefOf(*pick);
  }
  rows_ = std::move(rows);
  duty_ = std::move(duty);
  // Chip and search go back to showing everything, so a filter cannot hide the focused trip. Both
  // changes may run Filter through their handlers, which is why rows_ and duty_ are replaced
  // first; the call below then settles the pick.
  if (focus) {
    chips_->SetSelectedIndex(0);
    search_->SetText("");
  }
  Filter(keep);
  if (focus) {
    const auto pick = Pick();
    // The pick is compared by reference because Filter drops it silently when no row carries the
    // focused trip.
    if (!pick || DispatchRefOf(*pick) != *focus)
      OpenInfo(
          static_cast<int>(tirsane::InfoBarSeverity::Warning),
          "That trip is not on the board: the board shows each open order's current trip, its first pending "
          "one.");
  }
}

void DispatchPage::Layout() {
  const auto& root = frame_->Root();
  // The frame's root is placed within this panel's bounds first, and the base class then continues
  // the layout.
  Place(*root, AlignInSlot(*root, Bounds()));
  UiElement::Layout();
}

}  // namespace modules::haulvane
