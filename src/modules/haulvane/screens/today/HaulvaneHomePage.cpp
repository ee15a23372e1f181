/*
 * Builds the operations home page once and then only rewrites its texts, bars and row heights. The
 * constructor creates the controls and fills them from a snapshot that carries just the date;
 * RequeryAsync later reads a real one and passes it through Show to Fill on the draw thread.
 * Layout reflows the exception cards by width and fits their rows to the wrapped notes. The title
 * arrays are the keys of the card and bar maps, and their order is shared with the card texts,
 * counts, colours and amounts, so these must change together.
 */
#include "modules/haulvane/screens/today/HaulvaneHomePage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "application/relay/RelayException.h"
#include "base/DateOnly.h"
#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "base/TimeProvider.h"
#include "markup/frames/PatternFrameV2.h"
#include "modules/haulvane/contracts/operations/OperationsSnapshot.h"
#include "modules/haulvane/contracts/ports/IOperationsQueries.h"
#include "modules/haulvane/screens/blocks/HeaderRule.h"
#include "modules/haulvane/screens/blocks/PageFrame.h"
#include "modules/haulvane/screens/blocks/Tracks.h"
#include "modules/haulvane/services/HaulvaneStatusLine.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/Ellipse.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/ProgressBar.h"
#include "tirsane/controls/Separator.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/icons/IconGlyphNames.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/theme/Theme.h"

namespace modules::haulvane {

namespace {

using tirsane::gfx::Rect;

// Caption and Counted are shown when a count exists, zero included; NotCounted is for a count that
// is absent.
struct TodayCardText {
  const char* Caption;
  const char* Counted;
  const char* NotCounted;
};

// Indexed by card number, in the order of ExceptionTitles and TodayCount.
constexpr TodayCardText kTodayCards[] = {
    {"current trips",
     "The current trip is the first pending leg \u2014 the one the board shows against its order",
     "No trip store is composed, so there is no board to count."},
    {"booking lines", "A booking cannot gate out a container without its number",
     "No booking store is composed."},
    {"lines", "No active tariff matched. The line stays enterable and never blocks",
     "No charge store is composed."},
    {"units", "Rental keeps accruing until they go back",
     "No equipment store is composed, so no chassis is counted."},
};

// Used by the trips panel, which has no entry in the card table.
constexpr const char* kNoTripStore = "No trip store is composed, so there is no board to count.";

std::shared_ptr<tirsane::TextBlock> TodayText(float size, std::string text = {}, bool bold = false) {
  auto block = std::make_shared<tirsane::TextBlock>();
  block->SetFontSize(size);
  block->SetBold(bold);
  block->SetText(std::move(text));
  return block;
}

std::shared_ptr<tirsane::TextBlock> TodayCaption(const std::string& title) {
  auto caption = TodayText(11, base::ToUpperInvariant(title), true);
  caption->SetTracking(0.6f);
  return caption;
}

std::shared_ptr<tirsane::Label> TodayLabel(float size, bool bold = false) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetFontSize(size);
  label->SetBold(bold);
  return label;
}

std::shared_ptr<tirsane::Grid> TodayGrid(float padding, float columnGap, float rowGap) {
  auto grid = std::make_shared<tirsane::Grid>();
  grid->SetPadding(padding);
  grid->SetColumnSpacing(columnGap);
  grid->SetRowSpacing(rowGap);
  return grid;
}

tirsane::IconGlyph TodayGlyph(const char* name) {
  tirsane::IconGlyph glyph = tirsane::IconGlyph::None;
  tirsane::IconGlyphNames::TryParse(name, glyph);
  return glyph;
}

std::shared_ptr<tirsane::Button> TodayButton(const char* text, const char* glyph) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(text);
  button->SetGlyph(TodayGlyph(glyph));
  button->SetAutoSize(true);
  return button;
}

// An empty result means the figure was not counted, which the page shows differently from zero.
// The default branch serves card 3.
std::optional<std::int32_t> TodayCount(const OperationsSnapshot& snapshot, int card) {
  switch (card) {
    case 0:
      return snapshot.TripsWithoutDriver;
    case 1:
      return snapshot.ContainerNumbersMissing;
    case 2:
      return snapshot.UnratedChargeLines;
    default:
      return snapshot.ChassisOffHireDue;
  }
}

