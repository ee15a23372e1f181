/*
 * Draws one day's appointments as a matrix beside a list of containers to pick from, and turns
 * clicks into command calls. Show stores a board, refills the list, redraws the matrix and lets
 * Picked decide which open windows offer a button. A click goes through CanAct to a coroutine
 * handed to Working; it awaits the command, reads the board again, switches to the draw thread,
 * reports, and calls Show. The counter latestRead_ ties the reads together: a read draws its board
 * only if no later one has started.
 */
#include "modules/haulvane/screens/boards/AppointmentsPage.h"

#include <algorithm>
#include <utility>

#include "application/relay/RelayException.h"
#include "markup/frames/PatternFrameV2.h"
#include "modules/haulvane/contracts/appointments/AppointmentConfirmed.h"
#include "modules/haulvane/contracts/appointments/AppointmentMoved.h"
#include "modules/haulvane/contracts/appointments/AppointmentRequested.h"
#include "modules/haulvane/contracts/appointments/AppointmentRules.h"
#include "modules/haulvane/contracts/appointments/Appointments.h"
#include "modules/haulvane/contracts/orders/Order.h"
#include "modules/haulvane/contracts/ports/IAppointmentBoard.h"
#include "modules/haulvane/contracts/ports/IAppointmentCommands.h"
#include "modules/haulvane/screens/blocks/HeaderRule.h"
#include "modules/haulvane/screens/blocks/PageFrame.h"
#include "modules/haulvane/screens/blocks/PickableCards.h"
#include "modules/haulvane/screens/blocks/Tracks.h"
#include "modules/haulvane/screens/boards/BoardParts.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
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

// Looked up on each call instead of being kept, so a redraw takes its colors from the theme that
// is current at that moment.
const tirsane::ColorTokens& AppointmentColors() {
  return tirsane::Theme::Current()->Colors;
}

const base::wire::List<base::TimeOnly>& AppointmentDefaults() {
  return Appointments::DefaultWindows();
}

// The move's refusal alone: what the board's report needs of its answer.
base::Task<base::wire::NullableText> AppointmentMoveRefusal(std::shared_ptr<IAppointmentCommands> commands,
                                                            std::string ref, base::TimeOnly window) {
  // The port, ref and window are by-value parameters, so they live in this coroutine's frame and
  // stay valid while the call is suspended, whatever the caller does meanwhile.
  auto moving = commands->MoveAsync(ref, window);
  const std::optional<AppointmentMoved> moved = co_await std::move(moving);
  co_return moved ? moved->Refusal : std::nullopt;
}

}  // namespace

// The fallback for a null reading port uses the member board_, not the parameter, which has
// already been moved from. That works because board_ is declared before reading_ and so is
// initialized first; keep that order in the class.
AppointmentsPage::AppointmentsPage(std::shared_ptr<IAppointmentBoard> board,
                                   std::shared_ptr<IAppointmentCommands> commands,
                                   std::shared_ptr<IAppointmentBoard> reading)
    : board_(std::move(board)),
      reading_(reading ? std::move(reading) : board_),
      commands_(std::move(commands)),
      intro_(BoardParts::Text(12)),
      needsEmpty_(BoardParts::Text(12)),
      matrix_(BoardParts::Grid(0, 0, 0)),
      root_(BoardParts::Grid(0, 0, 0)),
      scroll_(std::make_shared<tirsane::ScrollView>()),
      status_(BoardParts::Text(11.5f)),
      needs_(std::make_shared<tirsane::ListView>()),
      info_(std::make_shared<tirsane::InfoBar>()) {
  // This text shares a grid cell with the list, so it must let the pointer through to the rows.
  needsEmpty_->SetIsHitTestVisible(false);
  matrix_->SetAutoSize(true);
  scroll_->SetContent(matrix_);
  info_->SetWrapMessage(true);
  info_->SetIsClosable(true);
  info_->SetIsOpen(false);

  // The card is built by NeedCard when a row is bound, so its border shows the pick as it was
  // then. A change of pick therefore needs the list refreshed, which Picked does.
  needs_->SetItemTemplate(
      PickableCards::Template([this](const tirsane::Item& item) -> std::shared_ptr<tirsane::UiElement> {
        const auto* row = item.As<NeedsRow>();
        return row ? NeedCard(*row) : nullptr;
      }));
  needs_->SetMeasureItem([](const tirsane::Item&, int) { return 78.0f; });
  needs_->SetItemSpacing(8);
  needs_->SetShowBorder(false);
  needs_->SetActivateOnClick(true);
  // Together with the next handler this makes a second click on the picked row clear the pick. A
  // click that changes the selection sets clicked_ here, and ItemInvoked then just resets it. A
  // click on the row already selected finds clicked_ false and deselects. It relies on the list
  // raising SelectionChanged before ItemInvoked.
  subscriptions_.push_back(needs_->SelectionChanged.SubscribeScoped([this](std::int32_t index) {
    clicked_ = index >= 0;
    if (!showing_) Picked();
  }));
  subscriptions_.push_back(needs_->ItemInvoked.SubscribeScoped([this](std::int32_t) {
    if (!clicked_)
      needs_->SetSelectedIndex(-1);
    else
      clicked_ = false;
  }));

  // Compose creates rule_ and puts the widgets made above into root_, so it has to run before the
  // frame is attached. The Show call that follows draws the state without a board: default window
  // headings, no terminal rows and an empty list.
  frame_ = PageFrame::Around(Compose());
  AddChild(frame_->Root());
  Show(std::nullopt);
}

