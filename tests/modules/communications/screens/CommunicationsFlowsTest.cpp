/*
 * Runs the communications module as a whole, its pages and services talking through a relay client
 * to an install whose replies the tests script. A test sets the replies, builds the module, starts
 * a flow such as a load, resend or export, waits for it and then reads what the pages say. Flows
 * started by a control hand back no task, so those tests wait on the module's pending work
 * instead. A save dialog and a logger that record their calls take the place of the real ones, and
 * tests that look at toasts or positions draw the shell in a scene first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "application/PendingWork.h"
#include "application/relay/IRelayTransport.h"
#include "application/relay/RelayClient.h"
#include "application/relay/RelayException.h"
#include "application/relay/RelayRecords.h"
#include "base/Files.h"
#include "base/ServiceCollection.h"
#include "base/TimeProvider.h"
#include "base/logging/ILogger.h"
#include "host/TestFolder.h"
#include "modules/communications/contracts/IChannelCommands.h"
#include "modules/communications/contracts/IChannelStore.h"
#include "modules/communications/contracts/IMessageCommands.h"
#include "modules/communications/contracts/IMessageStore.h"
#include "modules/communications/contracts/ResendOutcome.h"
#include "modules/communications/screens/ChannelsPage.h"
#include "modules/communications/screens/CommunicationsHostedModule.h"
#include "modules/communications/screens/CommunicationsModuleRegistration.h"
#include "modules/communications/screens/CommunicationsShell.h"
#include "modules/communications/screens/ComposedModule.h"
#include "modules/communications/screens/FrameTexts.h"
#include "modules/communications/screens/MessageLogPage.h"
#include "modules/communications/screens/OverviewPage.h"
#include "modules/communications/screens/Placement.h"
#include "modules/communications/screens/ReportingPage.h"
#include "modules/communications/services/CommunicationsClientRegistration.h"
#include "modules/communications/services/MessageLogService.h"
#include "modules/communications/services/OverviewService.h"
#include "modules/communications/services/ReportingService.h"
#include "support/HeldReply.h"
#include "support/editions/AdminEdition.h"
#include "support/editions/FixedClock.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/Toast.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/IFileDialogService.h"
#include "tirsane/scene/UiScene.h"

namespace communications_test {
namespace {

using modules::communications::Channel;
using modules::communications::CommunicationsHostedModule;
using modules::communications::Message;
using modules::communications::MessageState;
using modules::communications::ResendOutcome;

// Answers the save dialog with a path (or nothing), and keeps what it was asked.
class SaveDialog final : public tirsane::IFileDialogService {
 public:
  explicit SaveDialog(std::optional<std::string> answer) : answer_(std::move(answer)) {}
  // Answers as a dialog closed without a choice; the same goes for picking a folder. The export
  // uses the save dialog.
  Answer OpenFileAsync(const std::string&, const std::string&, const std::string&) override {
    return base::FromResult<std::optional<std::string>>(std::nullopt);
  }
  Answer SaveFileAsync(const std::string& title, const std::string& suggested, const std::string&) override {
    // Recorded before the answer is chosen, so even a dialog left standing counts as asked.
    Asked.push_back(title + " | " + suggested);
    // While Standing is set, the answer given at construction is ignored and the task stays
    // unfinished until the test completes it.
    if (Standing) return Standing->GetTask();
    return base::FromResult<std::optional<std::string>>(answer_);
  }
  Answer PickFolderAsync(const std::string&, const std::string&) override {
    return base::FromResult<std::optional<std::string>>(std::nullopt);
  }
  std::vector<std::string> Asked;
  // Set: the dialog stands open until the test answers through it.
  std::optional<base::TaskCompletionSource<std::optional<std::string>>> Standing;

 private:
  std::optional<std::string> answer_;
};

// Keeps what the module logs, as "Level: message" with the placeholders filled in order.
class KeptLog final : public base::ILogger {
 public:
  // Every level is on, so nothing the module writes is filtered out before it gets here.
  bool IsEnabled(base::LogLevel) const override { return true; }
  // The event number and the exception are dropped; an error's text shows up in a line just when
  // the module passes it as a value.
  void Write(base::LogLevel level, int, std::string_view messageTemplate, std::exception_ptr,
             std::vector<std::string> values) override {
    std::string text(messageTemplate);
    for (const auto& value : values) {
      const auto open = text.find('{');
      const auto close = text.find('}', open);
      // More values than placeholders: the rest are left out. A search that starts from "not
      // found" also finds nothing, so checking both positions after the two searches is enough.
      if (open == std::string::npos || close == std::string::npos) break;
      // Replaces the braces along with the name. "{A} failed: {B}" with the values x and y becomes
      // "x failed: y".
      text.replace(open, close - open + 1, value);
    }
    // The lock lets the module log from another thread while the test reads.
    std::lock_guard lock(mutex_);
    lines_.push_back((level == base::LogLevel::Warning ? "Warning: " : "Other: ") + text);
  }
  std::vector<std::string> Lines() const {
    // Hands out a copy made under the lock, so the caller can compare it without holding anything.
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

// Waits for the work the module started on its own, for example after a filter change. If that
// work failed, the failure is thrown here.
void Idle(CommunicationsHostedModule& module) {
  module.Pending()->WhenIdleAsync().GetResult();
}

// The module drawn once in a scene of its own, so its pages can show toasts.
struct Drawn {
  // The members exist before this body runs, so the surface is ready to draw on. The message log
  // is chosen first, because its notices and empty state are what the tests measure; the bounds
  // match the surface.
  explicit Drawn(CommunicationsHostedModule& module) {
    module.Shell()->SelectDestination("Message log");
    module.Shell()->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    scene.SetRoot(module.Shell());
    scene.Render(surface->Canvas(), 0.016f);
  }
  std::unique_ptr<tirsane::gfx::Surface> surface = tirsane::gfx::Surface::Create(1280, 820);
  // Declared after the surface, so the scene is destroyed before it.
  tirsane::UiScene scene;
};

TEST(CommunicationsFlowsTest, LoadFillsEveryPage) {
  ComposedModule composed;
  auto module = composed.Module();
  module->LoadAsync({}).GetResult();
  const auto& app = module->App();
  EXPECT_EQ(app.MessageLog->ShownMessages()->size(), 40u);
  EXPECT_EQ(FrameTexts(*app.MessageLog).Counts(), "40 in this window");
  ASSERT_EQ(app.Channels->Channels()->size(), 3u);
  // In display order: by name.
  EXPECT_EQ((*app.Channels->Channels())[0].Name, "App push");
  EXPECT_EQ(app.Reporting->Shown().Period, modules::communications::ReportPeriod::Month);
  EXPECT_EQ(app.Reporting->Shown().Modules->size(), 3u);
  EXPECT_EQ(app.Pages.size(), 7u);
  // The page is registered under its destination name as the same object, not as a second
  // instance.
  EXPECT_EQ(app.Pages.at("Channels"), app.Channels);
}

TEST(CommunicationsFlowsTest, ResendOutcomes) {
  const struct {
    const char* Case;
    ResendOutcome Outcome;
    // Left empty where the expected sentence comes from the outcome's own Notice, or where there
    // is none.
    std::string Notice;
    bool Toast;
  } rows[] = {
      {"refused", ResendOutcome{.Refusal = std::string("A delivered message is not resent; send a new one")},
       "A delivered message is not resent; send a new one", false},
      {"paused", ResendOutcome{.PausedChannel = std::string("c-push")}, "", false},
      {"clean", ResendOutcome{}, "", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Case);
    ComposedModule composed;
    // The reply is in place before the module exists, so no call can get ahead of it.
    composed.install.OnCall(CommsInstall::Module, "IMessageCommands", "ResendAsync",
                            CommsInstall::Value(row.Outcome));
    auto module = composed.Module();
    // Without a scene that drew the shell there would be nowhere to look for the toast.
    Drawn drawn(*module);
    const auto& log = *module->App().MessageLog;
    module->ResendAsync(CommsInstall::Messages()[4]).GetResult();
    // The test itself loads nothing, so the forty rows come from a read the module made.
    EXPECT_EQ(log.ShownMessages()->size(), 40u) << "the log was read again";
    // For the paused row the sentence is taken from the contract, so the page and the record can't
    // drift apart unnoticed. For the clean row both are empty and the toast is the one thing
    // checked.
    const std::string expected = row.Notice.empty() ? row.Outcome.Notice().value_or("") : row.Notice;
    if (!expected.empty()) {
      EXPECT_EQ(FrameTexts(log).Notice()->Message(), expected);
      EXPECT_EQ(FrameTexts(log).Notice()->Severity(), tirsane::InfoBarSeverity::Warning);
    }
    auto toast = tirsane::Toast::Current(drawn.scene);
    // A toast goes with a plain success; a refusal or a paused channel is told in the notice bar
    // and must not also bring a toast.
    EXPECT_EQ(static_cast<bool>(toast), row.Toast);
    if (toast) {
      EXPECT_EQ(toast->Message(), "Back on the queue");
    }
  }
}

TEST(CommunicationsFlowsTest, ResendReopensAMessageStillListed) {
  ComposedModule composed;
  // This reply carries a message, which the outcomes in the table above leave out. The detail that
  // opens must show the state the reply gave, Queued.
  Message after = CommsInstall::Messages()[4];
  after.State = MessageState::Queued;
  composed.install.OnCall(CommsInstall::Module, "IMessageCommands", "ResendAsync",
                          CommsInstall::Value(ResendOutcome{.Message = after}));
  auto module = composed.Module();
  module->ResendAsync(CommsInstall::Messages()[4]).GetResult();
  ASSERT_TRUE(module->App().MessageLog->ShownDetail());
  EXPECT_EQ(module->App().MessageLog->ShownDetail()->Message.State, MessageState::Queued);
}

TEST(CommunicationsFlowsTest, OpeningAMessageOutsideTheFilterClearsTheQuery) {
  ComposedModule composed;
  auto module = composed.Module();
  auto& log = *module->App().MessageLog;
  log.Filters()->SetSelectedIndex(4);  // Failed
  // Setting the filter starts a read in the background; looking at the rows before it ends would
  // race with it.
  Idle(*module);
  ASSERT_FALSE(log.ShownMessages()->empty());
  // A delivered message can't be among the failed ones, so the log has to drop its filter to show
  // it.
  const Message delivered = CommsInstall::Messages()[0];
  ASSERT_EQ(delivered.State, MessageState::Delivered);

  module->OpenInLogAsync(delivered).GetResult();
  Idle(*module);
  EXPECT_EQ(module->Shell()->SelectedDestination(), "Message log");
  EXPECT_EQ(module->Shell()->CurrentPage(), module->App().MessageLog);
  // The filter must really be gone, not just bypassed: a row can be selected once it is listed,
  // and the list is back to its full forty.
  EXPECT_EQ(log.FilterState(), std::nullopt);
  EXPECT_EQ(log.ShownMessages()->size(), 40u);
  ASSERT_FALSE(log.Messages()->SelectedItem().IsNull());
  EXPECT_EQ(log.Messages()->SelectedItem().As<Message>()->Id, delivered.Id);
  ASSERT_TRUE(log.ShownDetail());
  EXPECT_EQ(log.ShownDetail()->Message.Id, delivered.Id);
}

TEST(CommunicationsFlowsTest, ASwitchListsEveryChannelAgain) {
  ComposedModule composed;
  // The reply holds the one channel that was switched. The page must still end up with three, so
  // it can't be showing the reply as its list.
  composed.install.OnCall(
      CommsInstall::Module, "IChannelCommands", "SetEnabledAsync",
      CommsInstall::Value(Channel{.Id = "c-mail", .Name = "Mail relay", .Enabled = false}));
  auto module = composed.Module();
  module->SwitchAsync(CommsInstall::Channels()[1], false).GetResult();
  // Counts the calls the install received. Exactly one switch and one list means the module reads
  // the channels again once, with no second read.
  int lists = 0, switches = 0;
  for (const auto& call : composed.install.Calls()) {
    if (call.Find("port")->GetString() == "IChannelStore") ++lists;
    if (call.Find("method")->GetString() == "SetEnabledAsync") ++switches;
  }
  EXPECT_EQ(switches, 1);
  EXPECT_EQ(lists, 1);
  EXPECT_EQ(module->App().Channels->Channels()->size(), 3u);
}

TEST(CommunicationsFlowsTest, TheLastFilterAskedForWinsWhenAnswersCrossOver) {
  ComposedModule composed;
  std::vector<Message> delivered;
  for (const auto& m : CommsInstall::Messages())
    if (m.State == MessageState::Delivered) delivered.push_back(m);
  // Holds back the answer for delivered messages until Release, so that the older question can be
  // made to finish last.
  auto held = std::make_shared<test_support::HeldReply>(CommsInstall::Value(base::wire::MakeList(delivered)));
  auto holdDelivered = held->Handler();
  composed.install.OnCall(CommsInstall::Module, "IMessageStore", "ListAsync",
                          [holdDelivered](const base::JsonValue& call) {
                            const auto* query = call.Find("args")->Find("query");
                            const auto* state = query->Find("state");
                            // The state travels as its number. A query with no state, or with a
                            // null one, falls through to the failed messages below.
                            if (state && !state->IsNull() && state->GetInt32() == 1)
                              return holdDelivered(call);
                            modules::communications::MessageQuery failed;
                            failed.State = MessageState::Failed;
                            return CommsInstall::Value(base::wire::MakeList(CommsInstall::Listed(failed)));
                          });
  auto module = composed.Module();
  auto& log = *module->App().MessageLog;
  log.Filters()->SetSelectedIndex(1);  // Delivered: held
  // The first query must have reached the install before the second filter is set; otherwise the
  // answers might not cross at all.
  ASSERT_TRUE(held->WaitUntilAsked(std::chrono::seconds(10)));
  log.Filters()->SetSelectedIndex(4);  // Failed: answered at once
  // Waiting for idle would not work here, since the held read keeps the module busy until Release.
  // The loop polls for the second answer instead and gives up after ten seconds.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while ((!log.ShownMessages() || log.ShownMessages()->empty()) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Now the delivered answer arrives, after the failed one is already on the page, and has to be
  // thrown away.
  held->Release();
  Idle(*module);
  // Without this, an empty list would pass the loop below unchecked.
  ASSERT_FALSE(log.ShownMessages()->empty());
  for (const auto& m : *log.ShownMessages()) EXPECT_EQ(m.State, MessageState::Failed) << m.Id;
}

TEST(CommunicationsFlowsTest, AFailedRefreshIsLoggedAndKept) {
  ComposedModule composed;
  // The reply has status 200 and a fault in its body, so the failure has to be recognised from the
  // content, not from the status.
  composed.install.OnCall(
      CommsInstall::Module, "IMessageStore", "ListAsync",
      test_support::Reply{200, R"({"fault":{"code":"unavailable","message":"Try later."}})"});
  auto& p = *composed.provider;
  auto log = std::make_shared<KeptLog>();
  // Built by hand because the log is passed in as the last argument used here.
  CommunicationsHostedModule module(p.GetService<modules::communications::OverviewService>(),
                                    p.GetService<modules::communications::IMessageStore>(),
                                    p.GetService<modules::communications::IChannelStore>(),
                                    p.GetService<modules::communications::IChannelCommands>(),
                                    p.GetService<modules::communications::MessageLogService>(),
                                    p.GetService<modules::communications::IMessageCommands>(),
                                    p.GetService<modules::communications::ReportingService>(), nullptr,
                                    nullptr, nullptr, nullptr, nullptr, log);
  module.App().MessageLog->Filters()->SetSelectedIndex(4);
  // Setting the filter gave no task to wait on, so the relay's error surfaces through the pending
  // work.
  EXPECT_THROW(Idle(module), application::RelayException);
  // The line names the flow that failed, then the fault's code and message.
  EXPECT_EQ(log->Lines(), std::vector<std::string>{
                              "Warning: Communications: ShowLogAsync failed: unavailable: Try later."});
  // The page keeps what it showed.
  EXPECT_EQ(module.App().MessageLog->ShownMessages()->size(), 0u);
}

// The module over the provider's services, its file dialogs answered by `dialog`.
std::shared_ptr<CommunicationsHostedModule> ModuleOver(base::ServiceProvider& p,
                                                       std::shared_ptr<tirsane::IFileDialogService> dialog) {
  // The time provider goes in because the suggested export name holds a date and time, which the
  // tests compare exactly. The null arguments are optional parts that the export does without.
  return std::make_shared<CommunicationsHostedModule>(
      p.GetService<modules::communications::OverviewService>(),
      p.GetService<modules::communications::IMessageStore>(),
      p.GetService<modules::communications::IChannelStore>(),
      p.GetService<modules::communications::IChannelCommands>(),
      p.GetService<modules::communications::MessageLogService>(),
      p.GetService<modules::communications::IMessageCommands>(),
      p.GetService<modules::communications::ReportingService>(), nullptr, std::move(dialog), nullptr, nullptr,
      nullptr, nullptr, p.GetService<base::TimeProvider>());
}

class ExportTest : public ::testing::Test {
 protected:
  // Makes a new dialog for each module, so Asked starts empty and holds the questions of the
  // latest one.
  std::shared_ptr<CommunicationsHostedModule> With(std::optional<std::string> answer) {
    dialog_ = std::make_shared<SaveDialog>(std::move(answer));
    return ModuleOver(*composed_.provider, dialog_);
  }
  std::string Notice(CommunicationsHostedModule& module) {
    return FrameTexts(*module.App().MessageLog).Notice()->Message();
  }
  bool NoticeOpen(CommunicationsHostedModule& module) {
    return FrameTexts(*module.App().MessageLog).Notice()->IsOpen();
  }

  // The services and the folder belong to the fixture, so they outlast the modules a test builds
  // over them.
  ComposedModule composed_;
  host_tests::TestFolder folder_;
  std::shared_ptr<SaveDialog> dialog_;
};

TEST_F(ExportTest, WritesTheRosterAndSaysHowMany) {
  // "contact1" also matches contact10 to contact19, eleven in all, and "contact2" does the same
  // with the twenties; the "@" in "contact40@" pins a single one. A search without a match still
  // writes a file, with just the header. The last row must have eleven messages, because the check
  // after the loop reads the file it leaves.
  const struct {
    const char* Search;
    std::int32_t Count;
    std::string Text;
  } rows[] = {{"contact1", 11, "Exported 11 messages to log.csv"},
              {"contact40@", 1, "Exported 1 message to log.csv"},
              {"nobody", 0, "Exported 0 messages to log.csv"},
              {"contact2", 11, "Exported 11 messages to log.csv"}};
  // The rows share one path, so each later export has to replace the file of the one before.
  const auto path = folder_.Path() / "log.csv";
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Search);
    auto module = With(path.string());
    module->App().MessageLog->Search()->SetText(row.Search);
    module->ExportAsync().GetResult();
    EXPECT_EQ(Notice(*module), row.Text);
    EXPECT_EQ(dialog_->Asked, std::vector<std::string>{"Export message log | messages-20250314-1026.csv"});
    const std::string text = base::Files::ReadAllText(path);
    // One line for each message and one for the header, the last line ended as well: eleven
    // messages give twelve line breaks.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), row.Count + 1);
    // No temporary file may be left in the folder after a successful write.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
      EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  }
  // Python's csv module reads the file back: a header and eleven rows of the same width.
  const std::string command =
      "python3 -c \"import csv,sys; rows=list(csv.reader(open(sys.argv[1], newline='', "
      "encoding='utf-8'))); assert len(rows)==12, len(rows); "
      "assert len({len(r) for r in rows})==1\" '" +
      path.string() + "'";
  // An assertion that fails in the script gives a non-zero exit, and so does a machine without
  // python3.
  EXPECT_EQ(std::system(command.c_str()), 0);
}

// A log that shows no message has nothing to export: it says so at once, before asking where to save.
TEST_F(ExportTest, AnEmptyLogSaysSoWithoutAskingForAFile) {
  const auto path = folder_.Path() / "log.csv";
  auto module = With(path.string());
  // The empty list has to be shown by hand. Where the log was not loaded, as in several of the
  // other export tests, the export reads the messages itself and finds some.
  module->App().MessageLog->Show(base::wire::EmptyList<modules::communications::Message>(), 0);
  module->ExportAsync().GetResult();
  EXPECT_TRUE(dialog_->Asked.empty());
  EXPECT_EQ(Notice(*module), "Nothing to export: the log shows no messages.");
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The export waits for the dialog's answer without holding its caller: nothing is written or told while
// the dialog stands, and the answer, once given, is exported.
TEST_F(ExportTest, TheExportAwaitsTheDialogWithoutHoldingItsCaller) {
  auto module = With(std::nullopt);
  // Must be set before the export starts, or the dialog would answer at once with nothing and the
  // export would end.
  dialog_->Standing.emplace();
  base::Task<> exporting = module->ExportAsync();
  EXPECT_FALSE(exporting.IsCompleted());
  EXPECT_FALSE(NoticeOpen(*module));
  const auto path = folder_.Path() / "later.csv";
  // Completes the dialog's task; GetResult then waits for the reading and writing that follow from
  // the answer.
  dialog_->Standing->SetResult(path.string());
  exporting.GetResult();
  EXPECT_EQ(Notice(*module), "Exported 40 messages to later.csv");
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(ExportTest, CancelledNoServiceAndAFailedWrite) {
  auto cancelled = With(std::nullopt);
  cancelled->ExportAsync().GetResult();
  EXPECT_FALSE(NoticeOpen(*cancelled));
  // An empty path counts as a cancelled dialog, the same as no path.
  auto blank = With(std::string());
  blank->ExportAsync().GetResult();
  EXPECT_FALSE(NoticeOpen(*blank));

  // Neither a service given nor a scene that drew the shell.
  auto nowhere = composed_.Module();
  nowhere->ExportAsync().GetResult();
  EXPECT_EQ(Notice(*nowhere), "Export needs a host that can ask where to save a file.");
  EXPECT_EQ(FrameTexts(*nowhere->App().MessageLog).Notice()->Severity(), tirsane::InfoBarSeverity::Error);

  // The file cannot be replaced (a folder holds its name): what is there stays as it was, and no
  // temporary is left beside it.
  const auto target = folder_.Path() / "kept.csv";
  // A folder with a file in it can't be replaced by the export's file, which forces the write to
  // fail at its last step.
  std::filesystem::create_directory(target);
  base::Files::WriteAllTextAtomic(target / "earlier.csv", "earlier export\r\n");
  auto failing = With(target.string());
  failing->ExportAsync().GetResult();
  // Just the start is compared, since the rest names a path that changes from run to run.
  EXPECT_EQ(Notice(*failing).rfind("Nothing was exported: Could not write the file '", 0), 0u)
      << Notice(*failing);
  EXPECT_EQ(base::Files::ReadAllText(target / "earlier.csv"), "earlier export\r\n");
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// Nothing selected is the page's first state: what Export did is drawn above the empty state, not hidden
// behind it, whether the file was written or the roster could not be read.
TEST_F(ExportTest, NothingSelectedStillDrawsWhatTheExportDid) {
  const auto path = folder_.Path() / "log.csv";
  auto module = With(path.string());
  // After the load the log has rows but no selection, which is the state that shows the empty text
  // the notice must not cover.
  module->LoadAsync({}).GetResult();
  Drawn drawn(*module);
  const auto& page = *module->App().MessageLog;
  const FrameTexts texts(page);
  ASSERT_EQ(texts.EmptyTitle(), "No message selected");

  // Draws one more frame before measuring, so the bounds take the opened notice into account. The
  // empty state's title has to start at or below the bar's lower edge.
  const auto drawnBelowTheNotice = [&](const std::string& sentence) {
    drawn.scene.Render(drawn.surface->Canvas(), 0.016f);
    auto bar = texts.Notice();
    EXPECT_EQ(bar->Message(), sentence);
    EXPECT_TRUE(modules::communications::Placement::Shown(*bar));
    EXPECT_GT(bar->Bounds().Height(), 0.0f);
    EXPECT_EQ(texts.EmptyTitle(), "No message selected");
    const auto& title = *page.Frame()->EmptyStateIfMade()->Title();
    EXPECT_TRUE(modules::communications::Placement::Shown(title));
    EXPECT_GE(title.Bounds().Top, bar->Bounds().Bottom);
  };
  module->ExportAsync().GetResult();
  drawnBelowTheNotice("Exported 40 messages to log.csv");
  EXPECT_TRUE(std::filesystem::exists(path));

  // From here on reading messages fails. The log still shows the rows from the load, yet the next
  // export reports a failed read, so it asks the install again instead of writing what is on the
  // page.
  composed_.install.OnCall(CommsInstall::Module, "IMessageStore", "ListAsync",
                           test_support::Reply{503, R"({"error":"the install is down"})"});
  module->ExportAsync().GetResult();
  const std::string failed = Notice(*module);
  EXPECT_EQ(failed.rfind("Nothing was exported: the messages could not be read.", 0), 0u) << failed;
  drawnBelowTheNotice(failed);
  EXPECT_EQ(texts.Notice()->Severity(), tirsane::InfoBarSeverity::Error);
}

// Answers every call as an offline profile's relay does.
class OfflineCommsTransport final : public application::IRelayTransport {
 public:
  // The failure comes back as a reply with a fault in it, not as an exception from the transport,
  // whatever the call was.
  base::Task<application::RelayReply> SendAsync(application::RelayCall, base::CancellationToken) override {
    co_return application::RelayReply::Failed(application::RelayFault{
        "unreachable", "Offline: this is an isolated profile.", std::nullopt, std::nullopt});
  }
};

// The module over an offline profile's relay, its Export answered by the save dialog.
std::shared_ptr<CommunicationsHostedModule> OfflineModule(base::ServiceProvider& p,
                                                          std::shared_ptr<SaveDialog> dialog) {
  // Being offline comes from the provider passed in; the module itself is put together just as for
  // the other exports.
  return ModuleOver(p, std::move(dialog));
}

// The same registrations as a working client and module, over a transport that refuses each call,
// so the tests go through the real services.
std::shared_ptr<base::ServiceProvider> OfflineServices() {
  test_support::AdminEdition::Extensions();
  base::ServiceCollection services;
  services.AddSingleton<base::TimeProvider>(
      std::make_shared<test_support::FixedClock>(test_support::AdminEdition::Now()));
  modules::communications::CommunicationsClientRegistration::AddCommunicationsClient(
      services,
      std::make_shared<application::RelayClient>(std::make_shared<OfflineCommsTransport>(), "prod"));
  modules::communications::CommunicationsModuleRegistration::AddCommunicationsModule(services);
  return services.BuildServiceProvider();
}

// On an offline profile nothing can be read, so nothing is written: the page says so, in the profile's
// words, above the empty state, without first asking for a file name it would not use.
TEST(ExportOfflineTest, NothingIsWrittenAndThePageSaysWhy) {
  // Comes first so that it is still there when the module and its pages are destroyed.
  MarkupInstalled catalogue;
  auto provider = OfflineServices();
  host_tests::TestFolder folder;
  const auto path = folder.Path() / "log.csv";
  auto dialog = std::make_shared<SaveDialog>(path.string());
  auto module = OfflineModule(*provider, dialog);
  Drawn drawn(*module);
  const FrameTexts texts(*module->App().MessageLog);
  ASSERT_EQ(texts.EmptyTitle(), "No message selected");
  module->ExportAsync().GetResult();
  // The notice opened after the first frame; it has to be drawn again before its place can be
  // checked.
  drawn.scene.Render(drawn.surface->Canvas(), 0.016f);
  // The page's own sentence followed by the message of the transport's fault, word for word.
  EXPECT_EQ(texts.Notice()->Message(),
            "Nothing was exported: the messages could not be read. Offline: this is an isolated profile.");
  EXPECT_TRUE(modules::communications::Placement::Shown(*texts.Notice()));
  EXPECT_EQ(texts.EmptyTitle(), "No message selected");
  EXPECT_FALSE(std::filesystem::exists(path));
  // No question was asked although a path was ready, so the read comes before the dialog.
  EXPECT_TRUE(dialog->Asked.empty());
}

// A load that could read nothing leaves the Overview and the Message log saying, in their own bodies,
// why they are empty.
TEST(ExportOfflineTest, AnOfflineLoadLeavesOverviewAndLogSayingWhyTheyAreEmpty) {
  MarkupInstalled catalogue;
  auto provider = OfflineServices();
  host_tests::TestFolder folder;
  auto module = OfflineModule(*provider, std::make_shared<SaveDialog>((folder.Path() / "log.csv").string()));
  Drawn drawn(*module);
  // The load still reports its failure to the caller; the pages have to explain themselves
  // besides, and the checks below look at them after the throw.
  EXPECT_ANY_THROW(module->LoadAsync({}).GetResult());
  drawn.scene.Render(drawn.surface->Canvas(), 0.016f);
  const auto& app = module->App();
  EXPECT_TRUE(app.Overview->WarningBar()->IsOpen());
  EXPECT_EQ(app.Overview->WarningBar()->Message(),
            "No messages could be read, so this overview is empty. Offline: this is an isolated profile.");
  // The log tells it in its empty text and the overview in its warning bar; both end with the same
  // reason from the relay.
  EXPECT_TRUE(app.MessageLog->EmptyText()->IsVisible());
  EXPECT_EQ(app.MessageLog->EmptyText()->Text(),
            "No messages could be read, so the log is empty. Offline: this is an isolated profile.");
  EXPECT_TRUE(modules::communications::Placement::Shown(*app.MessageLog->EmptyText()));
}

}  // namespace
}  // namespace communications_test