// A card with nothing to act on, whether zero or not counted, gets a muted dot. Cards 0 and 3
// share the warning colour through the default branch.
tirsane::gfx::Color TodayDot(int card, const std::optional<std::int32_t>& count) {
  const auto& colors = tirsane::Theme::Current()->Colors;
  if (!count || *count <= 0) return colors.TextMuted;
  switch (card) {
    case 1:
      return colors.Accent;
    case 2:
      return colors.StatusMismatch;
    default:
      return colors.StatusWarnText;
  }
}

// Converts through the decimal's text. This is only for the proportions of the bars; the amounts
// shown are formatted from the decimal itself.
double TodayDouble(const base::Decimal& value) {
  return std::stod(value.ToString());
}

}  // namespace

HaulvaneHomePage::HaulvaneHomePage(std::shared_ptr<IOperationsQueries> operations,
                                   std::shared_ptr<base::TimeProvider> clock)
    : operations_(std::move(operations)),
      summary_(TodayText(12)),
      tripMessage_(TodayText(12)),
      footer_(TodayText(11.5f)),
      alert_(std::make_shared<tirsane::InfoBar>()),
      openDispatch_(TodayButton("Open dispatch", "alt_route")),
      generateInvoice_(TodayButton("Generate an invoice", "output")),
      content_(TodayGrid(16, 8, 8)),
      exceptionGrid_(TodayGrid(0, CardGap, CardGap)),
      scroll_(std::make_shared<tirsane::ScrollView>()) {
  alert_->SetSeverity(tirsane::InfoBarSeverity::Error);
  alert_->SetWrapMessage(true);
  alert_->SetIsClosable(false);
  alert_->SetIsOpen(false);
  // Fill and the layout methods look cards up with at(), which throws for an absent title, so
  // every title needs its card before Fill runs at the end of this constructor.
  for (const std::string& title : ExceptionTitles()) cards_.emplace(title, BuildCard(title));

  auto board = TodayGrid(0, 0, 0);
  board->SetColumns({Star()});
  board->SetRows({Px(77), Star(), Px(26)});
  board->Add(HeaderRule::Under(BuildHeader(), rule_), 0, 0);

  content_->SetAutoSize(true);
  content_->SetColumns({Star()});
  // Other methods address these rows by index: row 0 is the alert, closed at height 0 until
  // ShowAlert opens it, and row 2 is the card grid, resized by SizeExceptionRows. Row 3 is only a
  // gap, so inserting a row means updating those indexes.
  content_->SetRows({Px(0), Px(14), Px(112), Px(8), Px(200)});
  content_->Add(alert_, 0, 0);
  content_->Add(TodayCaption("Exceptions"), 1, 0);
  content_->Add(exceptionGrid_, 2, 0);
  // BuildLower also creates the trip lines and unbilled bars that Fill writes to, so it has to
  // come before the Fill call below.
  content_->Add(BuildLower(), 4, 0);
  scroll_->SetContent(content_);
  board->Add(scroll_, 1, 0);

  auto footer = TodayGrid(4, 8, 8);
  footer->SetColumns({Px(12), Star()});
  footer->SetRows({Star()});
  footer->Add(footer_, 0, 1);
  board->Add(footer, 2, 0);

  frame_ = PageFrame::Around(board);
  AddChild(frame_->Root());

  // The page does not navigate itself; it raises the name of the target page and leaves the switch
  // to the subscriber.
  subscriptions_.push_back(
      openDispatch_->Clicked.SubscribeScoped([this] { NavigateRequested.Invoke("Dispatch"); }));
  subscriptions_.push_back(
      generateInvoice_->Clicked.SubscribeScoped([this] { NavigateRequested.Invoke("Billing"); }));

  // A null clock falls back to the system clock, and the date is the local one.
  const auto& time = clock ? clock : base::TimeProvider::System();
  OperationsSnapshot start;
  start.Today = base::DateOnly::FromDateTime(time->GetLocalNow().DateTime());
  // Fill is called directly and not through Show, so answered_ stays false. With an operations
  // port present, the cards then show dashes without claiming that a store is missing.
  Fill(start);
}

HaulvaneHomePage::~HaulvaneHomePage() = default;

const std::array<std::string, 4>& HaulvaneHomePage::ExceptionTitles() {
  static const std::array<std::string, 4> titles = {"Trips without a driver", "Container numbers missing",
                                                    "Unrated charge lines", "Chassis off-hire due"};
  return titles;
}

const std::array<std::string, 3>& HaulvaneHomePage::BarTitles() {
  static const std::array<std::string, 3> titles = {"On quotes", "On bookings", "On orders"};
  return titles;
}