AppointmentsPage::~AppointmentsPage() = default;

std::string AppointmentsPage::Intro(const base::DateOnly& date) {
  return "Terminal windows for " + date.ToString("ddd d MMM") +
         ". A slot holds one container; the terminal confirms it, this screen only requests it.";
}

std::shared_ptr<tirsane::Grid> AppointmentsPage::Compose() {
  auto header = BoardParts::Grid(16, 8, 4);
  header->SetColumns({Star()});
  header->SetRows({Px(22), Px(18)});
  header->Add(BoardParts::Text(15, "Appointments", true), 0, 0);
  header->Add(intro_, 1, 0);

  auto matrixPanel = BoardParts::Grid(16, 8, 8);
  matrixPanel->SetColumns({Star()});
  matrixPanel->SetRows({Star()});
  auto matrixCard = BoardParts::Card(8, true, false);
  matrixCard->AddChild(scroll_);
  matrixPanel->Add(matrixCard, 0, 0);

  auto needs = BoardParts::Grid(16, 8, 6);
  needs->SetColumns({Star()});
  needs->SetRows({Px(16), Px(16), Star()});
  needs->Add(BoardParts::Caption("Needs an appointment"), 0, 0);
  needs->Add(BoardParts::Text(11.5f, "Pick one, then pick an open window."), 1, 0);
  // The list and the text for an empty list occupy the same cell; Show blanks the text whenever
  // there are rows.
  needs->Add(needs_, 2, 0);
  needs->Add(needsEmpty_, 2, 0);

  auto body = BoardParts::Grid(0, 0, 8);
  body->SetColumns({Star(), Px(320)});
  body->SetRows({Star()});
  body->Add(matrixPanel, 0, 0);
  auto needsCard = BoardParts::Card(0, true, false);
  needsCard->AddChild(needs);
  body->Add(needsCard, 0, 1);

  auto infoRow = BoardParts::Grid(6, 10, 8);
  infoRow->SetColumns({Px(0), Star()});
  infoRow->SetRows({Star()});
  infoRow->Add(info_, 0, 1);

  auto statusRow = BoardParts::Grid(4, 8, 8);
  statusRow->SetColumns({Px(12), Star()});
  statusRow->SetRows({Star()});
  statusRow->Add(status_, 0, 1);

  root_->SetColumns({Star()});
  // Report addresses the second of these rows by its index, 1, to make room for the info bar.
  // Inserting a row above it means changing Report too.
  root_->SetRows({Px(71), Px(12), Star(), Px(24)});
  root_->Add(HeaderRule::Under(header, rule_), 0, 0);
  root_->Add(infoRow, 1, 0);
  root_->Add(body, 2, 0);
  root_->Add(statusRow, 3, 0);
  return root_;
}

