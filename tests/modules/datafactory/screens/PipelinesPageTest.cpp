/*
 * Drives the pipelines page and its delete and create dialogs against scripted data, checking
 * texts, events and selection. Most page tests take a page from the fixture, refresh it and then
 * select a row, because selection works on the rows last listed; the facts in the blade need a
 * further detail read. Where timing matters, fakes hold each answer back until the test releases
 * it, so late replies and repeated presses happen in a fixed order. Dialogs report their
 * background work to a PendingWork, which the tests wait on before they look at the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "application/PendingWork.h"
#include "application/relay/RelayException.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/datafactory/DataFactoryFakes.h"
#include "modules/datafactory/screens/DeletePipelineDialog.h"
#include "modules/datafactory/screens/NewPipelineDialog.h"
#include "modules/datafactory/screens/PipelinesPage.h"
#include "modules/datafactory/screens/ScreensFixture.h"
#include "modules/datafactory/services/PipelineService.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/IDialogContent.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"

namespace datafactory_screens_test {
namespace {

using namespace modules::datafactory;
namespace fakes = modules::datafactory::testing;
using tirsane::gfx::Rect;

// ScreensFixture supplies the scripted install, the service provider and the waiting helpers; the
// page gets the real PipelineService from that provider.
class PipelinesPageTest : public ::testing::Test, protected ScreensFixture {
 protected:
  std::shared_ptr<PipelinesPage> Page() {
    auto page = std::make_shared<PipelinesPage>(Provider()->GetRequiredService<PipelineService>());
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1200, 760));
    return page;
  }
  // Hands back the fault of the refresh, or null when it succeeded, so callers compare with
  // nullptr.
  std::exception_ptr Refresh(PipelinesPage& page) { return WaitFor(page.RefreshAsync()); }
  // An unknown key also gives false, so a false result proves something only if the same key gives
  // true at another width.
  bool Visible(const PipelinesPage& page, const std::string& key) {
    for (const auto& column : page.List()->Columns())
      if (column->Id == key) return column->Visible;
    return false;
  }
};

// Detail reads the test answers one by one, in the order it chooses.
struct GatedDetails : fakes::FakePipelineStore {
  using FakePipelineStore::FakePipelineStore;
  // In call order, each with the id that was asked for: entry 0 belongs to the first read,
  // whichever is answered first.
  std::vector<std::pair<std::string, base::TaskCompletionSource<std::optional<PipelineDetail>>>> details;
  base::Task<std::optional<PipelineDetail>> DetailAsync(std::optional<std::string> id,
                                                        base::CancellationToken) override {
    // The source is stored before its task is returned, so the read stays pending until the test
    // sets a result on that entry.
    details.emplace_back(id.value_or(""), base::TaskCompletionSource<std::optional<PipelineDetail>>());
    return details.back().second.GetTask();
  }
};

// Creates the test finishes by hand.
struct GatedCreates : fakes::FakePipelineCommands {
  using FakePipelineCommands::FakePipelineCommands;
  // One entry per create that reached the commands, so the size also counts how many were sent.
  std::vector<base::TaskCompletionSource<std::optional<PipelineCreateResult>>> creates;
  base::Task<std::optional<PipelineCreateResult>> CreateAsync(std::optional<std::string>,
                                                              std::optional<std::string>,
                                                              base::CancellationToken) override {
    creates.emplace_back();
    return creates.back().GetTask();
  }
};

TEST_F(PipelinesPageTest, ListsThePipelinesAndSaysWhyAListIsEmpty) {
  auto page = Page();
  ASSERT_EQ(Refresh(*page), nullptr);
  EXPECT_EQ(page->List()->Items().size(), 12u);
  EXPECT_EQ(page->Counts(), "12 pipelines");
  EXPECT_EQ(page->Blade().Title, "Nothing selected");
  EXPECT_EQ(EmptyTitle(*page->Frame()), "Nothing selected");
  EXPECT_EQ(page->Blade().Meta, "Select a pipeline to see its facts.");

  // Setting the text does not replace the rows by itself here; the refresh that follows reads the
  // list with the new search.
  page->Filters()->Search()->SetText("no-such-pipeline");
  ASSERT_EQ(Refresh(*page), nullptr);
  EXPECT_EQ(page->List()->EmptyMessage(), "No pipeline matches this filter and search.");
  EXPECT_EQ(page->Counts(), "0 pipelines");

  // The install is scripted again with no pipelines at all. The search has to be emptied as well,
  // or the list would be empty under a search and the other message would apply.
  auto none = datafactory_test::DataFactoryData::Sample();
  none.Pipelines.clear();
  datafactory_test::ScriptDataFactory(install, none);
  page->Filters()->Search()->SetText("");
  ASSERT_EQ(Refresh(*page), nullptr);
  EXPECT_EQ(page->List()->EmptyMessage(), "No pipelines yet");
  EXPECT_EQ(page->Counts(), "0 pipelines");
}

TEST_F(PipelinesPageTest, TheFilterStripMakesTheFilter) {
  auto page = Page();
  int changes = 0;
  auto changed = page->FilterChanged().SubscribeScoped([&] { ++changes; });
  auto& strip = *page->Filters();
  // The starting filter has no trigger, the state All and an empty search.
  EXPECT_EQ(page->CurrentFilter(), (PipelineFilter{.State = PipelineStateFilter::All, .Search = ""}));
  // Entry 1 of the list is the trigger "Daily" and segment 2 the state Failing; the two are set
  // independently and both stay in the filter.
  strip.List()->SetSelectedIndex(1);
  strip.Segments()->SetSelectedIndex(2);
  EXPECT_EQ(page->CurrentFilter().Trigger, "Daily");
  EXPECT_EQ(page->CurrentFilter().State, PipelineStateFilter::Failing);
  // Entry 0 stands for no trigger filter, so the value becomes empty rather than the entry's text.
  strip.List()->SetSelectedIndex(0);
  EXPECT_EQ(page->CurrentFilter().Trigger, std::nullopt);
  strip.Search()->SearchRequested.Invoke("ledger");
  // One change for each of the three index changes and one for the search request.
  EXPECT_EQ(changes, 4);
}

TEST_F(PipelinesPageTest, ARefreshKeepsTheSelectedPipelineWhileItIsListed) {
  auto page = Page();
  ASSERT_EQ(Refresh(*page), nullptr);
  ASSERT_TRUE(page->SelectById("orders-sync"));
  // Selecting the row does not wait for its detail, so the read is awaited before the facts are
  // compared.
  ASSERT_EQ(WaitFor(page->BindDetailAsync()), nullptr);
  EXPECT_EQ(page->Blade().Title, "orders-sync");
  EXPECT_EQ(page->Blade().Meta, "sales \u00B7 orders-feed");
  EXPECT_EQ(page->Blade().Facts.front(), (std::pair<std::string, std::string>{"Folder", "sales"}));
  EXPECT_EQ(page->Blade().Facts.back(), (std::pair<std::string, std::string>{"Median", "48s"}));

  // The same row is listed again, so the selection and the blade's title survive without a new
  // SelectById.
  ASSERT_EQ(Refresh(*page), nullptr);
  EXPECT_EQ(page->Selected()->Id, "orders-sync");
  EXPECT_EQ(page->Blade().Title, "orders-sync");

  page->Filters()->Segments()->SetSelectedIndex(3);  // Paused
  ASSERT_EQ(Refresh(*page), nullptr);
  // orders-sync is not paused, so the filter drops it from the list. The selection has to go with
  // it, or the blade would describe a row that is no longer there.
  EXPECT_FALSE(page->Selected());
  EXPECT_EQ(page->Blade().Title, "Nothing selected");
  EXPECT_EQ(EmptyTitle(*page->Frame()), "Nothing selected");
  // SelectById searches the listed rows, so a pipeline that the filter hides cannot be selected by
  // its id either.
  EXPECT_FALSE(page->SelectById("orders-sync"));
}

TEST_F(PipelinesPageTest, APausedPipelineCannotBeTriggeredFromThePage) {
  auto page = Page();
  ASSERT_EQ(Refresh(*page), nullptr);
  std::vector<std::string> triggered;
  auto trigger = page->TriggerNowRequested().SubscribeScoped(
      [&](const PipelineSummary& row) { triggered.push_back(row.Id); });
  ASSERT_TRUE(page->SelectById("customer-master"));
  ASSERT_EQ(WaitFor(page->BindDetailAsync()), nullptr);
  const auto& blade = page->Blade();
  EXPECT_EQ(blade.NoticeTitle, "Paused");
  ASSERT_EQ(blade.Actions.size(), 3u);
  EXPECT_EQ(blade.Actions[0].Name, "triggerNow");
  EXPECT_FALSE(blade.Actions[0].Enabled);
  EXPECT_EQ(blade.Actions[0].Rule, "Paused \u2014 start its trigger to run it.");
  EXPECT_EQ(blade.Overflow.at(0).Label, "Delete\u2026");
  // Both events are raised directly, past the disabled button, so this checks that the page itself
  // holds back a paused pipeline and does not rely on the control being disabled.
  page->Frame()->ActionInvoked.Invoke("triggerNow");
  page->List()->ContextMenu()[1]->Clicked.Invoke();
  EXPECT_TRUE(triggered.empty());
  tirsane::UiScene scene;
  scene.SetRoot(page);
  auto surface = tirsane::gfx::Surface::Create(1200, 760);
  // Three frames, the last with no time passing, are drawn before the picture is saved; nothing is
  // asserted on the picture.
  for (float elapsed : {0.5f, 0.5f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/datafactory-pipelines-paused.png");

  ASSERT_TRUE(page->SelectById("sales-ledger-daily"));
  // The same two routes with a pipeline that is not paused. Each raises the request once, which
  // shows that the silence above came from the pause and not from a missing handler.
  page->List()->ContextMenu()[1]->Clicked.Invoke();
  page->Frame()->ActionInvoked.Invoke("triggerNow");
  EXPECT_EQ(triggered, (std::vector<std::string>{"sales-ledger-daily", "sales-ledger-daily"}));
}

TEST_F(PipelinesPageTest, NarrowPagesDropTheLesserColumns) {
  auto page = Page();
  struct Case {
    float width;
    bool trigger, sink;
  };
  // The widths lie on both sides of each limit: trigger and median go somewhere between 1500 and
  // 1300, sink between 1300 and 1100, and state stays at all three.
  for (const Case& c : {Case{1500, true, true}, Case{1300, false, true}, Case{1100, false, false}}) {
    page->SetCollapseWidth(c.width);
    // The page is laid out again after each width, before the columns are read.
    page->Layout();
    EXPECT_EQ(Visible(*page, "trigger"), c.trigger) << c.width;
    EXPECT_EQ(Visible(*page, "median"), c.trigger) << c.width;
    EXPECT_EQ(Visible(*page, "sink"), c.sink) << c.width;
    EXPECT_TRUE(Visible(*page, "state")) << c.width;
  }
}

TEST_F(PipelinesPageTest, DurationsAndDatesSortByValue) {
  // Under a minute there are seconds alone; from 60 seconds on, minutes with two-digit seconds.
  // Hours are folded into minutes, so 1 h 2 min 5 s reads 62m 05s, and a missing duration is a
  // dash.
  EXPECT_EQ(PipelinesPage::DurationText(base::TimeSpan(0, 0, 59)), "59s");
  EXPECT_EQ(PipelinesPage::DurationText(base::TimeSpan(0, 1, 0)), "1m 00s");
  EXPECT_EQ(PipelinesPage::DurationText(base::TimeSpan(1, 2, 5)), "62m 05s");
  EXPECT_EQ(PipelinesPage::DurationText(std::nullopt), "\u2014");

  auto page = Page();
  ASSERT_EQ(Refresh(*page), nullptr);
  // Clicks the column's header and returns the ids in the order now shown. Each column is clicked
  // once in this test, so the order checked is the one a first click gives: smallest value first,
  // with missing values ahead of them.
  const auto order = [&](const char* key) {
    for (const auto& column : page->List()->Columns())
      if (column->Id == key) page->List()->HeaderSortClick(*column);
    std::vector<std::string> ids;
    for (const auto& item : page->List()->VisibleItems()) ids.push_back(item.As<PipelineSummary>()->Id);
    return ids;
  };
  // 45s-ish medians before minutes; as text "2m 05s" would sort before "45s".
  const auto byMedian = order("median");
  EXPECT_EQ(byMedian.front(), "tariff-archive");  // no durations
  EXPECT_EQ(byMedian[1], "gate-events");          // 13s
  EXPECT_EQ(byMedian.back(), "customer-master");  // 6m 50s
  const auto byLastRun = order("last");
  EXPECT_EQ(byLastRun.front(), "tariff-archive");  // never ran
  EXPECT_EQ(byLastRun[1], "customer-master");      // 10 Mar
  EXPECT_EQ(byLastRun.back(), "gate-events");      // 14 Mar 10:20
  const auto byState = order("state");
  // Sorting by state brings a failed pipeline to the top, and the count below confirms that
  // sorting loses no row.
  EXPECT_EQ(page->List()->ItemAtRow(0).As<PipelineSummary>()->State, PipelineState::Failed);
  EXPECT_EQ(byState.size(), 12u);
}

// Guards the case where two detail reads overlap: the answer for the row that was left must not
// overwrite the blade of the row now selected.
TEST_F(PipelinesPageTest, ADetailThatArrivesAfterTheSelectionMovedIsNotShown) {
  auto log = fakes::NewLog();
  auto store = std::make_shared<GatedDetails>(log);
  // The gated store replaces only the detail read; the list is answered from these rows, so the
  // refresh completes without the test's help.
  store->rows = base::wire::MakeList(datafactory_test::DataFactoryData::Sample().Pipelines);
  auto page = std::make_shared<PipelinesPage>(
      std::make_shared<PipelineService>(store, std::make_shared<fakes::FakePipelineCommands>(log)));
  base::Task<> refreshed = page->RefreshAsync();
  ASSERT_EQ(WaitFor(refreshed), nullptr);

  ASSERT_TRUE(page->SelectById("orders-sync"));
  base::Task<> first = page->BindDetailAsync();
  ASSERT_TRUE(page->SelectById("invoice-ingest"));
  base::Task<> second = page->BindDetailAsync();
  // Both reads have reached the store although neither task was awaited, so BindDetailAsync asks
  // for the detail before it first suspends.
  ASSERT_EQ(store->details.size(), 2u);
  // The later read is answered first. The answer for orders-sync then arrives when invoice-ingest
  // is already shown, and its task must still end without a fault.
  store->details[1].second.SetResult(PipelineDetail{.Id = "invoice-ingest", .Folder = "finance"});
  ASSERT_EQ(WaitFor(second), nullptr);
  store->details[0].second.SetResult(PipelineDetail{.Id = "orders-sync", .Folder = "sales"});
  ASSERT_EQ(WaitFor(first), nullptr);
  EXPECT_EQ(page->Blade().Title, "invoice-ingest");
}

TEST_F(PipelinesPageTest, TheDeleteDialogSaysWhatGoesOrWhyItCannot) {
  auto pipelines = Provider()->GetRequiredService<PipelineService>();
  auto pending = std::make_shared<application::PendingWork>();
  PipelineSummary paused{.Id = "x", .Trigger = "nightly", .State = PipelineState::Paused};
  struct Case {
    PipelineState state;
    std::int64_t runs;
    const char* line;
  };
  // The wording follows the count: one run is singular, several are plural, and none gets a
  // sentence of its own.
  for (const Case& c : {Case{PipelineState::Paused, 1, "x and its 1 run will be removed."},
                        Case{PipelineState::Paused, 3, "x and its 3 runs will be removed."},
                        Case{PipelineState::Paused, 0, "x will be removed. It has never run."}}) {
    paused.State = c.state;
    DeletePipelineDialog dialog(pipelines, pending, paused, c.runs);
    EXPECT_EQ(dialog.FirstLine()->Text(), c.line);
    EXPECT_EQ(dialog.Refusal(), std::nullopt);
    ASSERT_EQ(dialog.Buttons().size(), 2u);
    EXPECT_EQ(dialog.Buttons()[1]->Text(), "Delete pipeline");
    // The cast to a reference throws if the content is no IDialogContent, so a wrong content type
    // fails the test instead of yielding null.
    EXPECT_FLOAT_EQ(dynamic_cast<tirsane::IDialogContent&>(*dialog.Content()).PreferredHeight(), 40);
  }
  PipelineSummary running{.Id = "x", .Trigger = "nightly", .State = PipelineState::Running};
  // A running pipeline is refused up front. The dialog then has a bar naming the trigger and no
  // delete button at all, rather than a disabled one.
  DeletePipelineDialog refused(pipelines, pending, running, 2);
  EXPECT_EQ(refused.Refusal(), "Pause the nightly trigger before deleting this pipeline.");
  ASSERT_NE(refused.Bar(), nullptr);
  EXPECT_EQ(refused.Bar()->Title(), "Its trigger is still enabled");
  EXPECT_EQ(refused.DeleteButton(), nullptr);
  ASSERT_EQ(refused.Buttons().size(), 1u);
  EXPECT_EQ(refused.Buttons()[0]->Text(), "Cancel");
  // With the bar the content must be taller than 81, against 40 for the plain line.
  EXPECT_GT(dynamic_cast<tirsane::IDialogContent&>(*refused.Content()).PreferredHeight(), 40 + 8 + 33);
}

TEST_F(PipelinesPageTest, ARefusedNameShowsInTheDialogUntilTheNameChanges) {
  auto pending = std::make_shared<application::PendingWork>();
  auto dialog =
      std::make_shared<NewPipelineDialog>(Provider()->GetRequiredService<PipelineService>(), pending);
  // Asked afresh at each call, because the preferred height changes as the error bar opens and
  // closes.
  const auto height = [&] {
    return dynamic_cast<tirsane::IDialogContent&>(*dialog->Content()).PreferredHeight();
  };
  EXPECT_FLOAT_EQ(height(), 118);
  ASSERT_EQ(dialog->Buttons().size(), 2u);
  EXPECT_EQ(dialog->Buttons()[0]->Text(), "Cancel");
  EXPECT_EQ(dialog->Buttons()[1]->Text(), "Create pipeline");

  // The capital S is what breaks the naming rule quoted in the message.
  for (char c : std::string("Sales")) dialog->NameBox()->OnTextInput(static_cast<char16_t>(c));
  dialog->Submit();
  // A refused name is an answer and not a fault, so the pending work ends without an exception.
  ASSERT_EQ(WaitIdle(*pending), nullptr);
  EXPECT_TRUE(dialog->Error()->IsOpen());
  EXPECT_EQ(dialog->Error()->Title(), "That name will not do");
  EXPECT_EQ(dialog->Error()->Message(),
            "Use lowercase letters, digits and hyphens \u2014 like sales-ledger-daily.");
  EXPECT_GT(height(), 118 + 14);
  EXPECT_TRUE(dialog->CreateButton()->IsEnabled());

  // One more character is enough to close the bar, clear its message and return to the original
  // height, even though the name "Saless" would still be refused.
  dialog->NameBox()->OnTextInput(u's');
  EXPECT_FALSE(dialog->Error()->IsOpen());
  EXPECT_EQ(dialog->Error()->Message(), "");
  EXPECT_FLOAT_EQ(height(), 118);
}

// A create the install could not take is said in the dialog's bar as a refused name is, under a title
// of its own, and the fault still reaches the pending work; the dialog stays open for another try.
TEST_F(PipelinesPageTest, ACreateThatFailsOrIsRefusedIsSaidInTheOpenDialog) {
  auto log = fakes::NewLog();
  auto commands = std::make_shared<GatedCreates>(log);
  auto pending = std::make_shared<application::PendingWork>();
  auto dialog = std::make_shared<NewPipelineDialog>(
      std::make_shared<PipelineService>(std::make_shared<fakes::FakePipelineStore>(log), commands), pending);
  int created = 0;
  auto subscription = dialog->Created().SubscribeScoped([&](const PipelineSummary&) { ++created; });
  for (char c : std::string("orders-eu")) dialog->NameBox()->OnTextInput(static_cast<char16_t>(c));
  const std::string unreachable =
      "The install at 127.0.0.1:1 could not be reached; check the connection and try again.";
  using Answer = base::TaskCompletionSource<std::optional<PipelineCreateResult>>;
  // The three answers go to one dialog in turn. Their titles alternate, so a bar left over from
  // the case before could not pass for the new one.
  const struct {
    const char* name;
    std::function<void(Answer&)> answer;
    bool faulted;
    std::string title;
    std::string message;
  } cases[] = {
      {"any other fault",
       [](Answer& answer) { answer.SetException(std::make_exception_ptr(std::runtime_error("disk full"))); },
       true, "The pipeline was not created", "disk full"},
      {"the install refuses the name",
       [](Answer& answer) { answer.SetResult(PipelineCreateResult{.Error = "orders-eu already exists."}); },
       false, "That name will not do", "orders-eu already exists."},
      {"unreachable install",
       [&](Answer& answer) {
         answer.SetException(std::make_exception_ptr(application::RelayUnreachableException(
             application::RelayFault{.Code = "unreachable", .Message = unreachable})));
       },
       true, "The pipeline was not created", unreachable},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    dialog->CreateButton()->Clicked.Invoke();
    // One more create per round proves that the dialog accepts another try after each failure.
    ASSERT_EQ(commands->creates.size(), i + 1) << c.name;
    c.answer(commands->creates[i]);
    // A fault must come out of the pending work as well as show in the bar; a refusal shows in the
    // bar alone.
    EXPECT_EQ(WaitIdle(*pending) != nullptr, c.faulted) << c.name;
    EXPECT_TRUE(dialog->Error()->IsOpen()) << c.name;
    EXPECT_EQ(dialog->Error()->Title(), c.title) << c.name;
    EXPECT_EQ(dialog->Error()->Message(), c.message) << c.name;
    EXPECT_TRUE(dialog->CreateButton()->IsEnabled()) << c.name;
  }
  EXPECT_EQ(created, 0);
  // The scene centres the dialog on its root, and the dialog fades in over its first frames.
  auto surface = tirsane::gfx::Surface::Create(640, 360);
  tirsane::UiScene scene;
  auto root = std::make_shared<tirsane::Panel>();
  root->SetBounds(Rect::FromXYWH(0, 0, 640, 360));
  scene.SetRoot(root);
  scene.ShowDialog(dialog);
  // The bar still holds the last case, the unreachable install, so that is the state drawn into
  // the picture.
  for (float elapsed : {0.5f, 0.5f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/datafactory-new-pipeline-failed.png");
}

TEST_F(PipelinesPageTest, TwoQuickCreatePressesSendOneCreate) {
  auto log = fakes::NewLog();
  auto commands = std::make_shared<GatedCreates>(log);
  auto pending = std::make_shared<application::PendingWork>();
  auto dialog = std::make_shared<NewPipelineDialog>(
      std::make_shared<PipelineService>(std::make_shared<fakes::FakePipelineStore>(log), commands), pending);
  std::vector<std::string> created;
  auto subscription =
      dialog->Created().SubscribeScoped([&](const PipelineSummary& row) { created.push_back(row.Id); });
  for (char c : std::string("orders-eu")) dialog->NameBox()->OnTextInput(static_cast<char16_t>(c));
  // A click, a submit from the name box and another click, all before the first create is
  // answered. The events are raised directly, so the disabled button alone would not stop them;
  // the dialog has to ignore them itself.
  dialog->CreateButton()->Clicked.Invoke();
  dialog->NameBox()->Submitted.Invoke("orders-eu");
  dialog->CreateButton()->Clicked.Invoke();
  ASSERT_EQ(commands->creates.size(), 1u);
  EXPECT_FALSE(dialog->CreateButton()->IsEnabled());

  // Once the answer is in, Created is raised a single time and the button is enabled again.
  commands->creates[0].SetResult(PipelineCreateResult{.Created = PipelineSummary{.Id = "orders-eu"}});
  ASSERT_EQ(WaitIdle(*pending), nullptr);
  EXPECT_EQ(created, std::vector<std::string>{"orders-eu"});
  EXPECT_TRUE(dialog->CreateButton()->IsEnabled());
}

}  // namespace
}  // namespace datafactory_screens_test