// n cards need n minimum widths and n - 1 gaps, so one gap is added to the width before dividing
// by gap plus minimum width. A width of exactly two minimum widths and one gap gives 2; anything
// less gives 1.
int HaulvaneHomePage::ExceptionColumns(float width) {
  const double columns = (static_cast<double>(width) + CardGap) / (CardGap + CardMinWidth);
  int whole = 0;
  // Casting a NaN or an out-of-range double to int is undefined, so those cases are settled before
  // the cast. NaN becomes 0 and the clamp below raises it to 1.
  if (std::isnan(columns))
    whole = 0;
  else if (columns >= static_cast<double>(std::numeric_limits<int>::max()))
    whole = std::numeric_limits<int>::max();
  else if (columns <= static_cast<double>(std::numeric_limits<int>::min()))
    whole = std::numeric_limits<int>::min();
  else
    whole = static_cast<int>(std::trunc(columns));
  return std::clamp(whole, 1, static_cast<int>(ExceptionTitles().size()));
}

// Mirrors BuildCard: 11.5 is the note's font size, 1.45 its line spacing, 16 and 24 the fixed
// rows, and 2 * 8 the two row gaps. Three note lines give 50.025 + 56 = 106.025 plus the padding,
// and CardMinHeight is the lower limit. An empty note counts as one line. A change to the card's
// measures has to be repeated here.
float HaulvaneHomePage::ContentHeight(int noteLines) {
  const float note = static_cast<float>(std::max(1, noteLines)) * 11.5f * 1.45f;
  return std::max(CardMinHeight, note + 2 * CardPadding + 16 + 24 + 2 * 8);
}

// The dash stands for "not counted", so a real zero is still printed as 0.
std::string HaulvaneHomePage::Figure(const std::optional<std::int32_t>& count) {
  return count ? base::Format(*count, "N0") : std::string("\u2014");
}

std::shared_ptr<tirsane::Grid> HaulvaneHomePage::BuildHeader() {
  auto header = TodayGrid(16, 12, 4);
  header->SetColumns({Star(), Px(150)});
  header->SetRows({Px(22), Px(18)});
  header->Add(TodayText(15, "Operations", true), 0, 0);
  header->Add(summary_, 1, 0);
  header->Add(openDispatch_, 0, 1, 2, 1);
  return header;
}

std::shared_ptr<tirsane::Grid> HaulvaneHomePage::BuildLower() {
  auto lower = TodayGrid(0, 12, 8);
  lower->SetColumns({Star(1.4f), Star()});
  lower->SetRows({Px(14), Star()});
  lower->Add(TodayCaption("Trips needing a driver"), 0, 0);
  lower->Add(TodayCaption("Unbilled charges"), 0, 1);
  auto tripCard = std::make_shared<tirsane::Card>();
  tripCard->SetPadding(12);
  tripCard->AddChild(BuildTrips());
  lower->Add(tripCard, 1, 0);

  auto column = TodayGrid(0, 0, 0);
  column->SetColumns({Star()});
  // The card gets a fixed height and the star row below takes up the rest, so the card does not
  // stretch to match the trips beside it.
  column->SetRows({Px(UnbilledHeight() + 2 * CardPadding), Star()});
  auto unbilledCard = std::make_shared<tirsane::Card>();
  unbilledCard->AddChild(BuildUnbilled());
  column->Add(unbilledCard, 0, 0);
  lower->Add(column, 1, 1);
  return lower;
}

std::shared_ptr<tirsane::Grid> HaulvaneHomePage::BuildTrips() {
  auto grid = TodayGrid(0, 10, 4);
  grid->SetColumns({Px(96), Star(), Px(90)});
  grid->SetRows({Px(32), Px(32), Px(32), Px(32), Px(32)});
  for (int row = 0; row < 5; ++row) {
    // One line per grid row; trips_ must have room for all five. Fill changes only the texts of
    // these controls.
    TripLine& line = trips_[row];
    line.Order = TodayText(12);
    // A route and its leg are one line each, elided: a narrow card must not wrap them into the next row.
    auto route = TodayGrid(0, 0, 0);
    route->SetColumns({Star()});
    route->SetRows({Star(), Star()});
    line.Route = TodayLabel(11.5f);
    line.Leg = TodayLabel(11.5f);
    line.Route->SetColor(tirsane::Theme::Current()->Colors.TextMuted);
    line.Leg->SetColor(tirsane::Theme::Current()->Colors.TextMuted);
    route->Add(line.Route, 0, 0);
    route->Add(line.Leg, 1, 0);
    line.Window = TodayText(12);
    line.Window->SetTextAlignment(tirsane::Alignment::End);
    grid->Add(line.Order, row, 0);
    grid->Add(route, row, 1);
    grid->Add(line.Window, row, 2);
  }
  // The message spans the same row as the first trip line. The two do not collide because Fill
  // gives the message text only when there are no trips to list.
  grid->Add(tripMessage_, 0, 0, 1, 3);
  return grid;
}