// Draws one container of the list. A row without a container is drawn from a default one, and it
// is never marked as picked unless the picked row has a container with the same number.
std::shared_ptr<tirsane::UiElement> AppointmentsPage::NeedCard(const NeedsRow& row) const {
  const auto& colors = AppointmentColors();
  auto card = BoardParts::Card(10, true, true);
  const auto pick = Pick();
  const Container container = row.Container.value_or(Container{});
  const bool picked = pick && pick->Container && pick->Container->Num == container.Num;
  card->SetBorderColor(picked ? colors.Accent : colors.Border);
  auto grid = BoardParts::Grid(0, 8, 3);
  grid->SetColumns({Star()});
  grid->SetRows({Px(16), Px(15), Px(15)});
  grid->Add(BoardParts::Line(12.5f, base::wire::TextOf(container.Num), true), 0, 0);
  std::string facts;
  const std::string terminal = base::wire::TextOf(row.Terminal);
  // Empty parts are skipped along with their separator. Size "40", an empty line and an empty
  // terminal give "40 · no terminal", because a missing terminal is replaced by words before the
  // emptiness check.
  for (const std::string& part : {base::wire::TextOf(container.Size), base::wire::TextOf(row.Line),
                                  terminal.empty() ? "no terminal" : terminal})
    if (!part.empty()) facts += (facts.empty() ? "" : " \u00b7 ") + part;
  grid->Add(BoardParts::Line(11.5f, facts), 1, 0);
  auto due = BoardParts::Line(11.5f, container.LastFreeDay
                                         ? "Last free day " + container.LastFreeDay->ToString("d MMM")
                                         : std::string("No last free day"));
  due->SetColor(row.LastFreeDayDue ? colors.StatusWarnText : colors.TextMuted);
  grid->Add(due, 2, 0);
  card->AddChild(grid);
  return card;
}

// Returns a copy of the selected row, so the result stays usable after the list's items are
// replaced.
std::optional<NeedsRow> AppointmentsPage::Pick() const {
  const tirsane::Item item = needs_->SelectedItem();
  if (const auto* row = item.As<NeedsRow>()) return *row;
  return std::nullopt;
}

// Replaces the displayed board. The container to keep selected is the argument, else the focus
// container, else the current pick. It has to be settled before the items are replaced, since Pick
// reads the list. The focus container is cleared on every call, so it steers one Show at most.
void AppointmentsPage::Show(std::optional<AppointmentBoard> board, std::optional<std::string> keep) {
  CheckDrawThread();
  if (!keep) keep = focusContainer_;
  if (!keep) {
    const auto pick = Pick();
    if (pick && pick->Container) keep = base::wire::TextOf(pick->Container->Num);
  }
  focusContainer_.reset();
  shown_ = std::move(board);
  intro_->SetText(
      shown_ ? Intro(shown_->Date)
             : "Appointments needs appointments, containers and terminals stored; this host composes "
               "none of them.");
  std::vector<tirsane::Item> items;
  int selected = -1;
  if (shown_ && shown_->Needs)
    for (const auto& row : *shown_->Needs) {
      if (!row) continue;
      // The index counts only the rows added so far, since null rows get no item. With rows null,
      // A, B and B to keep, B is compared while items holds one entry, so selected becomes 1. The
      // first match wins, and -1 leaves nothing selected.
      if (selected < 0 && keep && row->Container && base::wire::TextOf(row->Container->Num) == *keep)
        selected = static_cast<int>(items.size());
      items.emplace_back(*row);
    }
  const bool empty = items.empty();
  needs_->Items() = std::move(items);
  // While showing_ is set, the selection handler does not call Picked, because cells_ still holds
  // the previous board's buttons; Picked runs below, once the matrix is redrawn. The handler still
  // sets clicked_, so it is cleared afterwards. Otherwise the next click on the kept row would not
  // deselect it.
  showing_ = true;
  needs_->SetSelectedIndex(selected);
  showing_ = false;
  clicked_ = false;
  needsEmpty_->SetText(shown_ && empty ? "Every available container has a window requested." : "");
  DrawMatrix();
  Picked();
}

