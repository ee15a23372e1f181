/*
 * Composes the chat module through its service registration, as a host does, and checks what a
 * start leaves in the shell, the rail and the store. ChatFolder gives a test its own data folder
 * and ChatHost builds the application over it; a second ChatHost on the same folder plays the part
 * of a restart. Start-up and later changes save some things in the background, so a test waits for
 * the host's Work to be idle before it reads those. A few tests leave the host out and check the
 * shell, the shell document and the options alone.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ChatModuleFixture.h"
#include "application/PendingWork.h"
#include "base/Environment.h"
#include "base/Files.h"
#include "host/composition/IHostedModule.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatHostedModule.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatShellDocument.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"
#include "tirsane/theme/ThemeData.h"

namespace modules::chat {
namespace {

using module_test::ChatFolder;
using module_test::ChatHost;
using module_test::Utc;

// Gives the texts in the rail's own order, with the item kept at the bottom included as the last
// one.
std::vector<std::string> RailTexts(const tirsane::NavigationView& rail) {
  std::vector<std::string> texts;
  for (const auto& item : rail.Items()) texts.push_back(item->Text);
  return texts;
}

TEST(ChatModuleRegistration, TwiceGivesOneHostedModuleAndTheFirstOptions) {
  ChatFolder folder;
  ChatHost host(folder.Path());
  auto second = std::make_shared<const ChatAppOptions>(ChatAppOptions{.DataDir = "/elsewhere"});
  // The host has already registered the module with its own folder. This second call must neither
  // add another hosted module nor replace the options, so DataDir below is still the folder's path
  // and not "/elsewhere".
  ChatModuleRegistration::AddChatModule(&host.services, second);
  EXPECT_THROW(ChatModuleRegistration::AddChatModule(nullptr, second), base::ArgumentNullException);
  EXPECT_THROW(ChatModuleRegistration::AddChatModule(&host.services, nullptr), base::ArgumentNullException);

  auto& provider = host.Provider();
  EXPECT_EQ(provider.GetRequiredService<ChatAppOptions>()->DataDir, folder.Path().string());
  const auto modules = provider.GetServices<host::IHostedModule>();
  ASSERT_EQ(modules.size(), 1u);
  auto chat = provider.GetRequiredService<ChatHostedModule>();
  // Asking for the class and asking for the interface must give the same object; two of them would
  // mean two shells and two stores.
  EXPECT_EQ(std::static_pointer_cast<host::IHostedModule>(chat), modules[0]);
  EXPECT_EQ(chat->Key(), "chat");
  EXPECT_EQ(chat->Label(), "Chat");
  EXPECT_EQ(chat->Shell(), chat->App().Shell);
  EXPECT_EQ(chat->App().Title, "Tirsane Chat");
  EXPECT_EQ(chat->App().DataDir, folder.Path().string());
  // The rail keeps routing once the build has returned.
  const auto& shell = *chat->App().Shell;
  ASSERT_TRUE(chat->App().Shell->SelectDestination("Projects"));
  EXPECT_EQ(shell.CurrentPage(), shell.ProjectsHost());
  ASSERT_TRUE(chat->App().Shell->SelectDestination("Chats"));
  EXPECT_EQ(shell.CurrentPage(), shell.Workbench());
}

TEST(ChatAppShell, TheBuiltInRailAndItsPages) {
  // The shell is made by itself, without a host, a store or a shell document, so these are the
  // items the code gives it.
  ChatAppShell shell;
  EXPECT_EQ(RailTexts(*shell.Nav()), (std::vector<std::string>{"New Chat", "Home", "Chats", "Projects",
                                                               "Agents", "Workflows", "Runs", "Settings"}));
  EXPECT_EQ(shell.Nav()->DisplayMode(), tirsane::NavigationDisplayMode::Compact);
  EXPECT_TRUE(shell.Nav()->ShowModeToggle());
  // One of the eight items is set apart at the bottom; the others stand in the main part of the
  // rail.
  EXPECT_EQ(shell.Nav()->BottomItemCount(), 1);
  EXPECT_EQ(shell.SelectedDestination(), "Chats");
  EXPECT_EQ(shell.CurrentPage(), shell.Workbench());
  // The rail has column 0 and the page shown has column 1. A page switched to later, such as the
  // home page below, must land in the same column.
  EXPECT_EQ(shell.Workbench()->GridColumn(), 1);
  EXPECT_EQ(shell.Nav()->GridColumn(), 0);
  // Out of a scene the home page is shown without taking the focus.
  shell.ShowPage(shell.HomeHost());
  EXPECT_EQ(shell.CurrentPage(), shell.HomeHost());
  EXPECT_EQ(shell.HomeHost()->GridColumn(), 1);
}

TEST(ChatShellDocument, MissingFileIsSilentAndAMalformedOneIsASentence) {
  ChatFolder folder;
  // Starts with a text in it, to show that a missing file clears an error left from before.
  std::optional<std::string> error = "stale";
  EXPECT_EQ(ChatShellDocument::TryDescribe(folder.Path() / "chat.shell.json", error), nullptr);
  EXPECT_EQ(error, std::nullopt);
  // The JSON stops after a key, so the file is there but cannot be parsed.
  base::Files::WriteAllTextAtomic(folder.Path() / "chat.shell.json", "{ \"rail\": ");
  EXPECT_EQ(ChatShellDocument::TryDescribe(folder.Path() / "chat.shell.json", error), nullptr);
  ASSERT_TRUE(error);
  // The beginning and the end of the sentence are checked; the parser's own message stands between
  // them and may vary.
  EXPECT_TRUE(error->starts_with("chat.shell.json did not load (")) << *error;
  EXPECT_TRUE(error->ends_with(") — the code shell stands.")) << *error;
}

TEST(ChatAppComposition, AMalformedShellDocumentWritesOneLineAndKeepsTheBuiltInRail) {
  // The document is looked for beside the executable, not in the data folder. It must be written
  // before the host builds.
  const auto path = base::Files::ExecutableDirectory() / ChatShellDocument::Path();
  std::filesystem::create_directories(path.parent_path());
  base::Files::WriteAllTextAtomic(path, "[1, 2");
  ChatFolder folder;
  ChatHost host(folder.Path());
  // Just the build is captured, so output from the rest of the test cannot add to the count.
  testing::internal::CaptureStdout();
  auto state = host.Build();
  const std::string output = testing::internal::GetCapturedStdout();
  // Removed before the first expectation. Left in place, the file would be read by every later
  // build in this test program.
  std::filesystem::remove_all(path.parent_path());
  std::size_t lines = 0;
  // Starts each search one character past the last find, so every "[chat] " is counted once.
  for (std::size_t at = output.find("[chat] "); at != std::string::npos; at = output.find("[chat] ", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1u) << output;
  EXPECT_NE(output.find("[chat] chat.shell.json did not load ("), std::string::npos) << output;
  EXPECT_EQ(RailTexts(*state->Rail).size(), 8u);
  EXPECT_EQ(state->Shell->ShellDocument(), nullptr);
}

TEST(ChatAppComposition, AnEmptyStoreGetsTheLocalRunnerAndStartsOnHome) {
  ChatFolder folder;
  ChatHost host(folder.Path());
  auto state = host.Build();
  // The runner is added by work that goes on after Build returns, so the store is read once that
  // is done.
  host.app.Work->WhenIdleAsync().Wait();
  const auto runners = state->Store->ListRunnersAsync({}).Result();
  ASSERT_TRUE(runners);
  ASSERT_EQ(runners->size(), 1u);
  EXPECT_EQ((*runners)[0].Id, "local");
  EXPECT_EQ(state->Shell->CurrentPage(), state->Shell->HomeHost());
  EXPECT_EQ(state->Shell->SelectedDestination(), "Home");
  EXPECT_EQ(state->Rail->DisplayMode(), tirsane::NavigationDisplayMode::Compact);
  EXPECT_EQ(host.app.Scene->Root(), state->Shell);

  // A second start finds the runner and adds none.
  ChatHost again(folder.Path(), Utc(2));
  auto restarted = again.Build();
  again.app.Work->WhenIdleAsync().Wait();
  EXPECT_EQ(restarted->Store->ListRunnersAsync({}).Result()->size(), 1u);
}

TEST(ChatAppComposition, EachStartSavesItsTimeAndHomeGetsThePreviousOne) {
  ChatFolder folder;
  ChatHost first(folder.Path(), Utc(3));
  auto firstState = first.Build();
  // The first start has no earlier one to report, so the time is unset.
  EXPECT_EQ(firstState->AwaySince, std::nullopt);
  EXPECT_EQ(firstState->Store->LoadSettingsAsync({}).Result()->LastOpenedAt, Utc(3));
  // Lets the first host finish its saves before a second one opens the same folder.
  first.app.Work->WhenIdleAsync().Wait();

  ChatHost second(folder.Path(), Utc(4));
  auto secondState = second.Build();
  // The second start must read the saved time before it writes its own. In the other order this
  // would be Utc(4), and the home page would have no time away to show.
  EXPECT_EQ(secondState->AwaySince, Utc(3));
  EXPECT_EQ(secondState->Store->LoadSettingsAsync({}).Result()->LastOpenedAt, Utc(4));
}

TEST(ChatAppComposition, TogglingTheRailSavesItsMode) {
  ChatFolder folder;
  ChatHost host(folder.Path(), Utc(5));
  auto state = host.Build();
  state->Rail->SetDisplayMode(tirsane::NavigationDisplayMode::Expanded);
  // The rail's change is saved in the background, so the settings are read after the work is idle.
  host.app.Work->WhenIdleAsync().Wait();
  const auto saved = state->Store->LoadSettingsAsync({}).Result();
  EXPECT_TRUE(saved->RailExpanded);
  EXPECT_EQ(saved->UpdatedUtc, Utc(5));
}

TEST(ChatAppComposition, NewChatLeavesTheRailOnChats) {
  ChatFolder folder;
  ChatHost host(folder.Path());
  auto state = host.Build();
  // Gives the pane a message first; otherwise the empty transcript at the end would prove nothing.
  state->Workbench->FirstPane()->LoadTranscript({ChatMessage{ChatRole::User, "hello", nullptr}});
  // "New Chat" acts as a command and not as a page: it clears the pane, shows the workbench and
  // puts the selection back on "Chats".
  state->Rail->SetSelectedIndex(state->RailIndex("New Chat"));
  EXPECT_EQ(state->Shell->SelectedDestination(), "Chats");
  EXPECT_EQ(state->Shell->CurrentPage(), state->Workbench);
  EXPECT_TRUE(state->Workbench->FirstPane()->Messages().empty());
}

TEST(ChatAppComposition, WithoutAFrameDispatcherTheBuildIsRefused) {
  ChatFolder folder;
  // Holds the chat module alone, with none of the services a host would add, so the module lacks
  // the dispatcher it needs.
  base::ServiceCollection services;
  ChatModuleRegistration::AddChatModule(
      &services, std::make_shared<const ChatAppOptions>(ChatAppOptions{.DataDir = folder.Path().string()}));
  auto provider = services.BuildServiceProvider();
  // A try block is used and not EXPECT_THROW because the message is checked too. An exception of
  // another type is not caught here and fails the test.
  try {
    provider->GetRequiredService<ChatHostedModule>();
    FAIL() << "the module composed without a dispatcher";
  } catch (const ChatAppBuildException& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("Chat needs the host's FrameDispatcher.")) << e.what();
  }
}

TEST(ChatAppOptions, RemoteStorageAndTheChatFolder) {
  struct Case {
    // A set value decides by itself. Left unset, remote storage is on just when no data folder is
    // given: unset with "/data" gives false, while true with "/data" gives true.
    std::optional<bool> allow;
    std::optional<std::string> dataDir;
    bool remote;
  };
  for (const Case& c :
       {Case{std::nullopt, std::nullopt, true}, Case{std::nullopt, "/data", false},
        Case{false, std::nullopt, false}, Case{false, "/data", false}, Case{true, "/data", true}}) {
    EXPECT_EQ((ChatAppOptions{.DataDir = c.dataDir, .AllowRemote = c.allow}.RemoteEnabled()), c.remote)
        << c.dataDir.value_or("(none)");
  }
  // Without a folder the default lies under the user's profile; a given folder is used as it is,
  // with nothing appended.
  EXPECT_EQ(
      ChatAppOptions::ChatDirFor(std::nullopt),
      (std::filesystem::path(base::Environment::UserProfileDirectory()) / ".tirsane" / "chat").string());
  EXPECT_EQ(ChatAppOptions::ChatDirFor("/data"), "/data");
}

TEST(ChatCompositionState, ThemesAndModes) {
  EXPECT_TRUE(ChatCompositionState::ResolveTheme("light")->IsLight);
  // Only the exact word "light" gives the light theme. "Light", an unknown word, an empty one and
  // no value at all fall back to dark, and modes fall back to manual in the same way.
  for (const char* dark : {"Light", "dark", "system", ""})
    EXPECT_FALSE(ChatCompositionState::ResolveTheme(dark)->IsLight) << dark;
  EXPECT_FALSE(ChatCompositionState::ResolveTheme(std::nullopt)->IsLight);
  EXPECT_EQ(ChatCompositionState::ParseMode("auto"), ChatInteractionMode::Auto);
  EXPECT_EQ(ChatCompositionState::ParseMode("plan"), ChatInteractionMode::Plan);
  EXPECT_EQ(ChatCompositionState::ParseMode("Plan"), ChatInteractionMode::Manual);
  EXPECT_EQ(ChatCompositionState::ParseMode(std::nullopt), ChatInteractionMode::Manual);
}

TEST(ChatHostedModule, ACancelledLoadEndsCancelledWithoutReloading) {
  ChatFolder folder;
  ChatHost host(folder.Path());
  auto chat = host.Provider().GetRequiredService<ChatHostedModule>();
  // The token is cancelled before the call, and the task is already in its final state when it
  // comes back, so the status is read without waiting.
  auto load = chat->LoadAsync(base::CancellationToken::Canceled());
  EXPECT_EQ(load.Status(), base::TaskStatus::Canceled);
  // The cancelled load does not spoil the module: a later one with an ordinary token still
  // completes.
  EXPECT_NO_THROW(chat->LoadAsync({}).GetResult());
}

}  // namespace
}  // namespace modules::chat