// Each title takes four rows: text 12, gap 4, bar 6, space 12. Three titles use rows 0 to 11, so
// the button lands in row 12, and the whole is 3 * 34 + 28 = 130 high.
std::shared_ptr<tirsane::Grid> HaulvaneHomePage::BuildUnbilled() {
  auto grid = TodayGrid(0, 8, 0);
  grid->SetColumns({Star(), Px(110)});
  int row = 0;
  for (const std::string& title : BarTitles()) {
    for (float height : {12.0f, 4.0f, 6.0f, 12.0f}) grid->Rows().push_back(Px(height));
    UnbilledRow bar{.Amount = TodayText(12), .Bar = std::make_shared<tirsane::ProgressBar>()};
    bar.Amount->SetTextAlignment(tirsane::Alignment::End);
    // Fill sets the bars as percentages, hence the maximum of 100.
    bar.Bar->SetMaximum(100);
    grid->Add(TodayText(12, title), row, 0);
    grid->Add(bar.Amount, row, 1);
    grid->Add(bar.Bar, row + 2, 0, 1, 2);
    unbilled_.emplace(title, std::move(bar));
    row += 4;
  }
  grid->Rows().push_back(Px(28));
  grid->Add(generateInvoice_, row, 0, 1, 2);
  return grid;
}

HaulvaneHomePage::ExceptionCard HaulvaneHomePage::BuildCard(const std::string& title) {
  ExceptionCard card{.Card = std::make_shared<tirsane::Card>(),
                     .Grid = TodayGrid(0, 8, 8),
                     .Dot = std::make_shared<tirsane::Ellipse>(),
                     .Title = TodayLabel(12.5f, true),
                     .Count = TodayLabel(24, true),
                     .Caption = TodayLabel(11.5f),
                     .Note = TodayText(11.5f)};
  card.Card->SetPadding(CardPadding);
  card.Grid->SetColumns({Px(8), Star()});
  card.Grid->SetRows({Px(16), Px(24), Star()});
  auto dotCell = TodayGrid(0, 0, 0);
  dotCell->SetColumns({Px(8)});
  // The two star rows share the leftover height equally, which centres the 8 high dot beside the
  // title.
  dotCell->SetRows({Star(), Px(8), Star()});
  dotCell->Add(card.Dot, 1, 0);
  card.Grid->Add(dotCell, 0, 0);
  card.Title->SetText(title);
  card.Grid->Add(card.Title, 0, 1);
  auto figures = std::make_shared<tirsane::StackPanel>();
  figures->SetOrientation(tirsane::Orientation::Horizontal);
  figures->SetSpacing(8);
  // Both labels size to their text and align at the end, so the small caption sits at the bottom
  // of the large figure.
  for (const auto& label : {card.Count, card.Caption}) {
    label->SetAutoSize(true);
    label->SetVerticalAlignment(tirsane::Alignment::End);
    figures->AddChild(label);
  }
  card.Grid->Add(figures, 1, 0, 1, 2);
  // ContentHeight relies on this spacing and on the note's font size to turn a line count into a
  // height.
  card.Note->SetLineSpacing(1.45f);
  card.Grid->Add(card.Note, 2, 0, 1, 2);
  card.Card->AddChild(card.Grid);
  return card;
}

// Needs the draw thread and a snapshot; an empty one throws before anything changes. answered_ is
// set first because Fill reads it to decide whether an absent figure means a missing store.
void HaulvaneHomePage::Show(const std::optional<OperationsSnapshot>& shown) {
  CheckDrawThread();
  if (!shown) throw base::ArgumentNullException("snapshot");
  answered_ = true;
  Fill(*shown);
}