// Rebuilds the matrix from nothing: children, tracks, cells_ and labels_ are cleared together, so
// neither map keeps an entry from the previous board. The request buttons it creates stay hidden
// until Picked runs.
void AppointmentsPage::DrawMatrix() {
  CheckDrawThread();
  matrix_->ClearChildren();
  matrix_->Columns().clear();
  matrix_->Rows().clear();
  cells_.clear();
  labels_.clear();
  const base::wire::List<base::TimeOnly> windows = shown_ ? shown_->Columns() : AppointmentDefaults();
  matrix_->Columns().push_back(Px(TerminalColumnWidth));
  // Window columns share the spare width but keep a floor. With five windows the floors add up to
  // 130 + 5 x 170 = 980, and a narrower view scrolls sideways. The minimum is handed to the scroll
  // view only after all columns are added, because it is computed from them.
  tirsane::GridLength window = Star();
  window.Min = WindowFloor;
  for (std::size_t i = 0; i < windows->size(); ++i) matrix_->Columns().push_back(window);
  scroll_->SetMinContentWidth(matrix_->MinimumWidth());
  matrix_->Rows().push_back(Px(30));
  for (std::size_t i = 0; i < windows->size(); ++i) {
    auto label = BoardParts::Text(11.5f, Appointments::WindowLabel((*windows)[i]), true);
    label->SetTextAlignment(tirsane::Alignment::Center);
    matrix_->Add(label, 0, static_cast<int>(i) + 1);
  }
  if (!shown_ || !shown_->Terminals) return;
  // Row 0 holds the window headings. The counter advances only for terminals that are drawn, in
  // step with the tracks added, so a null entry leaves no gap.
  int row = 1;
  for (const auto& terminal : *shown_->Terminals) {
    if (!terminal) continue;
    matrix_->Rows().push_back(Px(90));
    const std::string id = base::wire::TextOf(terminal->Id);
    auto name = BoardParts::Text(12, base::wire::TextOf(terminal->Name));
    matrix_->Add(name, row, 0);
    labels_[id] = name;
    const base::wire::List<base::TimeOnly> own = shown_->WindowsOf(terminal->Id);
    for (std::size_t k = 0; k < windows->size(); ++k) {
      const base::TimeOnly window = (*windows)[k];
      // A window this terminal does not have stays blank and gets no entry in cells_, so Picked
      // never offers it.
      if (std::find(own->begin(), own->end(), window) == own->end()) continue;
      const int column = static_cast<int>(k) + 1;
      AppointmentCell cell;
      if (const Appointment* slot = shown_->Slots.Find(terminal->Id, window)) {
        cell = FilledCell(*slot, row, column);
      } else {
        cell.Request = BoardParts::Button("Request here", tirsane::ButtonVariant::Subtle);
        cell.Request->SetIsVisible(false);
        // The handler copies the id and window because both are loop locals that end long before a
        // click can come.
        cell.Request->Clicked.Subscribe([this, id, window] {
          CheckDrawThread();
          Request(id, window);
        });
        matrix_->Add(cell.Request, row, column);
      }
      cells_[{id, window}] = std::move(cell);
    }
    ++row;
  }
}

