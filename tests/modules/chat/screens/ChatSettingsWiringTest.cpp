/*
 * Runs the composed chat module over a temporary folder and checks that edits on the settings page
 * reach the module's settings, its panes and its store. SettingsHost builds the module, opens
 * Settings and draws a frame; a test then edits a control or raises a page event. Work sent to the
 * pool shows its results after the pending work has ended and another frame has been drawn, which
 * Landed does repeatedly. Saved waits for writes and reads the store back, so it checks what was
 * kept and not what is in memory. The skill tests use the same host and follow skills between
 * their folder, the kept scan and the list on the page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "AnsweredSaveDialog.h"
#include "ChatModuleFixture.h"
#include "application/PendingWork.h"
#include "modules/chat/EchoAgentClients.h"
#include "modules/chat/agents/AgentToolAssembly.h"
#include "modules/chat/agents/skills/SkillFiles.h"
#include "modules/chat/agents/skills/SkillService.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/ChatToolPolicy.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatHomePage.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatStreamers.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/settings/ChatAgentsToolsSettings.h"
#include "modules/chat/screens/settings/ChatAppearanceSettings.h"
#include "modules/chat/screens/settings/ChatComposerSettings.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "modules/chat/screens/skills/ChatSkillsSection.h"
#include "modules/chat/screens/skills/SkillNewDialogBody.h"
#include "support/FrameReadRefusal.h"
#include "support/HostileFile.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/Slider.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/IFileDialogService.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace modules::chat {
namespace {

using module_test::ChatFolder;
using module_test::ChatHost;
using module_test::Utc;

// The chat module composed over a folder, with its settings page shown and drawn.
struct SettingsHost {
  // Settings passed in are saved before Build, so the module starts from them as it would from an
  // earlier run. Without them it starts from its defaults.
  explicit SettingsHost(std::optional<ChatSettingsData> stored = std::nullopt) : host(folder.Path(), Utc(6)) {
    if (stored) host.Provider().GetRequiredService<IChatStore>()->SaveSettingsAsync(*stored, {}).Wait();
    state = host.Build();
    state->Shell->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    state->Rail->SetSelectedIndex(state->RailIndex("Settings"));
    Frame();
  }
  void Frame() { host.app.Scene->Render(surface->Canvas(), 0.016f); }
  ChatSettingsPage& Page() { return *state->SettingsPage; }
  ChatSkillsSection& Skills() { return *state->SettingsPage->Skills(); }
  const std::vector<tirsane::UiScene::DialogEntry>& Dialogs() { return host.app.Scene->Dialogs(); }
  std::shared_ptr<tirsane::Dialog> DialogAt(std::size_t index) {
    return std::dynamic_pointer_cast<tirsane::Dialog>(Dialogs().at(index).Element);
  }
  // Clicks the dialog's button with that caption after a frame has attached it.
  void Choose(tirsane::Dialog& dialog, const std::string& caption) {
    Frame();
    OnFrame([&] {
      for (const auto& button : dialog.Buttons())
        if (button->Text() == caption) button->Clicked.Invoke();
    });
    Frame();
  }
  // Runs `act` as a click runs it: on the frame, which reads no stored file.
  template <class Act>
  void OnFrame(Act act) {
    // The scope has to live until act returns, so that whatever act calls directly counts as
    // running on the frame.
    tirsane::FrameContextScope click(host.app.Scene->Dispatcher());
    act();
  }
  // Frames until what the frame sent to the pool, and what that started in turn, has landed.
  void Landed() {
    // One round is not enough: a frame can take in a result and start further work from it. Four
    // rounds of waiting and drawing cover such chains.
    for (int i = 0; i < 4; ++i) {
      host.app.Work->WhenIdleAsync().Wait();
      Frame();
    }
  }
  ChatSettingsData Saved() {
    // Edits are written in the background, so the pending writes have to end first or the load
    // could return the settings from before the edit.
    host.app.Work->WhenIdleAsync().Wait();
    return *state->Store->LoadSettingsAsync({}).Result();
  }

  // Every test of the settings page reads no stored file on the frame.
  test_support::FrameReadRefusal refusal;
  ChatFolder folder;
  ChatHost host;
  std::shared_ptr<ChatCompositionState> state;
  std::unique_ptr<tirsane::gfx::Surface> surface = tirsane::gfx::Surface::Create(1280, 820);
};

TEST(ChatSettingsWiring, TheSettingsPageOpensOnAccountsWithAppearanceFilledFromTheSettings) {
  SettingsHost h;
  EXPECT_EQ(h.state->Shell->CurrentPage(), h.state->Shell->SettingsHost());
  EXPECT_EQ(h.Page().SelectedCategory(), ChatSettingsCategory::Accounts);
  auto& a = h.Page().Appearance();
  // ReduceMotion is unset and no motion preference is registered: off, until an edit stores it.
  EXPECT_FALSE(h.state->Settings.ReduceMotion);
  EXPECT_FALSE(a.ReduceMotion()->IsOn());
  EXPECT_FLOAT_EQ(a.FontScale()->Value(), h.state->Settings.FontScale);
  // The default density equals the preset at index 1, so the page shows that preset and not
  // Custom.
  EXPECT_EQ(a.Presets()->SelectedIndex(), 1);
  EXPECT_EQ(h.Page().ReadingWidth(), 720.0f);

  // One edit stores the appearance rows together: moving the font scale also turns the unset
  // ReduceMotion into an explicit false.
  a.FontScale()->SetValue(1.3f);
  EXPECT_EQ(h.state->Settings.ReduceMotion, false);
  EXPECT_FLOAT_EQ(h.state->Workbench->FirstPane()->FontScale(), 1.3f);
  const ChatSettingsData saved = h.Saved();
  EXPECT_FLOAT_EQ(saved.FontScale, 1.3f);
  EXPECT_EQ(saved.ReduceMotion, false);
  // The stamp equals the time the host was given at construction, so it can be compared exactly.
  EXPECT_EQ(saved.UpdatedUtc, Utc(6));
}

TEST(ChatSettingsWiring, EveryPanesSettingsLinkShowsThePage) {
  SettingsHost h;
  // A second pane exists only after the split, and it is composed later than the first, so its
  // link needs a check of its own.
  h.state->Workbench->ToggleSplit();
  const std::shared_ptr<ChatPanel> second = h.state->Workbench->SecondPane();
  ASSERT_NE(second, nullptr);
  for (const auto& pane : {h.state->Workbench->FirstPane(), second}) {
    // Each round goes back to Chats first. Otherwise the page would still be Settings from the
    // round before, and a dead link would pass.
    h.state->Rail->SetSelectedIndex(h.state->RailIndex("Chats"));
    ASSERT_EQ(h.state->Shell->CurrentPage(), h.state->Workbench);
    h.Frame();
    // The footer offers the link only to a pane whose request someone answers.
    EXPECT_EQ(pane->SettingsLink()->Text(), "settings");
    pane->SettingsLink()->Clicked.Invoke();
    EXPECT_EQ(h.state->Shell->CurrentPage(), h.state->Shell->SettingsHost());
    EXPECT_EQ(h.state->Shell->SelectedDestination(), "Settings");
  }
}

// Agent chat clients that count how many agents were built over them.
class CountingAgentClients final : public IAgentChatClientFactory {
 public:
  // The endpoint is ignored and an echo client is returned, so building an agent needs no model
  // server. What the test uses is the count.
  std::shared_ptr<IAgentChatClient> Create(const std::optional<ModelEndpoint>&,
                                           const std::string& model) override {
    ++Made;
    return std::make_shared<test::EchoAgentClients::Client>(model);
  }
  int Made = 0;
};

TEST(ChatSettingsWiring, AgentDefaultsRebuildTheAgentStreamer) {
  ChatFolder folder;
  ChatHost host(folder.Path(), Utc(6));
  auto clients = std::make_shared<CountingAgentClients>();
  // Registered before Build, so that the module composes its agents over this factory. The test
  // keeps its own pointer to read the count.
  host.services.AddSingleton<IAgentChatClientFactory>(std::shared_ptr<IAgentChatClientFactory>(clients));
  auto state = host.Build();
  state->Options.AgentEndpoint = ModelEndpoint{"http://127.0.0.1:11434/v1", std::nullopt, std::nullopt};
  state->PrimaryPane->SetModel("m1");
  ChatAgentData agent;
  agent.Id = "a1";
  state->SelectedAgent = std::make_shared<const ChatAgentData>(agent);
  // A streamer has to exist before the edit; otherwise the test would see a first build and not a
  // rebuild.
  ChatStreamers::RebuildAgent(state);
  ASSERT_TRUE(state->PaneAgents[state->PrimaryPane.get()].Streamer);
  // Setting up already made some clients, so the edit is measured as a difference from here:
  // exactly one more.
  const int before = clients->Made;

  state->SettingsPage->AgentsTools().MaxToolCalls()->SetText("7");
  EXPECT_EQ(state->Settings.MaxToolCalls, 7);
  EXPECT_EQ(clients->Made, before + 1);
  EXPECT_TRUE(state->PaneAgents[state->PrimaryPane.get()].Streamer);
  // Waits for the work the edit started, so that none of it is still running when the host and the
  // folder go away.
  host.app.Work->WhenIdleAsync().Wait();
}

TEST(ChatSettingsWiring, ADensityOfNoPresetShowsCustom) {
  ChatSettingsData stored;
  // A line height of 1.8 with the other values at their defaults fits no preset, so the selector
  // has to open on Custom, index 3.
  stored.LineHeight = 1.8f;
  stored.ReduceMotion = true;
  SettingsHost h(stored);
  EXPECT_EQ(h.Page().Appearance().Presets()->SelectedIndex(), 3);
  EXPECT_FLOAT_EQ(h.Page().CurrentDensity().LineHeight, 1.8f);
  EXPECT_TRUE(h.Page().Appearance().ReduceMotion()->IsOn());
}

TEST(ChatSettingsWiring, UnsetGrantsShowTheDefaultsAndTheFirstEditStoresTheTickedSet) {
  SettingsHost h;
  // Unset differs from an empty set: the page shows the default grants, while the settings keep no
  // list until the user edits one.
  EXPECT_FALSE(h.state->Settings.EnabledToolGrants);
  EXPECT_EQ(h.Page().EnabledGrants(), ChatToolPolicy::DefaultEnabledWith(h.state->Tools->Grants()));
  h.Page().SetSelectedCategory(ChatSettingsCategory::AgentsTools);
  h.Frame();
  auto& row = *h.Page().AgentsTools().Rows()[4];  // run_shell, off by default
  // The tick is set before the event is raised, because the set stored on that event has to
  // include run_shell already.
  row.Check()->SetIsChecked(true);
  row.Check()->CheckedChanged.Invoke(true);
  ASSERT_TRUE(h.state->Settings.EnabledToolGrants);
  std::vector<std::string> stored;
  // A stored name may be null. Turning it into an empty string makes it show up as a difference in
  // the comparison below.
  for (const auto& name : *h.state->Settings.EnabledToolGrants) stored.push_back(name.value_or(""));
  EXPECT_EQ(stored, h.Page().EnabledGrants());
  EXPECT_NE(std::find(stored.begin(), stored.end(), "run_shell"), stored.end());

  // Text that is no number leaves 50 in the settings, whereas " 12 " is accepted with its
  // surrounding spaces and stored as 12.
  h.Page().AgentsTools().MaxToolCalls()->SetText("abc");
  EXPECT_EQ(h.state->Settings.MaxToolCalls, 50);
  h.Page().AgentsTools().MaxToolCalls()->SetText(" 12 ");
  EXPECT_EQ(h.Saved().MaxToolCalls, 12);
}

TEST(ChatSettingsWiring, ComposerEditsReachThePanesAndAreSaved) {
  SettingsHost h;
  // Filling the page again, even twice in a row, must leave it wired: the edits below still have
  // to reach the pane, the home page and the store.
  h.state->RefreshSettingsPage();
  h.state->RefreshSettingsPage();
  const auto& pane = h.state->Workbench->FirstPane();
  auto& composer = h.Page().Composer();
  composer.Dictate()->SetIsChecked(false);
  composer.Dictate()->CheckedChanged.Invoke(false);
  composer.Placeholder()->SetText("Ask the dispatcher…");
  EXPECT_FALSE(pane->ShowDictate());
  EXPECT_EQ(pane->Placeholder(), "Ask the dispatcher…");
  // The home page holds its own copy of the dictate choice, so it is checked apart from the pane.
  EXPECT_FALSE(h.state->HomePage->ShowDictate);
  const ChatSettingsData saved = h.Saved();
  EXPECT_EQ(saved.ComposerPlaceholder, "Ask the dispatcher…");
  EXPECT_FALSE(saved.ShowDictateButton);
  EXPECT_EQ(h.state->Settings.ComposerPlaceholder, saved.ComposerPlaceholder);
}

TEST(ChatSettingsWiring, TheSendKeyReachesThePanesAtOnce) {
  ChatSettingsData stored;
  stored.ComposerSendKey = "cmdEnter";
  SettingsHost h(stored);
  const auto& pane = h.state->Workbench->FirstPane();
  // Types "hi", puts the caret at its end and presses Enter with the given modifiers. A result of
  // "hi\n" means the key made a new line and did not send.
  auto enter = [&](tirsane::KeyModifiers modifiers) {
    pane->Composer()->SetText("hi");
    pane->Composer()->SetCaretIndex(2);
    pane->Composer()->OnKeyDown({tirsane::Key::Enter, modifiers});
    return pane->Composer()->Text();
  };
  // While the stored key is "cmdEnter", plain Enter has to make a new line.
  EXPECT_EQ(enter(tirsane::KeyModifiers::None), "hi\n");

  h.Page().Composer().EnterChip()->Clicked.Invoke();
  // After the switch the roles are reversed, so Ctrl+Enter is now the one that makes a new line.
  // The pane was not rebuilt or shown again in between.
  EXPECT_EQ(enter(tirsane::KeyModifiers::Control), "hi\n");
  EXPECT_EQ(h.Saved().ComposerSendKey, "enter");
}

TEST(ChatSettingsWiring, ExportAsksForAFileAndWritesTheSessions) {
  SettingsHost h;
  test_support::FrameReadRefusal refusal;
  const auto target = h.folder.Path() / "out" / "sessions.json";
  std::filesystem::create_directories(target.parent_path());
  // Answers the save dialog with this path and records what was asked, so both the title and the
  // suggested file name can be checked.
  auto dialogs = std::make_shared<SaveTo>(target.string());
  h.host.app.Scene->SetFileDialogs(dialogs);
  // Every chat is read for the export, on the pool: the click's frame reads none.
  h.state->Store
      ->SaveSessionAsync(
          ChatSessionData::Create("s1", "m", std::vector{ChatMessage{ChatRole::User, "hi", nullptr}}, Utc(3)),
          {})
      .GetResult();
  h.OnFrame([&] { h.Page().ExportSessionsRequested.Invoke(); });
  h.host.app.Work->WhenIdleAsync().Wait();
  EXPECT_EQ(dialogs->Asked, "Export all sessions | tirsane-sessions.json");
  EXPECT_TRUE(std::filesystem::exists(target));
  // What the export did is said in a message, on the frame.
  const auto said = [&] {
    // Returns the title and text of the first dialog and closes it with OK, so that the next
    // message is again at index 0. The fixed "nothing said" makes a missing message readable in a
    // failure.
    h.Frame();
    if (h.Dialogs().empty()) return std::string("nothing said");
    auto box = h.DialogAt(0);
    auto text = std::dynamic_pointer_cast<tirsane::TextBlock>(box->Content());
    const std::string what = box->Title() + ": " + (text ? text->Text() : "");
    h.Choose(*box, "OK");
    return what;
  };
  EXPECT_EQ(said(), "Sessions exported: Exported 1 session to '" + target.string() + "'.");

  // The target is the user's and may be anything: a FIFO there is refused, saying so; the export waits
  // for no reader and the FIFO stays as it was.
  const test_support::HostileFile fifo(target.parent_path() / "fifo.json", test_support::HostileKind::Fifo);
  h.host.app.Scene->SetFileDialogs(std::make_shared<SaveTo>(fifo.Path().string()));
  const auto exporting = [&] {
    // Raised outside OnFrame here. The lambda returns only when the pending work has ended, which
    // makes its return the sign that the export did not hang.
    h.Page().ExportSessionsRequested.Invoke();
    h.host.app.Work->WhenIdleAsync().Wait();
    return std::string("ended");
  };
  // Opening a FIFO for writing normally blocks until a reader opens it, and none does here, so the
  // call is run under a bound.
  EXPECT_EQ(test_support::WithinBound(exporting, fifo), "ended");
  EXPECT_EQ(said(), "Not exported: Could not write the file '" + fifo.Path().string() +
                        "': it is not a regular file.");
  EXPECT_TRUE(std::filesystem::is_fifo(fifo.Path()));

  // A cancelled dialog exports nothing.
  std::filesystem::remove(target);
  auto cancelled = std::make_shared<SaveTo>(std::nullopt);
  h.host.app.Scene->SetFileDialogs(cancelled);
  h.Page().ExportSessionsRequested.Invoke();
  h.host.app.Work->WhenIdleAsync().Wait();
  EXPECT_EQ(h.host.app.Work->PendingCount(), 0u);
  EXPECT_FALSE(std::filesystem::exists(target));
}

// An export pressed again while one runs is refused, saying so: two would write the file at once.
TEST(ChatSettingsWiring, AnExportPressedWhileOneRunsSaysSoAndExportsOnce) {
  SettingsHost h;
  const auto target = h.folder.Path() / "sessions.json";
  h.host.app.Scene->SetFileDialogs(std::make_shared<SaveTo>(target.string()));
  // Both presses happen within one frame scope, with no frame drawn between them, so the second
  // arrives before the page has shown any outcome of the first.
  h.OnFrame([&] {
    h.Page().ExportSessionsRequested.Invoke();
    h.Page().ExportSessionsRequested.Invoke();
  });
  h.Frame();
  // The refusal is said at the second press; the first export may have ended within that frame too.
  ASSERT_GE(h.Dialogs().size(), 1u);
  // The refusal is raised during the second press itself, so it comes ahead of the first export's
  // own message.
  EXPECT_EQ(h.DialogAt(0)->Title(), "Not exported");
  h.Choose(*h.DialogAt(0), "OK");
  h.Landed();
  // A single message remains, that of the first export. A second one would mean the refused press
  // had exported as well.
  ASSERT_EQ(h.Dialogs().size(), 1u);
  EXPECT_EQ(h.DialogAt(0)->Title(), "Sessions exported");
  EXPECT_TRUE(std::filesystem::exists(target));
  h.Choose(*h.DialogAt(0), "OK");
  // Once it has ended, the next export runs.
  h.OnFrame([&] { h.Page().ExportSessionsRequested.Invoke(); });
  // Covers the release of the running state: if it stayed set after an export, this press would be
  // refused too.
  h.Landed();
  ASSERT_EQ(h.Dialogs().size(), 1u);
  EXPECT_EQ(h.DialogAt(0)->Title(), "Sessions exported");
}

TEST(ChatSettingsWiring, ResetAsksFirstAndRefillsThePage) {
  SettingsHost h;
  h.Page().Appearance().FontScale()->SetValue(1.5f);
  h.Page().ResetRequested.Invoke();
  ASSERT_EQ(h.Dialogs().size(), 1u);
  auto box = h.DialogAt(0);
  EXPECT_EQ(box->Title(), "Reset settings?");
  // Cancel has to leave the edit alone, so 1.5 is still there and the second request starts from a
  // changed value.
  h.Choose(*box, "Cancel");
  EXPECT_FLOAT_EQ(h.state->Settings.FontScale, 1.5f);

  h.Page().ResetRequested.Invoke();
  h.Choose(*h.DialogAt(0), "Reset");
  EXPECT_TRUE(h.Dialogs().empty());
  // The default must come back in four places: the settings in memory, the slider, the pane and
  // the store. The slider is checked because resetting the settings alone would leave the page
  // showing 1.5.
  EXPECT_FLOAT_EQ(h.state->Settings.FontScale, ChatSettingsData{}.FontScale);
  EXPECT_FLOAT_EQ(h.Page().Appearance().FontScale()->Value(), ChatSettingsData{}.FontScale);
  EXPECT_FLOAT_EQ(h.state->Workbench->FirstPane()->FontScale(), ChatSettingsData{}.FontScale);
  EXPECT_FLOAT_EQ(h.Saved().FontScale, ChatSettingsData{}.FontScale);
}

// A theme switched on another thread (a second scene's bar, a walk) becomes the Appearance choice on the
// chat's own frame: nothing of the page changes on the switching thread.
TEST(ChatSettingsWiring, AThemeSwitchedOnAnotherThreadIsTakenOnTheChatsFrame) {
  // Sets the starting theme explicitly, so that the later switch to light is a change whatever ran
  // before.
  tirsane::Theme::SetCurrent(tirsane::ThemeData::Dark());
  SettingsHost h;
  h.Page().SetSelectedCategory(ChatSettingsCategory::Appearance);
  h.Frame();
  ASSERT_NE(h.state->Settings.Theme, "light");

  // The join makes sure the switch is complete before the next check, so an unchanged setting
  // there means it is waiting for a frame and not that the thread is late.
  std::thread([] { tirsane::Theme::SetCurrent(tirsane::ThemeData::Light()); }).join();
  EXPECT_NE(h.state->Settings.Theme, "light") << "followed on the switching thread";
  // Drawing the frame is what takes the switch over: the setting, the selector (index 1 for light)
  // and the stored value follow from it.
  h.Frame();
  EXPECT_EQ(h.state->Settings.Theme, "light");
  EXPECT_EQ(h.Page().Appearance().Theme()->SelectedIndex(), 1);
  EXPECT_EQ(h.Saved().Theme, "light");

  // Switched on the frame's own thread, it is followed at once, as before.
  tirsane::Theme::SetCurrent(tirsane::ThemeData::Dark());
  EXPECT_EQ(h.state->Settings.Theme, "dark");
  EXPECT_EQ(h.Page().Appearance().Theme()->SelectedIndex(), 0);
}

TEST(ChatSkillsWiring, RemovingAFolderSkillAsksAndTheBuiltInOneIsIgnored) {
  SettingsHost h;
  test_support::FrameReadRefusal refusal;
  const auto created = h.state->Skills->Create("release-checklist", "Checks a release.");
  ASSERT_TRUE(created.Created());
  // Create puts the skill into the folder, but the page shows it once a refresh has scanned and
  // its result has landed.
  h.OnFrame([&] { h.state->RefreshSkills(); });
  h.Landed();
  const auto& skills = h.Skills().SkillList();
  ASSERT_EQ(skills.size(), 2u);
  // Both entries are copied, since removing a skill changes the list they come from. The order of
  // the list is not assumed.
  const SkillEntry builtIn = skills[0].Source == SkillSource::BuiltIn ? skills[0] : skills[1];
  const SkillEntry folder = skills[0].Source == SkillSource::BuiltIn ? skills[1] : skills[0];

  // A request to remove the built-in skill ends without a question, so no dialog opens. The folder
  // skill has to ask first.
  h.Skills().DeleteRequested.Invoke(builtIn);
  EXPECT_TRUE(h.Dialogs().empty());
  h.Skills().DeleteRequested.Invoke(folder);
  ASSERT_EQ(h.Dialogs().size(), 1u);
  auto dialog = h.DialogAt(0);
  EXPECT_EQ(dialog->Title(), "Remove 'release-checklist'?");
  EXPECT_FLOAT_EQ(dialog->Width(), 460);
  h.Choose(*dialog, "Remove skill");
  EXPECT_TRUE(h.Dialogs().empty());
  // The folder is gone as soon as the dialog closes, while the page's list follows only after
  // another scan has landed.
  EXPECT_FALSE(std::filesystem::exists(*created.Folder));
  h.Landed();
  EXPECT_EQ(h.Skills().SkillList().size(), 1u);
}

TEST(ChatSkillsWiring, CreatingRefusesBadNamesAndTakenFoldersAndOpensTheNewSkill) {
  SettingsHost h;
  test_support::FrameReadRefusal refusal;
  h.Page().SetSelectedCategory(ChatSettingsCategory::Skills);
  h.Skills().NewSkillRequested.Invoke();
  ASSERT_EQ(h.Dialogs().size(), 1u);
  auto dialog = h.DialogAt(0);
  EXPECT_EQ(dialog->Title(), "New skill");
  auto body = std::dynamic_pointer_cast<SkillNewDialogBody>(dialog->Content());
  ASSERT_TRUE(body);
  // A capital and a space make the name invalid. The dialog has to stay open with its fields, and
  // no folder may be made.
  body->NameBox()->SetText("Release Checklist");
  body->DescriptionBox()->SetText("Checks a release before it ships.");
  h.Choose(*dialog, "Create skill");
  EXPECT_EQ(h.Dialogs().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(h.state->SkillsDir) / "Release Checklist"));

  // The surrounding spaces are trimmed, so the folder and the skill are both named
  // "release-checklist".
  body->NameBox()->SetText(" release-checklist ");
  h.Choose(*dialog, "Create skill");
  h.Landed();
  EXPECT_TRUE(h.Dialogs().empty());
  EXPECT_TRUE(
      std::filesystem::exists(std::filesystem::path(h.state->SkillsDir) / "release-checklist" / "SKILL.md"));
  // Success goes on to the editor, opened on the new skill with the description that was typed
  // into the dialog.
  ASSERT_TRUE(h.Skills().InEditor());
  EXPECT_EQ(h.Skills().Editing()->Name, "release-checklist");
  EXPECT_EQ(h.Skills().DescriptionArea()->Text(), "Checks a release before it ships.");

  // The same name again: the dialog closes and the service's sentence is shown.
  h.Skills().NewSkillRequested.Invoke();
  auto again = h.DialogAt(0);
  auto againBody = std::dynamic_pointer_cast<SkillNewDialogBody>(again->Content());
  againBody->NameBox()->SetText("release-checklist");
  againBody->DescriptionBox()->SetText("Twice.");
  h.Choose(*again, "Create skill");
  // One dialog is left and it is the refusal, so the creation dialog has closed. A taken name
  // differs here from an invalid one, which keeps the dialog open.
  ASSERT_EQ(h.Dialogs().size(), 1u);
  auto refused = h.DialogAt(0);
  EXPECT_EQ(refused->Title(), "Couldn't create the skill");
  ASSERT_EQ(refused->Buttons().size(), 1u);
  EXPECT_EQ(refused->Buttons()[0]->Text(), "OK");
  EXPECT_EQ(h.state->Skills->Create("release-checklist", "x").Error,
            "A skill named 'release-checklist' already exists in " + h.state->SkillsDir + ".");
}

TEST(ChatSkillsWiring, SavingAWritableSkillReturnsToTheListAndTheBuiltInStaysOpen) {
  SettingsHost h;
  test_support::FrameReadRefusal refusal;
  ASSERT_TRUE(h.state->Skills->Create("release-checklist", "Checks a release.").Created());
  h.OnFrame([&] { h.state->RefreshSkills(); });
  h.Landed();
  // Walks a copy, because saving inside the loop can lead to a new list while the loop is still
  // using the old one.
  for (const SkillEntry& entry : std::vector<SkillEntry>(h.Skills().SkillList())) {
    h.OnFrame([&] { h.Skills().OpenRequested.Invoke(entry); });
    h.Landed();
    ASSERT_TRUE(h.Skills().InEditor());
    h.OnFrame([&] {
      // The same draft is sent for both skills, so the outcome depends on the entry alone.
      h.Skills().SaveRequested.Invoke(entry,
                                      SkillDraft{entry.Name, "Edited.", std::nullopt, std::nullopt, "Body"});
    });
    h.Landed();
    // A writable skill is saved and the page returns to the list; a read-only one keeps the editor
    // open. InEditor therefore equals ReadOnly in both rounds.
    EXPECT_EQ(h.Skills().InEditor(), entry.ReadOnly) << entry.Name;
    // Leaves the editor that the read-only skill keeps open, so the next round starts from the
    // list.
    h.Skills().ShowLibrary();
    h.Landed();
  }
  // Opens the last listed skill through the service to see that the edited description was written
  // and is not just shown on the page.
  EXPECT_EQ(h.state->Skills->Open(h.Skills().SkillList().back()).Description, "Edited.");
}

// The skills folder is scanned once, off the frame: opening Settings again shows the kept scan and reads
// no skill; a change the program made scans again, and what it finds lands.
TEST(ChatSkillsWiring, SettingsShowTheKeptScanAndScanAgainOnlyAfterAChange) {
  SettingsHost h;
  test_support::FrameReadRefusal refusal;
  // The first scan runs off the frame, so it has to land before there is a kept one to compare
  // with.
  h.Landed();
  const SkillService::Scan kept = h.state->Skills->Cached();
  ASSERT_TRUE(kept);
  for (int i = 0; i < 2; ++i) {
    h.OnFrame([&] { h.state->Rail->SetSelectedIndex(h.state->RailIndex("Chats")); });
    h.Frame();
    h.OnFrame([&] { h.state->Rail->SetSelectedIndex(h.state->RailIndex("Settings")); });
    h.Landed();
    // Equality with the first scan after going to Chats and back shows that opening Settings did
    // not replace it.
    EXPECT_EQ(h.state->Skills->Cached(), kept);
  }
  const std::size_t before = h.Skills().SkillList().size();
  ASSERT_TRUE(h.state->Skills->Create("release-checklist", "Checks a release.").Created());
  h.OnFrame([&] { h.state->RefreshSkills(); });
  // Checked before Landed: a refresh made on the frame must not wait for the scan, so the count is
  // still the old one.
  EXPECT_EQ(h.Skills().SkillList().size(), before) << "the new scan lands; the click shows the kept one";
  h.Landed();
  EXPECT_EQ(h.Skills().SkillList().size(), before + 1);
}

// A skill another program puts into the skills folder shows on the page without a restart: the watch
// marks the kept scan stale and the scan made again on the pool lands. Moved in whole, as an editor
// saving elsewhere and moving the folder does.
TEST(ChatSkillsWiring, ASkillAnotherProgramAddsShowsOnceTheWatchFires) {
  SettingsHost h;
  h.Landed();
  const std::size_t before = h.Skills().SkillList().size();
  const std::filesystem::path skills(h.state->SkillsDir);
  // The skills folder may not exist yet, and this test needs it in place before the refresh that
  // starts the watch.
  std::filesystem::create_directories(skills);
  // Opening Settings again watches the folder made meanwhile.
  h.OnFrame([&] { h.state->RefreshSkills(); });
  h.Landed();

  const std::filesystem::path elsewhere = h.folder.Path() / "elsewhere";
  std::filesystem::create_directories(elsewhere);
  // The skill is written elsewhere and then moved in by one rename, so the watched folder receives
  // it complete. A rename of this kind needs both places on the same file system.
  std::filesystem::rename(SkillFiles::Scaffold(elsewhere.string(), "release-checklist", "Checks a release."),
                          skills / "release-checklist");
  // The file system reports the change at a time of its own choosing, so the test polls. It goes
  // on as soon as the list changes, and the ten seconds are spent only when nothing arrives.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (h.Skills().SkillList().size() == before && std::chrono::steady_clock::now() < deadline) {
    h.Landed();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(h.Skills().SkillList().size(), before + 1);
  const auto& listed = h.Skills().SkillList();
  EXPECT_TRUE(std::any_of(listed.begin(), listed.end(),
                          [](const SkillEntry& skill) { return skill.Name == "release-checklist"; }));

  // Removal has to be noticed by the same watch, without a refresh from the test, and it gets a
  // deadline of its own so that time spent above does not shorten it.
  std::filesystem::remove_all(skills / "release-checklist");
  const auto removal = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (h.Skills().SkillList().size() != before && std::chrono::steady_clock::now() < removal) {
    h.Landed();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(h.Skills().SkillList().size(), before);
}

}  // namespace
}  // namespace modules::chat