void HaulvaneHomePage::Fill(const OperationsSnapshot& snapshot) {
  // A store is known to be missing from an answer, or when this host composes no operations port at
  // all; before the install answered (or while it cannot be reached) the notes say nothing.
  const bool known = answered_ || !operations_;
  summary_->SetText(snapshot.Today.ToString("ddd d MMM yyyy") + " \u00b7 " + Figure(snapshot.OrdersOnBoard) +
                    " orders on the board \u00b7 " + Figure(snapshot.TripsWithoutDriver) +
                    " current trips without a driver");

  // The index i picks the title, count, dot colour and texts alike. A count of 0 shows "0" with
  // the Counted note; an absent count shows the dash, no caption, and the NotCounted note only
  // when known is true.
  for (int i = 0; i < 4; ++i) {
    ExceptionCard& card = cards_.at(ExceptionTitles()[i]);
    const auto count = TodayCount(snapshot, i);
    card.Dot->SetFill(TodayDot(i, count));
    card.Count->SetText(Figure(count));
    card.Caption->SetText(count ? kTodayCards[i].Caption : "");
    card.Note->SetText(count ? kTodayCards[i].Counted : known ? kTodayCards[i].NotCounted : "");
  }

  const auto& trips = snapshot.NeedingDriver;
  for (std::size_t row = 0; row < trips_.size(); ++row) {
    TripLine& line = trips_[row];
    // The list may be absent, shorter than the panel or contain empty entries. Each such line is
    // blanked, so no text from an earlier snapshot remains, and trips beyond the last line are not
    // shown.
    const BoardTrip* trip = trips && row < trips->size() && (*trips)[row] ? &*(*trips)[row] : nullptr;
    line.Order->SetText(trip ? base::wire::TextOf(trip->OrderRef) : "");
    line.Route->SetText(trip ? base::wire::TextOf(trip->Route) : "");
    line.Leg->SetText(trip ? base::wire::TextOf(trip->Leg) + " \u00b7 " + base::wire::TextOf(trip->Container)
                           : "");
    line.Window->SetText(trip ? base::wire::TextOf(trip->Window) : "");
  }
  // An absent list and an empty one differ: the first means there is nothing to count from, the
  // second that no trip lacks a driver.
  tripMessage_->SetText(!trips           ? (known ? kNoTripStore : "")
                        : trips->empty() ? "Every current trip has a driver."
                                         : "");

  // Absent counts are treated as zero here, so a figure that was not counted opens no alert.
  ShowAlert(snapshot.AtOrPastLastFreeDay.value_or(0), snapshot.Held.value_or(0));

  const base::Decimal scale = snapshot.UnbilledScale();
  const std::optional<base::Decimal> amounts[] = {snapshot.UnbilledOnQuotes, snapshot.UnbilledOnBookings,
                                                  snapshot.UnbilledOnOrders};
  // The order of amounts must match BarTitles, since i selects both.
  for (int i = 0; i < 3; ++i) {
    UnbilledRow& row = unbilled_.at(BarTitles()[i]);
    const auto& amount = amounts[i];
    row.Amount->SetText(amount ? base::Format(*amount, "N2") : std::string("\u2014"));
    float value = 0;
    // The test on scale prevents a division by zero. A negative amount draws an empty bar while
    // its text keeps the sign; 250 on a scale of 1000 gives 25.
    if (amount && scale > base::Decimal()) {
      const base::Decimal kept = *amount > base::Decimal() ? *amount : base::Decimal();
      value = static_cast<float>(TodayDouble(kept) / TodayDouble(scale) * 100);
    }
    row.Bar->SetValue(value);
  }
}

// Either count opens the alert. The title and message are rewritten even while it is closed, so no
// old figures are left in it.
void HaulvaneHomePage::ShowAlert(std::int32_t late, std::int32_t held) {
  const bool open = late > 0 || held > 0;
  alert_->SetIsOpen(open);
  // The row height has to follow the open state: a closed alert must take no space, and an open
  // one would have none at height 0.
  content_->Rows()[0] = Px(open ? 56 : 0);
  alert_->SetTitle(std::to_string(late) + " " + (late == 1 ? "container is" : "containers are") +
                   " at or past their last free day");
  // The held count decides the message: 0 gives the per diem sentence, 1 reads "1 is on a customs
  // hold" and 2 reads "2 are on a customs hold".
  alert_->SetMessage(held == 0 ? std::string("Per diem is raised against the line once free time runs out.")
                               : std::to_string(held) + " " + (held == 1 ? "is" : "are") +
                                     " on a customs hold and cannot be appointed until the hold clears.");
}