// Draws a taken slot into the matrix and returns its parts for cells_. Its Request button stays
// null, which is how Picked tells a taken slot from an open window.
AppointmentCell AppointmentsPage::FilledCell(const Appointment& a, int row, int column) {
  const auto& colors = AppointmentColors();
  const bool confirmed = a.Status == AppointmentStatus::Confirmed;
  const std::string ref = base::wire::TextOf(a.Ref);
  bool missed = false;
  if (shown_->Missed)
    for (const auto& entry : *shown_->Missed)
      if (entry == a.Ref) missed = true;
  AppointmentCell cell;
  cell.Filled = a;
  auto card = BoardParts::Card(5, true, false);
  auto grid = BoardParts::Grid(0, 4, 2);
  grid->SetColumns({Star(), Star()});
  grid->SetRows({Px(15), Px(13), Px(13), Px(26)});
  cell.Number = BoardParts::Line(11.5f, base::wire::TextOf(a.ContainerNum), true);
  cell.Number->SetFixedPitch(true);
  grid->Add(cell.Number, 0, 0, 1, 2);
  if (missed) cell.Missed = AppointmentRules::Missed(a);
  cell.Note = BoardParts::Line(10.5f, missed ? *cell.Missed : Appointments::Label(a.Kind));
  // Missed outranks confirmed here. A confirmed slot that was missed gets a warning note, while
  // its reference below keeps the confirmed color.
  cell.Note->SetColor(missed ? colors.StatusWarnText : confirmed ? colors.StatusPassText : colors.TextMuted);
  grid->Add(cell.Note, 1, 0, 1, 2);
  cell.Reference = BoardParts::Line(10.5f, ref + (confirmed ? " \u00b7 confirmed" : ""));
  cell.Reference->SetFixedPitch(true);
  cell.Reference->SetColor(confirmed ? colors.StatusPassText : colors.TextMuted);
  grid->Add(cell.Reference, 2, 0, 1, 2);
  auto action = [](const char* text) {
    auto button = BoardParts::Button(text, tirsane::ButtonVariant::Subtle);
    button->SetFontSize(11);
    return button;
  };
  // A confirmed slot can only be moved; one in any other status offers Confirm and Cancel.
  if (confirmed) {
    cell.Move = action(movingRef_ == ref ? "Moving\u2026" : "Move");
    cell.Move->Clicked.Subscribe([this, ref] {
      CheckDrawThread();
      StartMove(ref);
    });
    grid->Add(cell.Move, 3, 0);
  } else {
    cell.Confirm = action("Confirm");
    cell.Confirm->Clicked.Subscribe([this, ref] {
      CheckDrawThread();
      Confirm(ref);
    });
    grid->Add(cell.Confirm, 3, 0);
    cell.Cancel = action("Cancel");
    cell.Cancel->Clicked.Subscribe([this, ref] {
      CheckDrawThread();
      Cancel(ref);
    });
    grid->Add(cell.Cancel, 3, 1);
  }
  card->AddChild(grid);
  matrix_->Add(card, row, column);
  return cell;
}

// Brings the list and the open windows in line with the current pick and move. It changes existing
// buttons and does not redraw the matrix, so it can run on every selection change.
void AppointmentsPage::Picked() {
  needs_->Refresh();
  const Appointment* moving = nullptr;
  if (shown_ && movingRef_)
    for (const auto& [key, appointment] : shown_->Slots.Items())
      if (appointment.Ref == *movingRef_) {
        moving = &appointment;
        break;
      }
  const bool picked = Pick().has_value();
  for (auto& [key, cell] : cells_) {
    if (!cell.Request) continue;
    cell.Request->SetText(moving ? "Move here" : "Request here");
    // During a move the pick is ignored and only windows of the slot's own terminal are offered.
    // For a slot at terminal T1, the open windows in the T1 row read "Move here" and those of
    // other terminals are hidden. Without a move, every open window shows as soon as a container
    // is picked.
    cell.Request->SetIsVisible(moving ? key.first == base::wire::TextOf(moving->TerminalId) : picked);
  }
}

// Works as a toggle: pressing Move again on the same slot ends the move, and pressing it on
// another slot switches to that one.
void AppointmentsPage::StartMove(const std::string& ref) {
  movingRef_ = movingRef_ == ref ? std::nullopt : std::optional<std::string>(ref);
  Picked();
}

// Guards every action. The check on shown_ lets callers read its date without testing again, and a
// listener is required because the started task is handed to Working.
bool AppointmentsPage::CanAct() const {
  // Without the commands port there is nothing to act with: the board does nothing.
  return board_ && commands_ && shown_ && Working.HasSubscribers();
}

// A move in progress takes precedence over a picked container. The terminal is not passed on in
// that case, since Picked offers move buttons only at the slot's own terminal.
void AppointmentsPage::Request(const std::string& terminalId, base::TimeOnly window) {
  if (!CanAct()) return;
  if (movingRef_) {
    Working.Invoke(MoveAsync(*movingRef_, window, shown_->Date));
    return;
  }
  const auto pick = Pick();
  if (!pick || !pick->Container) return;
  Working.Invoke(RequestAsync(base::wire::TextOf(pick->Container->Num), terminalId, shown_->Date, window));
}

void AppointmentsPage::Confirm(const std::string& ref) {
  if (CanAct()) Working.Invoke(ConfirmAsync(ref, shown_->Date));
}

void AppointmentsPage::Cancel(const std::string& ref) {
  if (!CanAct()) return;
  Working.Invoke(
      ActAsync(commands_->CancelAsync(ref), ref + " is cancelled; the window is open again.", shown_->Date));
}

