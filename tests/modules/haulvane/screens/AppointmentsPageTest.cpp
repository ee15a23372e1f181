/*
 * Drives the appointments page through its public controls, with fakes in place of the board and
 * the commands. A test shows or requeries a board, clicks the buttons in the matrix cells, runs
 * the task the page raises through Working, and then checks the info bar, the cells and the
 * recorded calls. The fixture ties page, fakes and dispatcher together. Show fills the page
 * directly, while RequeryAsync goes through the fake board and its task has to be run before the
 * result is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/appointments/AppointmentSlots.h"
#include "modules/haulvane/screens/BoardFakes.h"
#include "modules/haulvane/screens/boards/AppointmentsPage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/ListView.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/theme/Theme.h"

namespace haulvane_screens_test {
namespace {

using hv::AppointmentsPage;

base::TimeOnly At(int hour) {
  return base::TimeOnly(hour, 0);
}

// The date is the one Day() gives its board, so slots and board agree. The status defaults to
// Requested, the state in which a cell offers Confirm and Cancel.
hv::Appointment Slot(const std::string& ref, const std::string& terminal, int hour,
                     const std::string& container,
                     hv::AppointmentStatus status = hv::AppointmentStatus::Requested) {
  return hv::Appointment{.Ref = ref,
                         .TerminalId = terminal,
                         .Date = base::DateOnly(2025, 3, 14),
                         .Window = At(hour),
                         .ContainerNum = container,
                         .Status = status};
}

hv::NeedsRow Need(const std::string& number, const std::string& terminal, bool due = false) {
  return hv::NeedsRow{.Container = hv::Container{.Num = number,
                                                 .Size = std::string("40HC"),
                                                 .LastFreeDay = base::DateOnly(2025, 3, 17)},
                      .Terminal = terminal,
                      .Line = std::string("Elbe Container Lines"),
                      .LastFreeDayDue = due};
}

// Four terminals; CTB keeps its own three windows, the rest the five default ones.
hv::AppointmentBoard Day(std::vector<hv::Appointment> slots, std::vector<hv::NeedsRow> needs) {
  hv::AppointmentBoard board;
  board.Date = base::DateOnly(2025, 3, 14);
  board.Terminals = ListOf(std::vector<hv::Terminal>{{.Id = "CTA", .Name = "CTA Altenwerder"},
                                                     {.Id = "CTB", .Name = "CTB Burchardkai"},
                                                     {.Id = "EGH", .Name = "Eurogate Hamburg"},
                                                     {.Id = "CTT", .Name = "CTT Tollerort"}});
  std::vector<hv::AppointmentSlots::Entry> entries;
  // The key is taken from the slot's own terminal and window, so an entry cannot be filed under a
  // cell other than its own.
  for (auto& slot : slots) entries.push_back({hv::SlotKey{slot.TerminalId, slot.Window}, slot});
  board.Slots = hv::AppointmentSlots::Make(std::move(entries));
  board.Needs = ListOf(std::move(needs));
  // Every board marks AP-3 as missed, even one without slots, where the reference matches nothing.
  board.Missed = base::wire::MakeList(std::vector<base::wire::NullableText>{std::string("AP-3")});
  // Terminals without an entry here fall back to the default windows.
  board.TerminalWindows = base::wire::Map<base::wire::List<base::TimeOnly>>(
      std::make_shared<const std::vector<std::pair<std::string, base::wire::List<base::TimeOnly>>>>(
          std::vector<std::pair<std::string, base::wire::List<base::TimeOnly>>>{
              {"CTB", base::wire::MakeList(std::vector<base::TimeOnly>{At(6), At(10), At(16)})}}));
  return board;
}

// The order of the needs matters, because tests pick them by index: 0 is MAEU7700123 and 1 is
// OOLU1188230. Their terminals are given as a full name, as nothing and as an id.
hv::AppointmentBoard Busy() {
  return Day(
      {Slot("AP-1", "CTA", 6, "MSKU4410271"),
       Slot("AP-2", "CTA", 10, "HLXU2093318", hv::AppointmentStatus::Confirmed),
       Slot("AP-3", "EGH", 8, "TGHU8830147", hv::AppointmentStatus::Confirmed),
       Slot("AP-4", "CTB", 6, "CMAU5512093", hv::AppointmentStatus::Confirmed)},
      {Need("MAEU7700123", "CTA Altenwerder", true), Need("OOLU1188230", ""), Need("MSCU9921007", "CTT")});
}

// Declaration order counts here. The page is built from the two fakes declared above it, and the
// subscription comes last so that it is destroyed first, before the `work` vector its callback
// writes to and the page it listens to.
struct AppointmentsFixture {
  std::shared_ptr<FakeAppointmentBoard> board = std::make_shared<FakeAppointmentBoard>();
  std::shared_ptr<FakeAppointmentCommands> commands = std::make_shared<FakeAppointmentCommands>();
  std::shared_ptr<tirsane::FrameDispatcher> ui = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<AppointmentsPage> page = std::make_shared<AppointmentsPage>(board, commands);
  std::vector<base::Task<>> work;
  // Tasks raised by the page are kept rather than run, so a test decides when a command finishes;
  // the newest is at the back.
  base::EventSubscription working =
      page->Working.SubscribeScoped([this](base::Task<> task) { work.push_back(task); });

  // The page gets the same dispatcher that the tests later hand to RunOn.
  AppointmentsFixture() { page->SetDispatcher(ui); }
  const hv::AppointmentCell& Cell(const std::string& terminal, int hour) const {
    // A missing cell throws from `at`, which fails the test instead of returning an empty cell.
    return page->Cells().at({terminal, At(hour)});
  }
  std::vector<std::string> Header() const {
    std::vector<std::string> labels;
    // Only text blocks in row 0 count as window labels, in child order; other children of that row
    // are passed over.
    for (const auto& child : page->Matrix()->Children())
      if (child->GridRow() == 0)
        if (auto* text = dynamic_cast<tirsane::TextBlock*>(child.get())) labels.push_back(text->Text());
    return labels;
  }
};

TEST(AppointmentsPageTest, WithoutABoardTheHeaderListsTheDefaultWindowsAndNoTerminal) {
  AppointmentsFixture f;
  EXPECT_EQ(f.Header(), (std::vector<std::string>{"06:00\u201308:00", "08:00\u201310:00", "10:00\u201312:00",
                                                  "12:00\u201314:00", "14:00\u201316:00"}));
  // Just the header row. A board adds one row per terminal, so Busy() gives 5.
  EXPECT_EQ(f.page->Matrix()->Rows().size(), 1u);
  EXPECT_TRUE(f.page->Cells().empty());
  EXPECT_EQ(
      f.page->IntroText()->Text(),
      "Appointments needs appointments, containers and terminals stored; this host composes none of them.");
  EXPECT_EQ(f.page->NeedsEmpty()->Text(), "");
}

TEST(AppointmentsPageTest, CellsFollowEachTerminalsWindowsAndTheirSlots) {
  AppointmentsFixture f;
  f.page->Show(Busy());
  EXPECT_EQ(f.page->IntroText()->Text(), AppointmentsPage::Intro(base::DateOnly(2025, 3, 14)));
  EXPECT_TRUE(f.page->IntroText()->Text().starts_with("Terminal windows for Fri 14 Mar. A slot holds one"));
  EXPECT_EQ(f.Header().size(), 6u);  // 06 … 14 and CTB's own 16:00
  EXPECT_EQ(f.page->Matrix()->Rows().size(), 5u);
  EXPECT_FALSE(f.page->Cells().contains({"CTB", At(8)}));  // a window only the others have
  EXPECT_FALSE(f.page->Cells().contains({"CTA", At(16)}));
  EXPECT_TRUE(f.page->Cells().contains({"CTB", At(16)}));

  const auto& requested = f.Cell("CTA", 6);
  ASSERT_TRUE(requested.Filled);
  // A requested slot can be confirmed or cancelled but not moved; the confirmed one below offers
  // only Move.
  EXPECT_TRUE(requested.Confirm && requested.Cancel);
  EXPECT_FALSE(requested.Move);
  EXPECT_EQ(requested.Reference->Text(), "AP-1");
  EXPECT_EQ(requested.Note->Text(), "Import pickup");
  const auto& confirmed = f.Cell("CTA", 10);
  EXPECT_TRUE(confirmed.Move && !confirmed.Confirm && !confirmed.Cancel);
  EXPECT_EQ(confirmed.Reference->Text(), "AP-2 \u00b7 confirmed");
  EXPECT_EQ(confirmed.Move->Text(), "Move");
  const auto& missed = f.Cell("EGH", 8);
  ASSERT_TRUE(missed.Missed);
  EXPECT_EQ(missed.Note->Text(), *missed.Missed);
  // The missed slot's window is 08:00 to 10:00, and its note has to mention 10:00.
  EXPECT_NE(missed.Missed->find("10:00"), std::string::npos) << *missed.Missed;
  EXPECT_EQ(missed.Note->Color(), tirsane::Theme::Current()->Colors.StatusWarnText);
  EXPECT_EQ(f.page->NeedsEmpty()->Text(), "");

  // The "every container" text needs a shown board with no needs. Without a board, or with needs
  // left, it stays empty.
  f.page->Show(Day({}, {}));
  EXPECT_EQ(f.page->NeedsEmpty()->Text(), "Every available container has a window requested.");
}

TEST(AppointmentsPageTest, OpenWindowsShowOnceAContainerIsPickedAndMoveModeNarrowsThem) {
  AppointmentsFixture f;
  f.page->Show(Busy());
  // Gives one terminal id per matching cell, so a terminal appears as often as it has such cells.
  // Filled cells may have no Request button, hence the null check.
  auto visibleRequests = [&](const char* text) {
    std::vector<std::string> shown;
    for (const auto& [key, cell] : f.page->Cells())
      if (cell.Request && cell.Request->IsVisible() && cell.Request->Text() == text)
        shown.push_back(key.first);
    return shown;
  };
  EXPECT_TRUE(visibleRequests("Request here").empty());
  f.page->Needs()->SetSelectedIndex(0);
  const auto all = visibleRequests("Request here");
  // CTA 3 open of its 5, CTB 2 of its own 3, EGH 4 of 5, CTT all 5.
  EXPECT_EQ(all.size(), 14u);
  // Moving AP-2 limits the targets to its own terminal. CTA has five windows with 06:00 and 10:00
  // taken, which leaves three, and their buttons change from "Request here" to "Move here".
  f.Cell("CTA", 10).Move->Clicked.Invoke();
  EXPECT_EQ(f.page->MovingRef(), "AP-2");
  const auto moves = visibleRequests("Move here");
  EXPECT_EQ(moves, (std::vector<std::string>(3, "CTA")));
  EXPECT_TRUE(visibleRequests("Request here").empty());
  // A second click leaves move mode. The container picked earlier is still picked, so the 14
  // request buttons return without a new selection.
  f.Cell("CTA", 10).Move->Clicked.Invoke();
  EXPECT_FALSE(f.page->MovingRef());
  EXPECT_EQ(visibleRequests("Request here").size(), 14u);
}

TEST(AppointmentsPageTest, ConfirmationsRequestsAndTheInfoRow) {
  AppointmentsFixture f;
  f.board->board = Busy();
  ASSERT_EQ(RunOn(*f.ui, f.page->RequeryAsync()), nullptr);
  // Row 1 is 12 high before any message has been shown and 52 once there is one. It keeps the 52
  // after the bar is closed and the board read again, as checked further down.
  EXPECT_EQ(f.page->Root()->Rows()[1].Value, 12);

  // The four answers cover a container without a trip, a container with a trip, a trip alone and a
  // refusal. A trip starting at 06:00 reads 06:00 to 08:00 although no end is set, and one without
  // a start reads as an em dash. A refusal's text is shown unchanged and turns the bar's severity
  // to Error.
  const struct {
    hv::AppointmentConfirmed answer;
    std::string message;
  } confirmations[] = {
      {{.Container = hv::Container{.Num = "MSKU4410271", .Status = hv::ContainerStatus::ApptSet}},
       "AP-1 is confirmed; MSKU4410271 is " + hv::Order::Label(hv::ContainerStatus::ApptSet) +
           ". No open order's pull trip carries it."},
      {{.Container = hv::Container{.Num = "MSKU4410271", .Status = hv::ContainerStatus::ApptSet},
        .Trip = hv::Trip{.Ref = "T-7", .Start = At(6)}},
       "AP-1 is confirmed; MSKU4410271 is " + hv::Order::Label(hv::ContainerStatus::ApptSet) +
           ", and T-7 is set to 06:00\u201308:00."},
      {{.Trip = hv::Trip{.Ref = "T-7"}}, "AP-1 is confirmed, and T-7 is set to \u2014."},
      {{.Refusal = std::string("The terminal has closed the window.")},
       "The terminal has closed the window."},
  };
  for (const auto& c : confirmations) {
    f.commands->confirmed = c.answer;
    // The fake board keeps answering Busy(), so AP-1 stays requested and its Confirm button is
    // there for each turn of the loop.
    f.Cell("CTA", 6).Confirm->Clicked.Invoke();
    ASSERT_EQ(RunOn(*f.ui, f.work.back()), nullptr);
    EXPECT_EQ(f.page->Info()->Message(), c.message);
    EXPECT_EQ(f.page->Info()->Severity(),
              c.answer.Refusal ? tirsane::InfoBarSeverity::Error : tirsane::InfoBarSeverity::Success);
  }
  EXPECT_EQ(f.page->Root()->Rows()[1].Value, 52);
  f.page->Info()->SetIsOpen(false);
  ASSERT_EQ(RunOn(*f.ui, f.page->RequeryAsync()), nullptr);
  EXPECT_EQ(f.page->Root()->Rows()[1].Value, 52);

  f.page->Needs()->SetSelectedIndex(1);
  // The answer deliberately names another terminal than the one clicked. The command must get CTT
  // from the click, while the message must use the answer's XYZ, which is shown as it stands
  // because the board has no terminal with that id.
  f.commands->requested = hv::AppointmentRequested{.Appointment = Slot("AP-9", "XYZ", 12, "OOLU1188230")};
  f.Cell("CTT", 12).Request->Clicked.Invoke();
  ASSERT_EQ(RunOn(*f.ui, f.work.back()), nullptr);
  EXPECT_EQ(f.commands->calls.back(), "request OOLU1188230 CTT 12:00");
  EXPECT_EQ(f.page->Info()->Message(),
            "OOLU1188230 requested at XYZ, 12:00\u201314:00 (AP-9). The terminal confirms it.");
  // A successful request drops the picked container, so it has to be selected again below. A
  // refused one keeps it, and the user can try another window.
  EXPECT_FALSE(f.page->Pick());

  f.page->Needs()->SetSelectedIndex(1);
  f.commands->requested = hv::AppointmentRequested{.Refusal = std::string("The window is full.")};
  f.Cell("CTT", 12).Request->Clicked.Invoke();
  ASSERT_EQ(RunOn(*f.ui, f.work.back()), nullptr);
  ASSERT_TRUE(f.page->Pick());
  EXPECT_EQ(f.page->Pick()->Container->Num, "OOLU1188230");

  // In move mode the Request button of an open cell sends a move instead of a request, and a
  // successful move ends the mode.
  f.Cell("CTA", 10).Move->Clicked.Invoke();
  f.Cell("CTA", 12).Request->Clicked.Invoke();
  ASSERT_EQ(RunOn(*f.ui, f.work.back()), nullptr);
  EXPECT_EQ(f.commands->calls.back(), "move AP-2 12:00");
  EXPECT_EQ(f.page->Info()->Message(), "AP-2 moves to 12:00\u201314:00; the pull trip's window follows.");
  EXPECT_FALSE(f.page->MovingRef());

  // The fake's cancelRefusal is unset, which the page takes as a successful cancel.
  f.Cell("CTA", 6).Cancel->Clicked.Invoke();
  ASSERT_EQ(RunOn(*f.ui, f.work.back()), nullptr);
  EXPECT_EQ(f.page->Info()->Message(), "AP-1 is cancelled; the window is open again.");
}

TEST(AppointmentsPageTest, AFocusContainerIsPickedByTheNextShow) {
  AppointmentsFixture f;
  // The focus is set before there is a matching row. The next Show turns it into a pick and clears
  // it, so it works only once.
  f.page->SetFocusContainer(std::string("MSCU9921007"));
  f.page->Show(Busy());
  ASSERT_TRUE(f.page->Pick());
  EXPECT_EQ(f.page->Pick()->Container->Num, "MSCU9921007");
  EXPECT_FALSE(f.page->FocusContainer());
  // A number that no row has leaves nothing picked; the pick from the earlier Show does not
  // survive either.
  f.page->SetFocusContainer(std::string("NOPE0000000"));
  f.page->Show(Busy());
  EXPECT_FALSE(f.page->Pick());
}

TEST(AppointmentsPageTest, WithoutAListenerOrCommandsNothingIsAsked) {
  auto board = std::make_shared<FakeAppointmentBoard>();
  // Passing null for the commands still gives cells with buttons, but clicking them raises no
  // task, even with a listener attached and a container picked.
  AppointmentsPage page(board, nullptr);
  std::vector<base::Task<>> work;
  auto working = page.Working.SubscribeScoped([&](base::Task<> task) { work.push_back(task); });
  page.Show(Busy());
  page.Needs()->SetSelectedIndex(0);
  page.Cells().at({"CTA", At(6)}).Confirm->Clicked.Invoke();
  page.Cells().at({"CTA", At(8)}).Request->Clicked.Invoke();
  EXPECT_TRUE(work.empty());
}

TEST(AppointmentsPageTest, TheLaterStartedReadWinsWhenReadsFinishOutOfOrder) {
  AppointmentsFixture f;
  f.board->holdBoards = true;
  auto first = f.page->RequeryAsync();
  auto second = f.page->RequeryAsync();
  ASSERT_EQ(f.board->held.size(), 2u);
  // The second read finishes first and brings three needs. The first read then finishes with an
  // empty board, which must be ignored because a later read has already been shown.
  f.board->held[1].SetResult(std::optional(Busy()));
  ASSERT_EQ(RunOn(*f.ui, second), nullptr);
  f.board->held[0].SetResult(std::optional(Day({}, {})));
  ASSERT_EQ(RunOn(*f.ui, first), nullptr);
  EXPECT_EQ(f.page->Needs()->Items().size(), 3u);
}

TEST(AppointmentsPageTest, DrawsFourTerminalsInMoveMode) {
  AppointmentsFixture f;
  f.page->Show(Busy());
  f.page->Needs()->SetSelectedIndex(0);
  f.Cell("CTA", 10).Move->Clicked.Invoke();
  // Showing the board again must not end move mode: the button still reads "Moving…" afterwards.
  f.page->Show(Busy());
  tirsane::UiScene scene;
  RenderOn(scene, f.page, 1400, 820, "haulvane-appointments.png");
  EXPECT_EQ(f.Cell("CTA", 10).Move->Text(), "Moving\u2026");
}

}  // namespace
}  // namespace haulvane_screens_test