// Starts on the draw thread. Without an operations port it ends at once and the page keeps what
// the constructor filled in.
base::Task<> HaulvaneHomePage::RequeryAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  if (!operations_) co_return;
  std::optional<OperationsSnapshot> snapshot;
  std::string status;
  std::optional<std::string> fault;
  try {
    auto reading = operations_->SnapshotAsync(cancellation);
    snapshot = co_await std::move(reading);
    // The status line is optional and shares the try block with the snapshot. If reading it finds
    // the relay unreachable, the snapshot just read is not shown either.
    if (statusLine_) {
      auto line = statusLine_->ReadAsync(std::nullopt);
      status = co_await std::move(line);
    }
  } catch (const application::RelayUnreachableException& e) {
    // The message is kept in a local because a handler may not contain co_await, and the footer is
    // written only after the switch below. Other exception types leave this coroutine.
    fault = e.Fault().Message;
  }
  // The awaits may resume elsewhere, and both outcomes below touch controls, so the switch comes
  // before either of them.
  co_await tirsane::FrameSwitchAwaitable(dispatcher_);
  if (fault) {
    // Only the footer changes on a fault; the figures from the last answer stay on the page.
    footer_->SetText(*fault);
    co_return;
  }
  footer_->SetText(status);
  Show(snapshot);
}

// Returns true only when the column count changed. Otherwise the cards stay where they are, which
// spares a rebuild and a second layout pass for every small change of width.
bool HaulvaneHomePage::PlaceExceptionCards(float width) {
  const int columns = ExceptionColumns(width);
  if (columns == placedColumns_) return false;
  placedColumns_ = columns;
  exceptionGrid_->ClearChildren();
  exceptionGrid_->Columns().clear();
  exceptionGrid_->Rows().clear();
  const int count = static_cast<int>(ExceptionTitles().size());
  for (int c = 0; c < columns; ++c) exceptionGrid_->Columns().push_back(Star());
  // Rounds up so that a part-filled row is counted: 4 cards in 3 columns give (4 + 2) / 3 = 2
  // rows, and card 3 goes to row 1, column 0. The minimum height is a starting value that
  // SizeExceptionRows replaces.
  for (int r = 0; r < (count + columns - 1) / columns; ++r)
    exceptionGrid_->Rows().push_back(Px(CardMinHeight));
  for (int i = 0; i < count; ++i)
    exceptionGrid_->Add(cards_.at(ExceptionTitles()[i]).Card, i / columns, i % columns);
  return true;
}

// Makes each row as high as its tallest card needs and returns whether a height changed. It uses
// the notes' line counts, so a layout pass must have come first.
bool HaulvaneHomePage::SizeExceptionRows() {
  if (placedColumns_ <= 0 || content_->Rows().size() < 3) return false;
  bool changed = false;
  const int count = static_cast<int>(ExceptionTitles().size());
  auto& rows = exceptionGrid_->Rows();
  float total = 0;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    float height = 0;
    // Row r holds cards r * columns up to the next row's first. The min stops a part-filled last
    // row at the last card: with 4 cards in 3 columns, row 1 covers only card 3.
    for (int i = r * placedColumns_; i < std::min(count, (r + 1) * placedColumns_); ++i)
      height = std::max(height, ContentHeight(cards_.at(ExceptionTitles()[i]).Note->LineCount()));
    // Differences up to half a unit are ignored, so rounding alone does not report a change and
    // cause another pass.
    if (std::abs(rows[r].Value - height) > 0.5f) {
      rows[r] = Px(height);
      changed = true;
    }
    total += height;
  }
  // Gaps lie only between rows, so two rows add one gap and a single row adds none.
  const float grid = static_cast<float>(rows.size() - 1) * CardGap + total;
  if (std::abs(content_->Rows()[2].Value - grid) > 0.5f) {
    content_->Rows()[2] = Px(grid);
    changed = true;
  }
  return changed;
}

// The first pass gives the grid its width and the notes their wrapping, which the two methods
// below depend on. A second pass runs only if they changed something, so a call makes at most two.
void HaulvaneHomePage::Layout() {
  const auto& root = frame_->Root();
  Place(*root, AlignInSlot(*root, Bounds()));
  UiElement::Layout();
  // Both calls are stored before the test. Joined directly with ||, a true result from the first
  // would skip the second, and the rows would keep their starting height.
  const bool placed = PlaceExceptionCards(exceptionGrid_->Bounds().Width());
  const bool sized = SizeExceptionRows();
  if (placed || sized) {
    Place(*root, AlignInSlot(*root, Bounds()));
    UiElement::Layout();
  }
}

}  // namespace modules::haulvane