void AppointmentsPage::Report(bool refused, std::string message) {
  info_->SetSeverity(refused ? tirsane::InfoBarSeverity::Error : tirsane::InfoBarSeverity::Success);
  info_->SetMessage(std::move(message));
  info_->SetIsOpen(true);
  // Once an action has reported, the row keeps its room even after the bar is closed.
  root_->Rows()[1] = Px(52);
}

// Ends move mode before anything is awaited, so the next draw offers requests again, even when the
// move is refused. The reference is a by-value parameter and survives the reset of the member it
// was copied from.
base::Task<> AppointmentsPage::MoveAsync(std::string ref, base::TimeOnly window, base::DateOnly date) {
  movingRef_.reset();
  auto acting = ActAsync(
      AppointmentMoveRefusal(commands_, ref, window),
      ref + " moves to " + Appointments::WindowLabel(window) + "; the pull trip's window follows.", date);
  co_await std::move(acting);
}

// The shared course of Cancel and Move: await the command's refusal, read the board of the same
// day back, then report and redraw. An exception from the call or from a read leaves before
// Report, so the bar and the board stay as they were.
base::Task<> AppointmentsPage::ActAsync(base::Task<base::wire::NullableText> call, std::string done,
                                        base::DateOnly date) {
  const base::wire::NullableText refusal = co_await std::move(call);
  // Numbered after the command has answered, so the read that follows starts after the change. If
  // this read takes 5 and another starts as 6 before it finishes, this one still reports its
  // outcome but leaves the drawing to 6.
  const std::uint64_t ticket = ++latestRead_;
  auto boardRead = reading_->BoardAsync(date);
  std::optional<AppointmentBoard> board = co_await std::move(boardRead);
  auto statusRead = BoardParts::ReadStatusAsync(statusLine_);
  const std::string status = co_await std::move(statusRead);
  // Everything below touches widgets, and Show checks for the draw thread, so the switch has to
  // come first.
  co_await tirsane::FrameSwitchAwaitable(ui_);
  Report(refusal.has_value(), refusal ? *refusal : done);
  if (ticket != latestRead_) co_return;
  status_->SetText(status);
  Show(std::move(board));
}

// Follows the same course as ActAsync but keeps the whole answer, because the message also names
// the container's new status and the trip.
base::Task<> AppointmentsPage::ConfirmAsync(std::string ref, base::DateOnly date) {
  auto confirming = commands_->ConfirmAsync(ref);
  const std::optional<AppointmentConfirmed> answer = co_await std::move(confirming);
  const std::uint64_t ticket = ++latestRead_;
  auto boardRead = reading_->BoardAsync(date);
  std::optional<AppointmentBoard> board = co_await std::move(boardRead);
  auto statusRead = BoardParts::ReadStatusAsync(statusLine_);
  const std::string status = co_await std::move(statusRead);
  co_await tirsane::FrameSwitchAwaitable(ui_);
  const AppointmentConfirmed confirmed = answer.value_or(AppointmentConfirmed{});
  std::string message;
  if (confirmed.Refusal) {
    message = *confirmed.Refusal;
  } else {
    // An answer without its container still reports the confirmation, then the trip part.
    message = ref + (confirmed.Container ? " is confirmed; " + base::wire::TextOf(confirmed.Container->Num) +
                                               " is " + Order::Label(confirmed.Container->Status)
                                         : std::string(" is confirmed"));
    // With a trip the sentence continues, as in "..., and T-7 is set to" plus the window's label,
    // or a dash when the trip has no start. Without one it closes and says that no trip carries
    // the container.
    if (confirmed.Trip)
      message += ", and " + base::wire::TextOf(confirmed.Trip->Ref) + " is set to " +
                 (confirmed.Trip->Start ? Appointments::WindowLabel(*confirmed.Trip->Start)
                                        : std::string("\u2014")) +
                 ".";
    else
      message += ". No open order's pull trip carries it.";
  }
  Report(confirmed.Refusal.has_value(), std::move(message));
  if (ticket != latestRead_) co_return;
  status_->SetText(status);
  Show(std::move(board));
}

base::Task<> AppointmentsPage::RequestAsync(std::string container, std::string terminalId,
                                            base::DateOnly date, base::TimeOnly window) {
  auto requesting = commands_->RequestAsync(container, terminalId, date, window);
  const std::optional<AppointmentRequested> answer = co_await std::move(requesting);
  const std::uint64_t ticket = ++latestRead_;
  auto boardRead = reading_->BoardAsync(date);
  std::optional<AppointmentBoard> board = co_await std::move(boardRead);
  auto statusRead = BoardParts::ReadStatusAsync(statusLine_);
  const std::string status = co_await std::move(statusRead);
  co_await tirsane::FrameSwitchAwaitable(ui_);
  const AppointmentRequested requested = answer.value_or(AppointmentRequested{});
  std::string message;
  if (requested.Appointment) {
    const Appointment& a = *requested.Appointment;
    // The answer carries only the terminal's id. Its name is looked up in the board just read, and
    // the id is shown when that board is absent or does not list the terminal. This has to happen
    // before the board is moved into Show.
    std::string terminal = base::wire::TextOf(a.TerminalId);
    if (board && board->Terminals)
      for (const auto& t : *board->Terminals)
        if (t && t->Id == a.TerminalId) {
          terminal = base::wire::TextOf(t->Name);
          break;
        }
    message = base::wire::TextOf(a.ContainerNum) + " requested at " + terminal + ", " +
              Appointments::WindowLabel(a.Window) + " (" + base::wire::TextOf(a.Ref) +
              "). The terminal confirms it.";
  } else {
    message = base::wire::TextOf(requested.Refusal);
  }
  Report(requested.Refusal.has_value(), std::move(message));
  if (ticket != latestRead_) co_return;
  status_->SetText(status);
  // A refused container stays picked so that another window can be tried. After a success an empty
  // string is passed on purpose: no value at all would make Show fall back to the focus container
  // or the current pick.
  Show(std::move(board), requested.Refusal ? container : std::string());
}

// Reads today's date, then that day's board, and shows it. Here the number is taken before the
// first read, so a later requery or action supersedes this one at any point. The token reaches the
// date and board reads but not the status read.
base::Task<> AppointmentsPage::RequeryAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  if (!board_) co_return;
  const std::uint64_t ticket = ++latestRead_;
  std::optional<std::string> fault;
  std::optional<AppointmentBoard> board;
  std::string status;
  try {
    auto todayRead = reading_->TodayAsync(cancellation);
    const base::DateOnly date = co_await std::move(todayRead);
    auto boardRead = reading_->BoardAsync(date, cancellation);
    board = co_await std::move(boardRead);
    auto statusRead = BoardParts::ReadStatusAsync(statusLine_);
    status = co_await std::move(statusRead);
  } catch (const application::RelayUnreachableException& e) {
    // The sentence is only stored here, because co_await is not allowed inside a catch block and
    // the switch to the draw thread must come before it is shown. Other exceptions pass on to the
    // awaiting caller.
    fault = e.Fault().Message;
  }
  co_await tirsane::FrameSwitchAwaitable(ui_);
  // Checked before the fault, so an outdated read that failed cannot overwrite the status of a
  // newer one. A current fault changes the status text alone and leaves the board on screen.
  if (ticket != latestRead_) co_return;
  if (fault) {
    status_->SetText(*fault);
    co_return;
  }
  status_->SetText(status);
  Show(std::move(board));
}

// Lays out the page, then scrolls once to the focused terminal. The first pass is needed because
// the scroll uses the label's bounds. While the label is missing or has no height, the request is
// kept for a later layout.
void AppointmentsPage::Layout() {
  const auto& root = frame_->Root();
  Place(*root, AlignInSlot(*root, Bounds()));
  UiElement::Layout();
  if (!focusTerminal_) return;
  const auto label = labels_.find(*focusTerminal_);
  if (label == labels_.end() || !(label->second->Bounds().Height() > 0)) return;
  scroll_->ScrollIntoView(label->second->Bounds());
  // Cleared so that later layouts do not pull the view back after the user scrolls; the second
  // pass then places the children at the new scroll position.
  focusTerminal_.reset();
  UiElement::Layout();
}

}  // namespace modules::haulvane
