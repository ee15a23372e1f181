/*
 * Builds the chat module on a temporary folder and drives its panes, Home page, project dialogs
 * and dictation the way a user would, checking what they show and what the store keeps. Tests put
 * settings, accounts, projects or replacement services in place before Build, then invoke events
 * or call the wiring functions directly. Reads, saves and replies finish off the frame and land on
 * a later one, so tests pump frames through ModuleFramesUntil, ScenesUntil or DialogOpened before
 * looking. Settle drains pending work before a test reads files back or ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ChatWiringFixture.h"
#include "WatchedCache.h"
#include "base/DateTime.h"
#include "base/Task.h"
#include "base/http/CurlHttpHandler.h"
#include "modules/chat/DictationDoubles.h"
#include "modules/chat/agents/FakeModelServer.h"
#include "modules/chat/agents/OpenAiChatClient.h"
#include "modules/chat/agents/OpenAiModelClient.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/ChatSessionRecorder.h"
#include "modules/chat/contracts/Dictation.h"
#include "modules/chat/contracts/ProjectDocument.h"
#include "modules/chat/formats/LocalChatCache.h"
#include "modules/chat/formats/LocalChatFile.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatHomePage.h"
#include "modules/chat/screens/ChatPaneDressing.h"
#include "modules/chat/screens/ChatProjectsWiring.h"
#include "modules/chat/screens/DictationWiring.h"
#include "modules/chat/screens/FolderBadge.h"
#include "modules/chat/screens/HomeWiring.h"
#include "modules/chat/screens/StagedDrawer.h"
#include "modules/chat/services/DictationService.h"
#include "support/FrameReadRefusal.h"
#include "support/HostileFile.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/IFileDialogService.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using module_test::ChatFolder;
using module_test::ChatHost;

// Keeps the pane's own order, so comparing the result with a vector checks which commands there
// are and the order they come in.
std::vector<std::string> CommandNames(const ChatPanel& pane) {
  std::vector<std::string> names;
  for (const ChatCommand& command : pane.Commands()) names.push_back(command.Name);
  return names;
}

// Keeps the order of the buttons, which lets a dialog test compare a whole button row at once.
// Each pointer is dereferenced unchecked, so the list must hold no null entry.
std::vector<std::string> Texts(const std::vector<std::shared_ptr<tirsane::Button>>& buttons) {
  std::vector<std::string> texts;
  for (const auto& button : buttons) texts.push_back(button->Text());
  return texts;
}

using ChatPaneWiring = wiring_test::WiredModuleTest;

// What Chat Home and a new chat say holds for the accounts there are: before any account the footer
// says so (and opens Accounts); an image is offered only where the active account takes one.
TEST(ChatAccountSentences, HomeAndANewChatSayWhatTheAccountsAllow) {
  // Two optionals steer each case. An empty Images skips the seeding, so no account exists, while
  // false and true both seed one that differs in image support alone. An empty OffersImage skips
  // the check on the image sentence. The second case thus seeds an account without images, expects
  // the footer "probe" and a hint that does not contain "Attach an image".
  const struct {
    const char* Name;
    std::optional<bool> Images;  // none: no account at all
    std::string Probe;
    std::optional<bool> OffersImage;  // none: the built-in server's own capabilities decide
  } cases[] = {{"no account", std::nullopt, "no account yet \u00b7 add one", std::nullopt},
               {"image attach off", false, "probe", false},
               {"image attach on", true, "probe", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The folder is declared before the host built on its path, so it is destroyed after the host.
    ChatFolder folder;
    ChatHost host(folder.Path());
    // Services are registered before Build, so that the state is composed with the fake clients.
    // The explicit conversion to the interface pointer makes the registration run under the
    // interface type.
    host.services.AddSingleton<IModelClientFactory>(
        std::shared_ptr<IModelClientFactory>(std::make_shared<wiring_test::FakeClientFactory>()));
    if (c.Images)
      wiring_test::Seed(host, [&](ChatSettingsData& settings) {
        settings.Accounts = base::wire::MakeList(std::vector<ProviderAccount>{
            wiring_test::Account("lab", "Lab", "http://127.0.0.1:9", *c.Images)});
        settings.ActiveAccountId = "lab";
      });
    auto state = host.Build();
    // The footer, the account flag and the hint are read straight after this call, with no frame
    // drawn between, so Refresh has to bring Home's texts up to date by itself.
    state->HomeWire->Refresh();
    EXPECT_EQ(state->HomePage->ProbeLink()->Text(), c.Probe);
    EXPECT_EQ(state->HomePage->AccountPresent(), c.Images.has_value());
    const std::string hint = state->PrimaryPane->EmptyHint()->Text();
    if (c.OffersImage) {
      EXPECT_EQ(hint.find("Attach an image") != std::string::npos, *c.OffersImage) << hint;
    }
    // rfind with position 0 can match at the very start and nowhere else, so this is a prefix
    // check. A hint with the words further along would give npos and fail.
    EXPECT_EQ(hint.rfind("Ask anything", 0), 0u);
    wiring_test::Settle(*state);
  }
}

TEST_F(ChatPaneWiring, ANewPaneIsDressedLikeThePrimaryAndRecordsOnItsOwn) {
  // The settings are stored before Build, and both panes are later held against the same values. A
  // setting that reaches the primary pane but is left out when the factory dresses a new one fails
  // in the second pass of the loop.
  wiring_test::Seed(host_, [](ChatSettingsData& settings) {
    settings.DefaultModel = "m9";
    settings.SystemPrompt = "Be brief.";
    settings.DefaultInteractionMode = "plan";
    settings.AutoApproveReadOnly = false;
    settings.RememberApprovals = true;
    settings.FontScale = 1.3f;
  });
  auto state = Build();
  const ChatPanel& primary = *state->PrimaryPane;
  std::shared_ptr<ChatPanel> second = state->Workbench->SecondPaneFactory();
  // A braced list in a range-for needs one element type. The first pointer is const because
  // primary is a const reference, so the second is cast to match it.
  for (const ChatPanel* pane : {&primary, static_cast<const ChatPanel*>(second.get())}) {
    EXPECT_EQ(pane->Model(), "m9");
    EXPECT_EQ(pane->SystemPrompt(), "Be brief.");
    EXPECT_EQ(pane->Mode(), ChatInteractionMode::Plan);
    EXPECT_FALSE(pane->AutoApproveReadOnly());
    EXPECT_TRUE(pane->RememberApprovals());
    EXPECT_FLOAT_EQ(pane->FontScale(), 1.3f);
    EXPECT_EQ(CommandNames(*pane), (std::vector<std::string>{"folders", "agents"}));
    EXPECT_TRUE(pane->GetStreamer());
  }
  // Recorders are keyed by the pane's address. Presence is asserted first because operator[] on a
  // standard map adds an empty entry for a missing key, which would blur the comparison of the two
  // recorders below.
  ASSERT_TRUE(state->PaneRecorders.contains(&primary));
  ASSERT_TRUE(state->PaneRecorders.contains(second.get()));
  EXPECT_NE(state->PaneRecorders[&primary], state->PaneRecorders[second.get()]);
}

TEST_F(ChatPaneWiring, EveryPanesStagedPromptsSurviveARestartWhicheverPaneSavedLast) {
  auto state = Build();
  state->Workbench->ToggleSplit();
  const std::shared_ptr<ChatPanel> first = state->Workbench->FirstPane();
  const std::shared_ptr<ChatPanel> second = state->Workbench->SecondPane();
  ASSERT_TRUE(second);
  first->Composer()->SetText("from the first pane");
  first->StageDraft();
  second->Composer()->SetText("from the second pane");
  second->StageDraft();
  const std::vector<std::string> both{"from the first pane", "from the second pane"};
  // Staged prompts belong to the panes together: after one frame the first pane lists the prompt
  // staged in the second too, in the order they were staged, and its link counts 2.
  wiring_test::Frame(*state);
  EXPECT_EQ(first->Staged(), both);
  EXPECT_EQ(first->StagedLink()->Text(), "staged · 2");

  // The drawer open in one pane follows what the other removes.
  first->StagedLink()->Clicked.Invoke();
  ASSERT_TRUE(first->StagedPanel()->IsOpen());
  // Index 0 is the prompt staged from the first pane, although the second pane removes it, because
  // both panes show the same list. One entry, "from the second pane", is left for the first pane
  // to show.
  second->RemoveStaged(0);
  wiring_test::Frame(*state);
  EXPECT_EQ(first->Staged(), std::vector<std::string>{"from the second pane"});
  // Removing the last prompt closes this pane's drawer within the call, before another frame is
  // drawn. The other pane is looked at after the next frame, when its list is empty and its link
  // has lost its text.
  first->RemoveStaged(0);
  EXPECT_FALSE(first->StagedPanel()->IsOpen());
  wiring_test::Frame(*state);
  EXPECT_TRUE(second->Staged().empty());
  EXPECT_EQ(second->StagedLink()->Text(), "");

  // The list was emptied above, so both prompts are staged again to give the restart something to
  // restore. The second pane stages last, and the first pane's prompt must still be in the stored
  // list.
  first->Composer()->SetText("from the first pane");
  first->StageDraft();
  second->Composer()->SetText("from the second pane");
  second->StageDraft();
  // The prompts have to be stored before a second host opens the same folder, or the restart would
  // read a file that is still missing them.
  wiring_test::Settle(*state);

  // The restarted module reads the file on the pool; the panes take what lands.
  module_test::ChatHost again(folder_.Path());
  // This object lives to the end of the test, so it is in force while the restarted module is
  // built and while its work settles.
  test_support::FrameReadRefusal refusal;
  auto restarted = again.Build();
  wiring_test::Settle(*restarted);
  EXPECT_EQ(restarted->PrimaryPane->Staged(), both);
}

// The save after a reply works from what the pane held when the reply completed: the pane may change
// on the render thread while the save runs on the pool.
TEST_F(ChatPaneWiring, MessagesAppendedDuringASaveAreNotInThatSave) {
  auto state = Build();
  ChatPanel& pane = *state->PrimaryPane;
  auto message = [](ChatRole role, std::string text) { return ChatMessage{role, std::move(text), nullptr}; };
  pane.LoadTranscript({message(ChatRole::User, "first"), message(ChatRole::Assistant, "one")});
  // The event is raised by hand to start the save that follows a reply, and the transcript is
  // replaced right after it with no frame between. The save must hold the two messages present at
  // this moment. Four messages, or a last text of "two", would mean that it read the pane later.
  pane.MessageCompleted.Invoke(*pane.Messages().back());
  pane.LoadTranscript({message(ChatRole::User, "first"), message(ChatRole::Assistant, "one"),
                       message(ChatRole::User, "second"), message(ChatRole::Assistant, "two")});
  wiring_test::Settle(*state);
  const auto& recorded = state->PaneRecorders[&pane]->Current();
  ASSERT_TRUE(recorded);
  // The chat is loaded back from the store instead of being read from the recorder, so the check
  // covers what was really written. Settle has run by now, so the save is no longer under way.
  const auto saved = state->Store->LoadSessionAsync(*recorded->Id, {}).Result();
  ASSERT_TRUE(saved);
  const auto transcript = saved->ToTranscript();
  ASSERT_EQ(transcript.size(), 2u);
  EXPECT_EQ(transcript.back().Text, "one");
  // The list of saved chats follows on the next frame.
  EXPECT_TRUE(
      wiring_test::ModuleFramesUntil(*state, [&] { return state->Workbench->Sessions().size() == 1; }));
}

// A reply the store cannot keep (here its folder is a file) is still on screen, and the pane says it was
// not saved rather than losing it without a word.
TEST_F(ChatPaneWiring, AReplyThatCannotBeSavedIsSaidInItsPane) {
  auto state = Build();
  // The store interface is cast to the file-backed cache to reach Root(), since the test changes
  // the files on disk itself. The assertion stops the test if another kind of store was composed.
  auto cache = std::dynamic_pointer_cast<LocalChatCache>(state->Store);
  ASSERT_TRUE(cache);
  const std::filesystem::path sessions = cache->Root() / "sessions";
  // The sessions folder is replaced by a plain file of the same name. Nothing can be created
  // beneath a file, so the save fails whatever rights the user running the test has, where taking
  // away permissions would not stop a privileged user.
  std::filesystem::remove_all(sessions);
  std::ofstream(sessions) << "not a folder";
  ChatPanel& pane = *state->PrimaryPane;
  pane.LoadTranscript(
      {ChatMessage{ChatRole::User, "first", nullptr}, ChatMessage{ChatRole::Assistant, "one", nullptr}});
  pane.MessageCompleted.Invoke(*pane.Messages().back());
  // Asserted, not merely expected, because the next line dereferences the optional notice and must
  // not run without one.
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return pane.Notice().has_value(); }));
  EXPECT_EQ(pane.Notice()->rfind("This conversation could not be saved: ", 0), 0u) << *pane.Notice();
  EXPECT_EQ(pane.Messages().size(), 2u);
  wiring_test::Settle(*state);
  // The blocking file goes after Settle, so the failing save has run its course before the path is
  // free again.
  std::filesystem::remove(sessions);
}

// A chat whose file is too large or damaged is left out of the list, which says so, file by file.
TEST_F(ChatPaneWiring, TheChatsListNamesChatsThatCannotBeOpened) {
  auto state = Build();
  auto cache = std::dynamic_pointer_cast<LocalChatCache>(state->Store);
  ASSERT_TRUE(cache);
  state->Store
      ->SaveSessionAsync(ChatSessionData::Create(
                             "ok", "m", {}, base::DateTime(2026, 3, 1, 0, 0, 0, base::DateTimeKind::Utc)),
                         {})
      .GetResult();
  const std::filesystem::path sessions = cache->Root() / "sessions";
  // The content is a lone brace, so the file is no valid chat either, yet the sentence expected
  // below speaks of its size. The size therefore has to be judged before the content is parsed.
  std::ofstream(sessions / "big.json") << "{";
  // One byte over the limit is the smallest size that must be refused, so the check also pins
  // where the limit lies.
  std::filesystem::resize_file(sessions / "big.json", LocalChatFile::MaxBytes + 1);  // sparse
  // The JSON breaks off inside the messages array. The id is still legible, but the document
  // cannot be parsed, which is the damaged case next to the oversized one.
  std::ofstream(sessions / "torn.json") << R"({"id":"torn","messages":[)";
  // Asks for a new listing and pumps frames until it has landed. The result is false if the
  // listing never ends, and both callers assert on it before they look at the rows.
  auto listed = [&] {
    state->Workbench->RefreshSessions();
    return wiring_test::ModuleFramesUntil(*state, [&] { return !state->Workbench->IsListing(); });
  };
  ASSERT_TRUE(listed());

  ASSERT_EQ(state->Workbench->Sessions().size(), 1u);
  // Sessions counts the one chat that opens, while the panel has three children: a sentence for
  // each unreadable file, then that chat. This is a reference to the live children, so after the
  // second listing below the same name shows the new rows.
  const auto& rows = state->Workbench->SessionList()->Children();
  ASSERT_EQ(rows.size(), 3u);
  // A row that is not a text block gives an empty string, so a wrong row fails the comparison
  // instead of dereferencing null. The index is not checked here, which is why the row count is
  // asserted before each use.
  auto textOf = [&](std::size_t i) {
    auto block = std::dynamic_pointer_cast<tirsane::TextBlock>(rows[i]);
    return block ? block->Text() : std::string();
  };
  EXPECT_EQ(textOf(0), "The chat \"big.json\" could not be opened: its file " +
                           (sessions / "big.json").string() +
                           " is larger than 64 MB, the most a chat file may hold.");
  EXPECT_EQ(textOf(1), "The chat \"torn.json\" could not be opened: its file " +
                           (sessions / "torn.json").string() +
                           " could not be read: it is damaged or not a chat file.");
  ASSERT_TRUE(state->Shell->SelectDestination("Chats"));
  wiring_test::Render(*state, *host_.app.Scene, "chat-list-unreadable-sessions.png");

  // With no readable chat left, the sentence stands alone, without the invitation of an empty list.
  state->Store->DeleteSessionAsync("ok", {}).GetResult();
  ASSERT_TRUE(listed());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(textOf(0).find("big.json"), std::string::npos);
}

// A model server that sends text and then closes the connection cleanly, without a finish reason or
// "[DONE]": the reply was cut short, so the pane shows it failed and the saved chat says so.
TEST_F(ChatPaneWiring, AReplyCutShortByTheServerIsShownAndSavedAsFailed) {
  test::FakeModelServer server;
  // Both pieces form one scripted answer, with nothing after the second. The pane is expected to
  // join them to "Hello", keep that text, and add the error after a blank line.
  server.Script({test::Sse::Text("Hel") + test::Sse::Text("lo")});
  auto client = std::make_shared<OpenAiModelClient>(std::make_shared<OpenAiChatClient>(
      server.BaseUrl(), std::nullopt, std::make_shared<base::http::CurlHttpHandler>()));
  auto state = Build();
  ChatPanel& pane = *state->PrimaryPane;
  // The streamer is replaced after Build, which overrides the one the pane was dressed with. The
  // lambda holds the client by shared pointer, so the client lives for as long as the pane can
  // still call it.
  pane.SetStreamer([client](ChatRequest request, base::CancellationToken token) {
    return client->StreamAsync(std::move(request), std::move(token));
  });
  pane.Send("q");
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return !pane.IsStreaming(); }));
  const std::string failed = "Hello\n\n(error: The model server ended the reply before it was finished.)";
  EXPECT_EQ(pane.Messages().back()->Text, failed);
  // The saved copy is compared with the same string as the pane's last message, so the failure
  // note must be part of the stored text and not just of the display. Settling first lets that
  // save finish.
  wiring_test::Settle(*state);
  const auto& recorded = state->PaneRecorders[&pane]->Current();
  ASSERT_TRUE(recorded);
  const auto saved = state->Store->LoadSessionAsync(*recorded->Id, {}).Result();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->ToTranscript().back().Text, failed);
}

TEST_F(ChatPaneWiring, AProjectSetsBothPromptsAndBringsItsDefaultAgentWhenNoneIsChosen) {
  wiring_test::Seed(host_, [](ChatSettingsData& settings) { settings.SystemPrompt = "Base."; });
  // The agents and the project are written through the host's own store before Build, so they are
  // in place when the panes are composed and the project is opened.
  auto store = host_.Provider().GetRequiredService<IChatStore>();
  for (auto [id, instructions] : {std::pair{"a1", "Sort the mail."}, std::pair{"b1", "Count the boxes."}}) {
    ChatAgentData agent;
    agent.Id = id;
    agent.Instructions = instructions;
    store->SaveAgentAsync(agent, {}).GetResult();
  }
  ChatProjectData project;
  project.Id = "p1";
  project.Name = "Harbour";
  project.Memory = "Harbour rules.";
  // The project names an agent by id, and a1 was saved above. Scoping to the project has to look
  // that agent up, because its instructions appear in the expected prompt and the project holds
  // nothing but the id.
  project.DefaultAgentId = "a1";
  store->SaveProjectAsync(project, {}).GetResult();
  auto state = Build();
  state->Workbench->ToggleSplit();
  ASSERT_TRUE(state->Workbench->SecondPane());

  // Scoping only starts the reads. Until ProjectContextLanded reports success, neither the
  // selected agent nor the prompts can be relied on.
  state->Workbench->ScopeToProject("p1");
  ASSERT_TRUE(wiring_test::ProjectContextLanded(*state));
  ASSERT_TRUE(state->SelectedAgent);
  EXPECT_EQ(state->SelectedAgent->Id, "a1");
  // The prompt is put together in a fixed order with a blank line between parts: the general
  // prompt, the project's memory, then the agent's instructions. Here that gives "Base.", "Harbour
  // rules." and "Sort the mail.". Both halves of the split are checked, as the project dresses
  // each of them.
  for (const auto& pane : {state->Workbench->FirstPane(), state->Workbench->SecondPane()})
    EXPECT_EQ(pane->SystemPrompt(), "Base.\n\nHarbour rules.\n\nSort the mail.");

  // A chosen agent stays when the project comes back.
  ChatAgentData other;
  other.Id = "b1";
  other.Instructions = "Count the boxes.";
  ChatPaneDressing::SelectAgent(state, std::make_shared<const ChatAgentData>(other));
  // Leaving the project takes its memory out of the middle of the prompt and keeps the rest, so
  // "Base." is followed directly by "Count the boxes.". This is checked without pumping a frame,
  // unlike entering a project, which has to read it.
  state->Workbench->ScopeToProject(std::nullopt);
  EXPECT_EQ(state->Workbench->SecondPane()->SystemPrompt(), "Base.\n\nCount the boxes.");
  state->Workbench->ScopeToProject("p1");
  ASSERT_TRUE(wiring_test::ProjectContextLanded(*state));
  // The project's default is still a1. Finding b1 here shows that the default applies when nothing
  // is chosen and does not replace a choice.
  EXPECT_EQ(state->SelectedAgent->Id, "b1");
  EXPECT_EQ(state->Workbench->FirstPane()->SystemPrompt(), "Base.\n\nHarbour rules.\n\nCount the boxes.");
}

TEST_F(ChatPaneWiring, AHomeMessageSelectsTheScopedAgentOrNoneWhenItIsGone) {
  auto state = Build();
  ChatAgentData kept;
  kept.Id = "a1";
  ChatPaneDressing::SelectAgent(state, std::make_shared<const ChatAgentData>(kept));
  // No scoped agent: the conversation's agent stays.
  state->HomeWire->Send("first");
  ASSERT_TRUE(state->SelectedAgent);
  EXPECT_EQ(state->SelectedAgent->Id, "a1");
  // No agent is saved under this id, so the lookup comes back empty. The message must then clear
  // the earlier choice of a1 instead of going out under an agent the user did not scope to.
  state->HomePage->ScopeToAgent("deleted");
  state->HomeWire->Send("second");
  // The scoped agent is read off the frame; the message goes once it has been.
  EXPECT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return !state->SelectedAgent; }));
}

TEST_F(ChatPaneWiring, FoldersFollowTheSavedSessionOfAPane) {
  auto state = Build();
  const auto& pane = state->PrimaryPane;
  // A chat never saved has no folders to edit or unlink.
  EXPECT_EQ(ChatProjectsWiring::OpenSessionFolders(state, pane), nullptr);
  // Settling first brings the pending work down, so that a count of zero after the request shows
  // that unlinking on an unsaved chat queued nothing.
  wiring_test::Settle(*state);
  pane->UnlinkFolderRequested.Invoke("/srv");
  EXPECT_EQ(state->Work->PendingCount(), 0u);

  ChatSessionData session;
  session.Id = "s1";
  LinkedFolder folder;
  folder.Path = "/srv/harbour";
  folder.Write = true;
  // A chat's folder list has optional elements, whereas a project's list, built further down,
  // holds plain folders. The element type has to match the field being assigned.
  session.Folders = base::wire::MakeList(std::vector<std::optional<LinkedFolder>>{folder});
  state->Store->SaveSessionAsync(session, {}).GetResult();
  // The pane is tied to the chat by id alone. The folders it shows come from calling its provider,
  // which gives the current answer at each call, so later checks call it again instead of keeping
  // a copy.
  state->Workbench->SetPaneSession(pane, "s1");
  EXPECT_TRUE(pane->HasSavedSession());
  EXPECT_EQ(pane->FoldersProvider()(), std::vector<LinkedFolder>{folder});
  // The folders' dialog shows once the chat is read.
  state->Shell->ShowPage(state->Workbench);
  // The pane has a scene once its page is shown and drawn, and the dialog needs that scene to
  // appear on. The assertion that follows guards this precondition.
  wiring_test::Render(*state, *host_.app.Scene);
  ASSERT_NE(pane->Scene(), nullptr);
  auto dialog = wiring_test::DialogOpened(*state, *host_.app.Scene,
                                          [&] { ChatProjectsWiring::OpenSessionFolders(state, pane); });
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->Title(), "Chat folders");
  // Its Save shows what it stores at once; an unlink shows what the unlink stored.
  dialog->Buttons().back()->Clicked.Invoke();
  // Nothing was changed in the dialog, so saving must give the same folder back with its write
  // flag. It is read before the work settles, which is how the test sees that Save does not wait
  // for the store.
  EXPECT_EQ(pane->FoldersProvider()(), std::vector<LinkedFolder>{folder});
  wiring_test::Settle(*state);
  pane->UnlinkFolderRequested.Invoke("/srv/harbour");
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return pane->FoldersProvider()().empty(); }));
  const auto stored = state->Store->LoadSessionAsync("s1", {}).Result();
  ASSERT_TRUE(stored);
  // A chat without folders may be stored with no list at all or with an empty one, and both count
  // as unlinked.
  EXPECT_TRUE(!stored->Folders || stored->Folders->empty());

  // A session deleted meanwhile shows no folders, though the workbench still names it.
  state->Workbench->SetPaneSession(pane, "gone");
  // No chat was ever saved under this id. The pane still reports a saved session, because that
  // answer follows from the id it was given, while the folders depend on what the store can load.
  EXPECT_TRUE(pane->HasSavedSession());
  EXPECT_TRUE(pane->FoldersProvider()().empty());
}

TEST_F(ChatPaneWiring, AHomeCaptionBeginningNoModelKeepsThePanesModel) {
  auto state = Build();
  ChatPanel& pane = *state->Workbench->ActivePane();
  // Each case pairs the caption on Home's model button with the model the pane must have after
  // sending. Captions that begin with "no model", in whatever letter case, are notices and leave
  // "m1" in place, while "qwen-7b" is a model name and replaces it.
  struct Case {
    const char* Caption;
    const char* Model;
  };
  for (const Case& c : {Case{"no models yet", "m1"}, Case{"No Model", "m1"}, Case{"NO MODEL here", "m1"},
                        Case{"qwen-7b", "qwen-7b"}}) {
    // The model is set back in each round, so a case cannot pass or fail because of what an
    // earlier one left behind.
    pane.SetModel("m1");
    state->HomePage->ModelButton()->SetText(c.Caption);
    state->HomeWire->Send("hello");
    EXPECT_EQ(state->Workbench->ActivePane()->Model(), c.Model) << c.Caption;
    wiring_test::Settle(*state);
  }
}

// Draws the module's scene until the condition holds, at most twenty seconds: a model server answers
// through it.
bool ScenesUntil(ChatCompositionState& state, tirsane::UiScene& scene, const std::function<bool()>& done) {
  // The steady clock keeps the limit right when the system time is changed. The deadline is tested
  // before each draw and the condition after it, so the condition always sees a scene that has
  // just been drawn.
  for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
       std::chrono::steady_clock::now() < deadline;) {
    wiring_test::Render(state, scene);
    if (done()) return true;
    // The short pause keeps the loop from spinning and gives the server and pool threads time to
    // make progress between draws.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// After a restart on Home, the active account's server lists its models while the chat pane is off
// screen: Home's model button names the model the pane then sends with, its picker offers what that
// server serves, and a message sent from Home reaches that server, asking for that model, and no other.
TEST(ChatHomeModel, AfterARestartHomeNamesTheActiveAccountsModelAndSendsToItsServerAlone) {
  // Both servers are declared before the host, so they outlive it, and a request still running
  // while the host is torn down has a server to end against.
  test::FakeModelServer serverA, serverB;
  // The scripted texts differ, so the reply shown in the pane tells by itself which server
  // answered.
  serverA.Script({test::Sse::Reply({"from A"})});
  serverB.Script({test::Sse::Reply({"from B"})});
  ChatFolder folder;
  ChatHost host(folder.Path());
  // No model stored for B: its pane takes the first its server lists.
  wiring_test::Seed(host, [&](ChatSettingsData& settings) {
    settings.Accounts = base::wire::MakeList(
        std::vector<ProviderAccount>{wiring_test::Account("a", "Server A", serverA.BaseUrl()),
                                     wiring_test::Account("b", "Server B", serverB.BaseUrl())});
    settings.ActiveAccountId = "b";
    settings.DefaultModel = std::string();
  });
  auto state = host.Build();
  auto& scene = *host.app.Scene;
  ASSERT_EQ(state->Shell->CurrentPage(), state->Shell->HomeHost());
  auto& caption = *state->HomePage->ModelButton();
  const auto frameUntil = [&](const std::function<bool()>& done) { return ScenesUntil(*state, scene, done); };
  // The caption is waited for, since the model list arrives from the server while Home is being
  // drawn. The pane is checked next, because naming a model on Home that the pane would not send
  // with is the mismatch to catch.
  EXPECT_TRUE(frameUntil([&] { return caption.Text() == "qwen3:8b"; })) << caption.Text();
  EXPECT_EQ(state->Workbench->FirstPane()->Model(), "qwen3:8b");
  EXPECT_EQ(state->HomePage->ModelChoices(), (std::vector<std::string>{"qwen3:8b", "llama3.2"}));
  wiring_test::Render(*state, scene, "chat-home-model-after-restart.png");

  state->HomeWire->Send("which server?");
  ChatPanel& pane = *state->Workbench->FirstPane();
  // All three conditions are needed. A pane that has not begun yet is not streaming either, the
  // emptiness check guards the call to back(), and the text shows that the finished message is the
  // reply and not the question.
  ASSERT_TRUE(frameUntil([&] {
    return !pane.IsStreaming() && !pane.Messages().empty() && pane.Messages().back()->Text == "from B";
  })) << (pane.Messages().empty() ? std::string("(nothing)") : pane.Messages().back()->Text);
  const auto bodies = serverB.ChatBodies();
  // Exactly one chat request is allowed, so the body examined next is the one that belongs to this
  // message.
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_NE(bodies.front().find(R"("model":"qwen3:8b")"), std::string::npos) << bodies.front();
  EXPECT_TRUE(serverA.ChatBodies().empty());
  // Not even a model listing goes to the account that is not active.
  for (const auto& heard : serverA.Requests())
    ADD_FAILURE() << "server A heard " << heard.Method << " " << heard.Path;
  wiring_test::Settle(*state);
}

// The projects page lists every project with its documents, and a project's dialog holds its
// documents too: both are read on the pool while the frame draws on, and land on the frame. A read
// that fails says why, on the page and over it.
TEST(ChatProjectsPage, ThePageAndAProjectsDialogAreReadOffTheFrame) {
  ChatFolder folder;
  ChatHost host(folder.Path());
  // The test keeps its own pointer to the store that it registers for the module. Through it,
  // reads can be held, made to fail, and asked which thread they ran on. It uses the cache folder
  // beneath the host's chat directory.
  auto cache = std::make_shared<WatchedCache>(
      std::filesystem::path(ChatAppOptions::ChatDirFor(folder.Path().string())) / "cache");
  host.services.AddSingleton<IChatStore>(std::shared_ptr<IChatStore>(cache));
  ChatProjectData project;
  project.Id = "p1";
  project.Name = "Harbour";
  cache->SaveProjectAsync(project, {}).GetResult();
  auto state = host.Build();
  auto& scene = *host.app.Scene;
  wiring_test::Render(*state, scene);
  // Collects the text blocks of the page, depth first. The content is fetched anew at each call,
  // so a page that was rebuilt when its read landed is seen in its present form.
  const auto pageTexts = [&] {
    std::vector<std::string> texts;
    // A lambda cannot name itself, so the recursion goes through a std::function captured by
    // reference.
    std::function<void(const tirsane::UiElement&)> collect = [&](const tirsane::UiElement& element) {
      if (const auto* block = dynamic_cast<const tirsane::TextBlock*>(&element))
        texts.push_back(block->Text());
      for (const auto& child : element.Children()) collect(*child);
    };
    collect(*state->Shell->ProjectsHost()->Content());
    return texts;
  };
  const auto listed = [&](const std::string& text) {
    const auto texts = pageTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };

  // The returned list is dropped. The call is made for its effect on the record, so that the
  // readers taken later are those from here on and not those of the setup.
  cache->TakeReaders();
  // Reads are held before they are asked for, which leaves them no chance to finish early. Without
  // this, a fast read could land before the checks below and hide whether the frame waited for it.
  cache->Hold();
  ChatProjectsWiring::ShowProjects(state);
  const std::size_t before = scene.Dialogs().size();
  // For an existing project the call returns null at once, because the dialog cannot be built
  // until the project is read. It shows up later as a new entry in the scene's dialogs, counted
  // against the number noted above.
  EXPECT_EQ(ChatProjectsWiring::OpenProject(state, "p1"), nullptr);
  // Five frames are drawn while the store is held. Getting through them shows that drawing does
  // not wait for the read, and the checks after them show that nothing half-read reaches the page.
  for (int i = 0; i < 5; ++i) wiring_test::Render(*state, scene);
  EXPECT_FALSE(listed("Harbour"));
  EXPECT_EQ(scene.Dialogs().size(), before);
  cache->Release();
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return listed("Harbour"); }));
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return scene.Dialogs().size() > before; }));
  auto dialog = std::dynamic_pointer_cast<tirsane::Dialog>(scene.Dialogs().back().Element);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->Title(), "Project \u2014 Harbour");
  dialog->Close();

  // The project's Edit, reached by keys, is ringed: 2 px outside its left edge, halfway down it.
  tirsane::Button* edit = nullptr;
  // A later match overwrites an earlier one, so the last "Edit" in tree order is kept. With a
  // single project stored, that is the button of its row.
  std::function<void(tirsane::UiElement&)> findEdit = [&](tirsane::UiElement& element) {
    if (auto* button = dynamic_cast<tirsane::Button*>(&element); button && button->Text() == "Edit")
      edit = button;
    for (const auto& child : element.Children()) findEdit(*child);
  };
  findEdit(*state->Shell->ProjectsHost()->Content());
  ASSERT_TRUE(edit);
  wiring_test::Render(*state, scene);
  // A surface of the test's own is drawn to, so that single pixels can be read back. The earlier
  // Render lays the page out, and the button's bounds are read after the frame drawn here.
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  scene.SetFocusByKeyboard(edit);
  scene.Render(surface->Canvas(), 0.016f);
  const tirsane::gfx::Rect bounds = edit->Bounds();
  // The left edge is cut to a whole number before 2 is taken off: a left edge at 100.6 becomes
  // 100, and the pixel read is at x 98, just outside the button.
  EXPECT_EQ(surface->ReadPixel(static_cast<int>(bounds.Left) - 2, static_cast<int>(bounds.MidY())),
            tirsane::Theme::Current()->Colors.Accent);
  scene.SetFocus(nullptr);
  // This thread is the one that draws the frames, so no read may carry its id. The check for an
  // empty list matters, because the loop would pass without testing anything if no read had been
  // recorded.
  const auto readers = cache->TakeReaders();
  EXPECT_FALSE(readers.empty());
  for (const std::thread::id reader : readers) EXPECT_NE(reader, std::this_thread::get_id());

  // The store's error text must come through word for word, since the page is searched for a block
  // equal to the whole sentence that ends with it.
  cache->FailWith("the disk went away");
  ChatProjectsWiring::ShowProjects(state);
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(
      *state, [&] { return listed("The projects could not be read: the disk went away"); }));
  auto refused =
      wiring_test::DialogOpened(*state, scene, [&] { ChatProjectsWiring::OpenProject(state, "p1"); });
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->Title(), "Project");
  // The failure is lifted before the next project is asked for, so the message for p9 comes from
  // the project being absent and not from a failing store.
  cache->FailWith(std::nullopt);
  refused->Close();
  // A project deleted meanwhile opens no dialog for a new one: it says the project is gone.
  auto gone = wiring_test::DialogOpened(*state, scene, [&] { ChatProjectsWiring::OpenProject(state, "p9"); });
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->Title(), "Project");
  gone->Close();
  wiring_test::Settle(*state);
}

// A message sent from Home into a project goes with the project's memory: the project is read off the
// frame, and the message waits for that read rather than going without it.
TEST(ChatHomeProject, AMessageSentFromHomeWaitsForItsProjectsMemory) {
  test::FakeModelServer server;
  server.Script({test::Sse::Reply({"noted"})});
  ChatFolder folder;
  ChatHost host(folder.Path());
  // The watched store replaces the module's own before Build, so the test can hold the project's
  // read while Home is sending.
  auto cache = std::make_shared<WatchedCache>(
      std::filesystem::path(ChatAppOptions::ChatDirFor(folder.Path().string())) / "cache");
  host.services.AddSingleton<IChatStore>(std::shared_ptr<IChatStore>(cache));
  wiring_test::Seed(host, [&](ChatSettingsData& settings) {
    settings.Accounts = base::wire::MakeList(
        std::vector<ProviderAccount>{wiring_test::Account("a", "Server A", server.BaseUrl())});
    settings.ActiveAccountId = "a";
    settings.DefaultModel = std::string();
  });
  ChatProjectData project;
  project.Id = "p1";
  project.Name = "Harbour";
  project.Memory = "Berths close at six.";
  cache->SaveProjectAsync(project, {}).GetResult();
  auto state = host.Build();
  auto& scene = *host.app.Scene;
  const auto frameUntil = [&](const std::function<bool()>& done) { return ScenesUntil(*state, scene, done); };
  // Home knows its model before the store is held, so the only thing the message is still waiting
  // for further down is the project.
  ASSERT_TRUE(frameUntil([&] { return state->HomePage->ModelButton()->Text() == "qwen3:8b"; }));
  state->HomePage->ScopeToProject("p1");
  ChatPanel& pane = *state->Workbench->FirstPane();

  cache->TakeReaders();
  cache->Hold();
  state->HomeWire->Send("when do the berths close?");
  // With the read held, five frames go by and neither the pane nor the server has seen the
  // message. Sending it at once and adding the memory afterwards would fail one of these two
  // checks.
  for (int i = 0; i < 5; ++i) wiring_test::Render(*state, scene);
  EXPECT_TRUE(pane.Messages().empty());
  EXPECT_TRUE(server.ChatBodies().empty());
  cache->Release();
  ASSERT_TRUE(frameUntil([&] {
    return !pane.IsStreaming() && !pane.Messages().empty() && pane.Messages().back()->Text == "noted";
  })) << (pane.Messages().empty() ? std::string("(nothing)") : pane.Messages().back()->Text);
  const auto bodies = server.ChatBodies();
  ASSERT_EQ(bodies.size(), 1u);
  // The memory is looked for in the body the server received, which shows that it went out with
  // the request and was not just set on the pane once the reply had begun.
  EXPECT_NE(bodies.front().find("Berths close at six."), std::string::npos) << bodies.front();
  EXPECT_EQ(state->Workbench->ProjectScope(), "p1");
  // The project was read once, on the pool.
  const auto readers = cache->TakeReaders("LoadProject");
  // A second load would mean that the message and the pane's scope each read the project by
  // themselves.
  ASSERT_EQ(readers.size(), 1u);
  EXPECT_NE(readers.front(), std::this_thread::get_id());
  wiring_test::Settle(*state);
}

// A chat's deletion that fails is kept for the close by the chat's title, as the list showed it.
TEST(ChatDeletion, AFailedDeletionIsNamedByTheChatsTitle) {
  ChatFolder folder;
  ChatHost host(folder.Path());
  auto cache = std::make_shared<WatchedCache>(
      std::filesystem::path(ChatAppOptions::ChatDirFor(folder.Path().string())) / "cache");
  host.services.AddSingleton<IChatStore>(std::shared_ptr<IChatStore>(cache));
  ChatSessionData session =
      ChatSessionData::Create("s1", "m", {}, base::DateTime(2026, 3, 1, 0, 0, 0, base::DateTimeKind::Utc));
  // The title differs from the id on purpose of the check at the end: a failure that named "s1"
  // would not match the expected text.
  session.Title = "Berth plans";
  cache->SaveSessionAsync(session, {}).GetResult();
  auto state = host.Build();
  state->Workbench->RefreshSessions();
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return !state->Workbench->IsListing(); }));
  ASSERT_EQ(state->Workbench->Sessions().size(), 1u);

  // Failures are to be kept from here on, and this is called before the deletion, so that the
  // failure is there to be read afterwards.
  state->Work->KeepFailures();
  cache->RefuseDeletions("the markers are locked");
  // The deletion is only started here and its refusal arrives later, so the test waits for the
  // failure list to fill before calling at(0), which would throw on an empty list.
  state->Workbench->DeleteSession("s1");
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return !state->Work->Failures().empty(); }));
  EXPECT_EQ(state->Work->Failures().at(0).What,
            "the deletion of the chat \u201c"
            "Berth plans\u201d");
  // The refusal is lifted before the remaining work is settled, so the rest of the test runs
  // against a store that deletes again.
  cache->RefuseDeletions(std::nullopt);
  wiring_test::Settle(*state);
}

// Stands in for the system's file dialogs and answers with tasks that are already complete, so no
// window opens and no frame is needed for the choice itself. Opening a file and picking a folder
// both give the fixed path, and saving gives no path. The path is not checked, which lets tests
// offer things that cannot be read or linked.
class FixedPathDialog final : public tirsane::IFileDialogService {
 public:
  explicit FixedPathDialog(std::string path) : path_(std::move(path)) {}
  Answer OpenFileAsync(const std::string&, const std::string&, const std::string&) override {
    return base::FromResult<std::optional<std::string>>(path_);
  }
  Answer SaveFileAsync(const std::string&, const std::string&, const std::string&) override {
    return base::FromResult<std::optional<std::string>>(std::nullopt);
  }
  Answer PickFolderAsync(const std::string&, const std::string&) override {
    return base::FromResult<std::optional<std::string>>(path_);
  }

 private:
  std::string path_;
};

TEST_F(ChatPaneWiring, SendingFromHomeDeliversAndClearsTheAttachments) {
  auto state = Build();
  const auto note = folder_.Path() / "note.txt";
  std::ofstream(note) << "remember this";
  // The dialog service is set on the scene before the attach event is raised, because the event
  // leads to a file being asked for at once.
  host_.app.Scene->SetFileDialogs(std::make_shared<FixedPathDialog>(note.string()));
  wiring_test::Render(*state, *host_.app.Scene);
  state->HomePage->AttachRequested.Invoke();
  // Read off the frame, attached on it.
  ASSERT_TRUE(
      wiring_test::ModuleFramesUntil(*state, [&] { return !state->HomeWire->PendingAttachments().empty(); }));
  EXPECT_EQ(state->HomeWire->PendingAttachments().size(), 1u);
  EXPECT_EQ(state->HomePage->AddButton()->Text(), "Add \u00b7 1");

  state->HomeWire->Send("summarise the note");
  EXPECT_TRUE(state->HomeWire->PendingAttachments().empty());
  EXPECT_EQ(state->HomePage->AddButton()->Text(), "Add");
  // The message is taken from the pane directly after Send, without pumping frames. The file's
  // text has become part of the message, so clearing Home's list of attachments loses nothing.
  const ChatMessage& sent = *state->Workbench->FirstPane()->Messages().front();
  EXPECT_NE(sent.Text.find("remember this"), std::string::npos);
  EXPECT_EQ(state->Shell->CurrentPage(), state->Workbench);
}

// The one chip of an attached file among the page's children; null when there is none.
std::shared_ptr<FolderBadge> ChipOn(const tirsane::UiElement& page) {
  // Walks the whole subtree, counting the chips and keeping the last one. A second chip makes the
  // result null as well, so a chip returned from here is known to be the only one on the page.
  std::shared_ptr<FolderBadge> found;
  std::size_t count = 0;
  std::function<void(const tirsane::UiElement&)> walk = [&](const tirsane::UiElement& element) {
    for (const auto& child : element.Children()) {
      if (auto chip = std::dynamic_pointer_cast<FolderBadge>(child)) {
        found = chip;
        ++count;
      }
      walk(*child);
    }
  };
  walk(page);
  return count == 1 ? found : nullptr;
}

// A file picked with Home's Add shows as a chip by its name before anything is sent, as the pane's do; its
// button takes it off, pressed or by the keys (which then go to the composer), and the message sent next
// carries no file.
TEST_F(ChatPaneWiring, HomesAddShowsThePickedFileByNameAndTakesItOff) {
  wiring_test::Seed(host_, [](ChatSettingsData& settings) {
    settings.Accounts = base::wire::MakeList(
        std::vector<ProviderAccount>{wiring_test::Account("a", "Server A", "http://127.0.0.1:9")});
    settings.ActiveAccountId = "a";
  });
  auto state = Build();
  auto& scene = *host_.app.Scene;
  const auto note = folder_.Path() / "berths.txt";
  std::ofstream(note) << "remember this";
  scene.SetFileDialogs(std::make_shared<FixedPathDialog>(note.string()));
  state->Rail->SetSelectedIndex(state->RailIndex("Home"));
  wiring_test::Render(*state, scene);
  ChatHomePage& home = *state->HomePage;
  // The chip of the one file picked, once it is read and the page laid out.
  const auto pick = [&]() -> std::shared_ptr<FolderBadge> {
    // Starts the attach, waits for the file to be read, then draws the page, since a chip has
    // usable bounds only after layout. A null result covers both a read that never landed and a
    // page without exactly one chip.
    home.AttachRequested.Invoke();
    if (!wiring_test::ModuleFramesUntil(*state,
                                        [&] { return !state->HomeWire->PendingAttachments().empty(); }))
      return nullptr;
    wiring_test::Render(*state, scene, "home-attached.png");
    return ChipOn(home);
  };
  struct Case {
    const char* Name;
    bool ByKeys;
  };
  // Each round attaches the file and takes it off again. The second round depends on the first
  // leaving nothing behind, because pick waits for the list to be non-empty and would otherwise
  // return before the new file was read.
  for (const Case c : {Case{"pressed", false}, Case{"by the keys", true}}) {
    SCOPED_TRACE(c.Name);
    const auto chip = pick();
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->Text()->Text(), "berths.txt");
    EXPECT_EQ(chip->Tag()->Text(), "text");
    EXPECT_TRUE(chip->IsVisible());
    const tirsane::gfx::Rect at = chip->Bounds();
    EXPECT_GT(at.Width(), 0.0f);
    // Y grows downwards, so a chip whose bottom is at or above the composer's top stands over it
    // without overlapping. The width check before it rules out a chip that exists but was given no
    // room.
    EXPECT_LE(at.Bottom, home.Composer()->Bounds().Top);
    EXPECT_EQ(home.AddButton()->Text(), "Add \u00b7 1");
    tirsane::Button& remove = *chip->UnlinkButton();
    // Both ways send real input through the scene instead of raising the button's event, so focus,
    // hit testing and key handling are covered too. The pointer goes to the middle of the button,
    // which must therefore be laid out and not covered.
    if (c.ByKeys) {
      scene.SetFocusByKeyboard(&remove);
      scene.KeyDown({tirsane::Key::Enter});
      scene.KeyUp({tirsane::Key::Enter});
    } else {
      const tirsane::gfx::Point middle{remove.Bounds().MidX(), remove.Bounds().MidY()};
      scene.PointerMove(middle);
      scene.PointerDown({middle, tirsane::PointerButton::Left, tirsane::KeyModifiers::None});
      scene.PointerUp({middle, tirsane::PointerButton::Left, tirsane::KeyModifiers::None});
    }
    EXPECT_TRUE(state->HomeWire->PendingAttachments().empty());
    EXPECT_FALSE(ChipOn(home));
    EXPECT_EQ(home.AddButton()->Text(), "Add");
    if (c.ByKeys) {
      // The focused button disappears together with its chip, so focus has to be handed on, or the
      // next key would have nowhere to go.
      EXPECT_EQ(scene.Focused(), home.Composer().get());
    }
    wiring_test::Render(*state, scene);
  }

  state->HomeWire->Send("when do the berths close?");
  ChatPanel& pane = *state->Workbench->FirstPane();
  // Two messages, the question and its reply, have to be there. Looking at streaming alone could
  // succeed before the sending has begun.
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(
      *state, [&] { return !pane.IsStreaming() && pane.Messages().size() >= 2; }));
  EXPECT_EQ(pane.Messages().front()->Text, "when do the berths close?");
  EXPECT_TRUE(pane.PendingNames().empty());
  // Requests are counted over all the clients that the factory made. The count of 1 shows that the
  // inner check ran on a request and did not pass because there was none, and that the message was
  // sent once.
  std::size_t asked = 0;
  for (const auto& client : factory_->Clients)
    for (const ChatRequest& request : client->Requests()) {
      ++asked;
      for (const ChatMessage& message : *request.Messages)
        EXPECT_EQ(message.Text.find("remember this"), std::string::npos) << message.Text;
    }
  EXPECT_EQ(asked, 1u);
}

// A chat's Add reads the file off the frame and attaches it on the frame; a file it cannot attach (here
// a FIFO) is said in a message over the pane, and nothing is attached.
TEST_F(ChatPaneWiring, APaneAttachesOnTheFrameAndSaysWhyAFileIsNotAttached) {
  auto state = Build();
  state->Shell->ShowPage(state->Workbench);
  wiring_test::Render(*state, *host_.app.Scene);
  // The pane is held by shared pointer and asked again after each attach, so its list of documents
  // is read as it stands then.
  const auto pane = state->Workbench->FirstPane();
  const auto note = folder_.Path() / "note.md";
  std::ofstream(note) << "# kept";
  host_.app.Scene->SetFileDialogs(std::make_shared<FixedPathDialog>(note.string()));
  pane->AttachFromDialog();
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return !pane->PendingDocuments().empty(); }));
  EXPECT_EQ(pane->PendingDocuments()[0].Content, "# kept");

  // Opening a FIFO for plain reading blocks until something opens it for writing, so the file's
  // kind has to be found out before a read that could wait forever.
  const test_support::HostileFile fifo(folder_.Path() / "pipe.md", test_support::HostileKind::Fifo);
  host_.app.Scene->SetFileDialogs(std::make_shared<FixedPathDialog>(fifo.Path().string()));
  pane->AttachFromDialog();
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return !host_.app.Scene->Dialogs().empty(); }));
  auto box = std::dynamic_pointer_cast<tirsane::Dialog>(host_.app.Scene->Dialogs().back().Element);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->Title(), "Not attached");
  auto text = std::dynamic_pointer_cast<tirsane::TextBlock>(box->Content());
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Text(), "Could not read '" + fifo.Path().string() + "': it is not a regular file.");
  // The note attached first is still there, so a refused file neither joins the list nor clears
  // it.
  EXPECT_EQ(pane->PendingDocuments().size(), 1u);
}

TEST(ChatFolderRows, RemovingTheMiddleFolderKeepsTheOthersWriteFlags) {
  // The rows and the caller share this vector through the shared pointer. A click in a row changes
  // the entries here, which is what the checks look at, so no result has to be collected from the
  // controls.
  auto folders = std::make_shared<std::vector<LinkedFolder>>();
  for (auto [path, write] : {std::pair{"/a", true}, std::pair{"/b", false}, std::pair{"/c", true}}) {
    LinkedFolder folder;
    folder.Path = path;
    folder.Write = write;
    folders->push_back(folder);
  }
  auto rows = std::make_shared<tirsane::StackPanel>();
  ChatProjectsWiring::FillFolderRows(rows, folders);
  ASSERT_EQ(rows->Children().size(), 3u);
  auto removeOf = [&](std::size_t row) {
    // In each row child 0 is the Write box and child 2 the remove button. The cast is unchecked,
    // so these positions have to follow the order in which FillFolderRows adds its children.
    return std::static_pointer_cast<tirsane::Button>(rows->Children()[row]->Children()[2]);
  };
  // Taking out "/b" moves "/c" from index 2 to index 1. Flags kept by row position would now give
  // "/c" the false that belonged to "/b", so the middle row, with a flag unlike its neighbours, is
  // the one removed.
  removeOf(1)->Clicked.Invoke();
  ASSERT_EQ(folders->size(), 2u);
  EXPECT_EQ((*folders)[0].Path, "/a");
  EXPECT_TRUE((*folders)[0].Write);
  EXPECT_EQ((*folders)[1].Path, "/c");
  EXPECT_TRUE((*folders)[1].Write);
  ASSERT_EQ(rows->Children().size(), 2u);
  auto writeOf = [&](std::size_t row) {
    return std::static_pointer_cast<tirsane::CheckBox>(rows->Children()[row]->Children()[0]);
  };
  EXPECT_TRUE(writeOf(1)->IsChecked());
  // The rebuilt rows act on the entries they now show.
  writeOf(1)->CheckedChanged.Invoke(false);
  // Row 1 now stands for "/c", the second of two entries. A handler that still used the old index
  // 2 would point past the end, and one tied to the wrong row would have changed "/a", which the
  // next check rules out.
  EXPECT_FALSE((*folders)[1].Write);
  EXPECT_TRUE((*folders)[0].Write);
}

TEST(ChatFolderRows, OneFolderHowEverItsPathIsSpelt) {
  // Paths are compared by what they name and not letter by letter. "/srv/a/../docs" goes into a
  // and back out, leaving "/srv/docs", and a trailing slash or "." changes nothing. The last two
  // pairs guard against comparing prefixes: "/srv/docs2" begins with "/srv/docs", and "/srv" is
  // its parent, yet neither is the same folder.
  const struct {
    const char* A;
    const char* B;
    bool Same;
  } rows[] = {{"/srv/docs", "/srv/docs", true},   {"/srv/docs", "/srv/docs/", true},
              {"/srv/./docs", "/srv/docs", true}, {"/srv/a/../docs", "/srv/docs", true},
              {"/srv/docs", "/srv/docs2", false}, {"/srv/docs", "/srv", false}};
  for (const auto& row : rows) EXPECT_EQ(ChatProjectsWiring::SameFolder(row.A, row.B), row.Same) << row.A;
}

// Linking a folder the list holds already adds no second row (with a second Write box), and a path that
// is no folder adds none: the list says why.
TEST_F(ChatPaneWiring, AFolderLinkedTwiceOrNoFolderAddsNoRowAndSaysSo) {
  auto state = Build();
  ChatProjectData project;
  project.Id = "p1";
  project.Name = "Harbour";
  LinkedFolder docs;
  docs.Path = "/srv/harbour/docs";
  project.Folders = base::wire::MakeList(std::vector<LinkedFolder>{docs});
  state->Store->SaveProjectAsync(project, {}).GetResult();
  // The path offered has a trailing slash, unlike the stored one, so a plain string comparison
  // would take it for a new folder.
  host_.app.Scene->SetFileDialogs(std::make_shared<FixedPathDialog>("/srv/harbour/docs/"));
  wiring_test::Render(*state, *host_.app.Scene);
  auto dialog = wiring_test::DialogOpened(*state, *host_.app.Scene,
                                          [&] { ChatProjectsWiring::OpenProject(state, "p1"); });
  ASSERT_TRUE(dialog);
  // The walk below appends to this list, so it has to be cleared before each new walk. Otherwise
  // texts from an earlier state of the dialog would be counted again.
  std::vector<std::string> texts;
  std::shared_ptr<tirsane::Button> link;
  std::function<void(const std::shared_ptr<tirsane::UiElement>&)> walk =
      [&](const std::shared_ptr<tirsane::UiElement>& element) {
        if (auto button = std::dynamic_pointer_cast<tirsane::Button>(element);
            button && button->Text() == "Link folder\u2026")
          link = button;
        if (auto block = std::dynamic_pointer_cast<tirsane::TextBlock>(element))
          texts.push_back(block->Text());
        for (const auto& child : element->Children()) walk(child);
      };
  walk(dialog->Content());
  ASSERT_TRUE(link);
  link->Clicked.Invoke();
  texts.clear();
  walk(dialog->Content());
  // Only blocks equal to the path are counted, so the row counts and the sentence that merely
  // contains the path does not. No frames are pumped after the click, because a folder that is
  // listed already is recognised within it.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "/srv/harbour/docs"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(),
                       "/srv/harbour/docs/ is linked already; its row above keeps its own Write box."),
            1);
  // The sentence wraps, and every line of it is read above the button.
  wiring_test::Render(*state, *host_.app.Scene, "chat-project-linked-twice.png");
  std::shared_ptr<tirsane::TextBlock> sentence;
  std::function<void(const std::shared_ptr<tirsane::UiElement>&)> find =
      [&](const std::shared_ptr<tirsane::UiElement>& element) {
        if (auto block = std::dynamic_pointer_cast<tirsane::TextBlock>(element);
            block && block->Text().find("linked already") != std::string::npos)
          sentence = block;
        for (const auto& child : element->Children()) find(child);
      };
  find(dialog->Content());
  ASSERT_TRUE(sentence);
  // Line count and bounds come from layout, hence the draw before the search. The button's top
  // must not lie above the sentence's bottom, or the lines that wrap would be hidden behind it.
  EXPECT_GT(sentence->LineCount(), 1u);
  EXPECT_LE(sentence->Bounds().Bottom, link->Bounds().Top);

  // Only a folder is linked: a FIFO or a device (here a link to one) is refused with the note, once
  // the look off the frame has landed; a real folder joins.
  const test_support::HostileFile fifo(folder_.Path() / "pipe", test_support::HostileKind::Fifo);
  const test_support::HostileFile device(folder_.Path() / "device", test_support::HostileKind::LinkToNull);
  // Offers a path, clicks, and pumps frames until the expected text is there exactly once. The
  // result is how many blocks show the bare path: 0 for a refusal, 1 for a new row, and -1 when
  // the text never came, so that a timeout cannot be taken for a refusal.
  const auto linkedAfter = [&](const std::filesystem::path& chosen, const std::string& said) {
    host_.app.Scene->SetFileDialogs(std::make_shared<FixedPathDialog>(chosen.string()));
    link->Clicked.Invoke();
    const bool landed = wiring_test::ModuleFramesUntil(*state, [&] {
      texts.clear();
      walk(dialog->Content());
      return std::count(texts.begin(), texts.end(), said) == 1;
    });
    return landed ? std::count(texts.begin(), texts.end(), chosen.string()) : -1;
  };
  EXPECT_EQ(linkedAfter(fifo.Path(), fifo.Path().string() + " is not a folder; only a folder can be linked."),
            0);
  EXPECT_EQ(
      linkedAfter(device.Path(), device.Path().string() + " is not a folder; only a folder can be linked."),
      0);
  // For a real folder the expected text is the path itself, so the wait ends when its row appears.
  EXPECT_EQ(linkedAfter(folder_.Path(), folder_.Path().string()), 1);
}

// A document is a file the user picks, of any size: it is read on the pool and the project takes it; a
// file over the cap is refused and the "Too large" message comes up on the frame.
TEST_F(ChatPaneWiring, ADocumentIsReadOffTheFrameAndOneOverTheCapIsRefusedUnread) {
  auto state = Build();
  ChatProjectData project;
  project.Id = "p1";
  project.Name = "Harbour";
  state->Store->SaveProjectAsync(project, {}).GetResult();
  ChatProjectsWiring::ShowProjects(state);
  wiring_test::Render(*state, *host_.app.Scene);
  const auto note = folder_.Path() / "tides.txt";
  std::ofstream(note) << "high water at six";
  const auto huge = folder_.Path() / "huge.bin";
  std::ofstream(huge) << "x";
  // Growing the file by its size alone makes it eight times the cap without the test having to
  // write that much data.
  std::filesystem::resize_file(huge, 8 * ProjectDocument::MaxBytes);

  // Reads the names back from the store, so a document counts once it is saved. A missing or empty
  // project list gives no names instead of being dereferenced.
  auto documentsOf = [&] {
    std::vector<std::string> names;
    auto projects = state->Store->ListProjectsAsync({}).Result();
    if (projects && !projects->empty() && projects->front().Documents)
      for (const ProjectDocument& document : *projects->front().Documents)
        names.push_back(document.Name.value_or(""));
    return names;
  };
  // The task is kept and frames are pumped until it completes, because part of its work lands on
  // the frame. Waiting in GetResult at this point would block the thread that draws those frames.
  // GetResult is called once the task is done, and would then pass on an error.
  base::Task<> adding = ChatProjectsWiring::AddDocumentFromFileAsync(state, "p1", note.string());
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return adding.IsCompleted(); }));
  adding.GetResult();
  EXPECT_EQ(documentsOf(), std::vector<std::string>{"tides.txt"});

  base::Task<> refusing = ChatProjectsWiring::AddDocumentFromFileAsync(state, "p1", huge.string());
  // The message is waited for before the task, and the document list must still hold "tides.txt"
  // alone once both have come.
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return !host_.app.Scene->Dialogs().empty(); }));
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return refusing.IsCompleted(); }));
  EXPECT_EQ(documentsOf(), std::vector<std::string>{"tides.txt"});
  std::filesystem::remove(huge);
  wiring_test::Settle(*state);
}

TEST_F(ChatPaneWiring, ANewProjectOffersNeitherDeleteNorSchedule) {
  auto state = Build();
  wiring_test::Render(*state, *host_.app.Scene);
  // Without an id there is nothing to read, so the dialog is returned directly. For an existing
  // project it comes up after a read, which is why the second half of the test goes through
  // DialogOpened.
  auto created = ChatProjectsWiring::OpenProject(state, std::nullopt);
  ASSERT_TRUE(created);
  EXPECT_EQ(created->Title(), "New project");
  EXPECT_TRUE(created->LeftButtons().empty());
  EXPECT_EQ(Texts(created->Buttons()), (std::vector<std::string>{"Cancel", "Save"}));
  // Button 0 is Cancel, as the row compared just above shows. It ends the first dialog before the
  // one for the stored project is opened.
  created->Buttons()[0]->Clicked.Invoke();

  ChatProjectData project;
  project.Id = "p1";
  project.Name = "Harbour";
  state->Store->SaveProjectAsync(project, {}).GetResult();
  LinkedFolder docs;
  docs.Path = "/srv/harbour/docs";
  docs.Write = true;
  project.Folders = base::wire::MakeList(std::vector<LinkedFolder>{docs});
  state->Store->SaveProjectAsync(project, {}).GetResult();
  ChatProjectsWiring::ShowProjects(state);
  wiring_test::Render(*state, *host_.app.Scene, "chat-projects-page.png");
  auto existing = wiring_test::DialogOpened(*state, *host_.app.Scene,
                                            [&] { ChatProjectsWiring::OpenProject(state, "p1"); });
  ASSERT_TRUE(existing);
  wiring_test::Render(*state, *host_.app.Scene, "chat-project-dialog.png");
  EXPECT_EQ(existing->Title(), "Project \u2014 Harbour");
  // Delete and Schedule act on a project that is already stored, so they appear here on the left
  // and are absent from the dialog of a new one.
  EXPECT_EQ(Texts(existing->LeftButtons()), (std::vector<std::string>{"Delete project", "Schedule\u2026"}));
}

// The project dialog opens with the keys in its name box.
TEST_F(ChatPaneWiring, ANewProjectsNameIsTypedAtOnce) {
  auto state = Build();
  wiring_test::Render(*state, *host_.app.Scene);
  auto created = ChatProjectsWiring::OpenProject(state, std::nullopt);
  ASSERT_TRUE(created);
  // Nothing is clicked or focused beforehand, so the text can only arrive if opening the dialog
  // put the focus in a text box by itself.
  host_.app.Scene->TypeText(u"Harbour");
  const auto* typed = dynamic_cast<const tirsane::TextBox*>(host_.app.Scene->Focused());
  ASSERT_TRUE(typed);
  // The focused box must lie inside this dialog. A text box on the page behind it could hold the
  // same text and would pass the other checks.
  EXPECT_TRUE(tirsane::UiScene::IsInSubtree(created.get(), typed));
  EXPECT_EQ(typed->Text(), "Harbour");
  created->Buttons()[0]->Clicked.Invoke();
}

// Projects › New project › Save: the page that asked lists the project as soon as it is stored, and
// drops it as soon as it is deleted.
TEST_F(ChatPaneWiring, TheProjectsPageShowsWhatItJustSaved) {
  auto state = Build();
  ChatProjectsWiring::ShowProjects(state);
  wiring_test::Render(*state, *host_.app.Scene);
  auto pageTexts = [&] {
    std::vector<std::string> texts;
    std::function<void(const tirsane::UiElement&)> collect = [&](const tirsane::UiElement& element) {
      if (const auto* block = dynamic_cast<const tirsane::TextBlock*>(&element))
        texts.push_back(block->Text());
      for (const auto& child : element.Children()) collect(*child);
    };
    collect(*state->Shell->ProjectsHost()->Content());
    return texts;
  };
  auto listed = [&](const std::string& name) {
    const auto texts = pageTexts();
    return std::find(texts.begin(), texts.end(), name) != texts.end();
  };
  auto created = ChatProjectsWiring::OpenProject(state, std::nullopt);
  ASSERT_TRUE(created);
  // The name box is found by its position, the second child of the dialog's content. The checked
  // cast turns a changed layout into a clear failure at the assertion below.
  auto* name = dynamic_cast<tirsane::TextBox*>(created->Content()->Children()[1].get());
  ASSERT_NE(name, nullptr);
  name->SetText("Harbour");
  created->Buttons().back()->Clicked.Invoke();  // Save
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return listed("Harbour"); }));
  wiring_test::Render(*state, *host_.app.Scene, "chat-projects-page-saved.png");

  // The test never chose an id for this project, so it is read back from the store before the
  // project can be opened by it.
  const auto projects = state->Store->ListProjectsAsync({}).Result();
  ASSERT_TRUE(projects && projects->size() == 1u);
  auto opened = wiring_test::DialogOpened(
      *state, *host_.app.Scene, [&] { ChatProjectsWiring::OpenProject(state, projects->front().Id); });
  ASSERT_TRUE(opened);
  // The first button on the left is Delete. The row must go from the page without the page being
  // asked for again, as it was after the save.
  opened->LeftButtons()[0]->Clicked.Invoke();  // Delete project
  EXPECT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return !listed("Harbour"); }));
}

// A thousand projects: the page scrolls, builds the rows around its view only, and reaches the last
// project at its end.
TEST_F(ChatPaneWiring, AThousandProjectsBuildOnlyTheRowsAroundTheView) {
  auto state = Build();
  // The projects are stored before the page is shown, so it meets the full thousand at its first
  // read.
  for (int n = 1; n <= 1000; ++n) {
    ChatProjectData project;
    project.Id = "p" + std::to_string(n);
    project.Name = "Project " + std::to_string(n);
    state->Store->SaveProjectAsync(project, {}).GetResult();
  }
  ChatProjectsWiring::ShowProjects(state);
  tirsane::UiScene& scene = *host_.app.Scene;
  const auto page = state->Shell->ProjectsHost()->Content();
  // The rows built, each as its project's name, and whether a project's row stands inside the view.
  const auto rows = [&] {
    std::vector<const tirsane::TextBlock*> names;
    std::function<void(const tirsane::UiElement&)> collect = [&](const tirsane::UiElement& element) {
      // The blank after "Project" belongs to the test: a heading such as "Projects" does not
      // match, so only the names given above are counted as rows.
      if (const auto* block = dynamic_cast<const tirsane::TextBlock*>(&element);
          block && block->Text().starts_with("Project "))
        names.push_back(block);
      for (const auto& child : element.Children()) collect(*child);
    };
    collect(*page);
    return names;
  };
  // A row counts when it lies wholly between the page's top and bottom edges. One that is built
  // just outside the view, or cut by an edge, does not.
  const auto inView = [&](const std::string& name) {
    for (const auto* row : rows())
      if (row->Text() == name && row->Bounds().Top >= page->Bounds().Top &&
          row->Bounds().Bottom <= page->Bounds().Bottom)
        return true;
    return false;
  };
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return !rows().empty(); }));
  wiring_test::Render(*state, scene);
  // The first and last names are asked of the store instead of being taken as 1 and 1000, since
  // its order may differ: sorted as text, "Project 1000" comes before "Project 2".
  const std::string first = state->Store->ListProjectsAsync({}).Result()->front().Name.value_or("");
  EXPECT_TRUE(inView(first));
  // The bound is loose on purpose of allowing rows to be built ahead of the view. It is far below
  // a thousand, so building the whole list fails it.
  EXPECT_LT(rows().size(), 200u);
  auto* scroll = dynamic_cast<tirsane::ScrollView*>(page.get());
  ASSERT_TRUE(scroll) << "the page scrolls";
  const std::string last = state->Store->ListProjectsAsync({}).Result()->back().Name.value_or("");
  // The offset asked for lies far beyond the content. Rows are built as they come near the view,
  // which can change the height of the content and so move its end, hence up to four rounds of
  // scrolling and drawing until the last project is in view.
  for (int i = 0; i < 4 && !inView(last); ++i) {
    scroll->SetScrollOffset(1e9);
    wiring_test::Render(*state, scene);
  }
  EXPECT_TRUE(inView(last));
  EXPECT_LT(rows().size(), 200u);
}

// A surface that only records what the wiring does to it.
struct SurfaceProbe final : IDictationSurface {
  DictationState State = DictationState::Idle;
  std::vector<std::string> Notices;
  std::vector<std::pair<std::string, bool>> Accepted;
  DictationState Dictation() const override { return State; }
  void SetDictation(DictationState state) override { State = state; }
  // A notice and an accepted text both end a dictation, so each puts the state back to Idle. The
  // recorded lists tell the two endings apart.
  void ShowDictationNotice(const std::string& text) override {
    Notices.push_back(text);
    State = DictationState::Idle;
  }
  void AcceptDictation(const std::string& text, bool sendNow) override {
    Accepted.emplace_back(text, sendNow);
    State = DictationState::Idle;
  }
};

using test::FixedTranscriber;
using test::HeardRecorder;

TEST(DictationWiring, WithoutARecorderPressingShowsTheSentenceAndReleasingDoesNothing) {
  // The wiring is attached to a bare page with a dispatcher and a work list of the test's own, so
  // nothing lands until the test drains it, and whatever was queued can be counted.
  auto dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  auto work = std::make_shared<application::PendingWork>();
  auto service = std::make_shared<DictationService>();
  ChatHomePage page;
  DictationWiring::Attach(
      page, service, [] { return false; }, work, dispatcher);
  page.DictationPressed.Invoke();
  EXPECT_EQ(page.DictationNotice(), "This build has no audio recorder configured.");
  EXPECT_EQ(page.Dictation(), IDictationSurface::DictationState::Idle);
  page.DictationReleased.Invoke();
  // Waiting for the work to go idle before draining makes the count meaningful: a result still on
  // its way would otherwise be missed. Zero shows that the release posted nothing to the frame.
  work->WhenIdleAsync().GetResult();
  EXPECT_EQ(dispatcher->Drain({}), 0);
  EXPECT_EQ(page.Dictation(), IDictationSurface::DictationState::Idle);
}

TEST(DictationWiring, OutcomesLandOnTheSurface) {
  SurfaceProbe surface;
  // The surface starts as if a dictation were being transcribed, so a return to Idle is a change
  // the result has to make. A recording that was too short ends quietly, with no notice and no
  // text.
  surface.State = IDictationSurface::DictationState::Transcribing;
  DictationWiring::Apply(surface, DictationResult::TooShortResult(), true);
  EXPECT_EQ(surface.State, IDictationSurface::DictationState::Idle);
  EXPECT_TRUE(surface.Notices.empty());
  EXPECT_TRUE(surface.Accepted.empty());

  // Each surface keeps its own state; the send choice is read when the text lands.
  auto dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  auto service = std::make_shared<DictationService>(std::make_shared<HeardRecorder>(),
                                                    std::make_shared<FixedTranscriber>("hi"));
  bool sendNow = false;
  // This second surface is never given to the wiring. It has to stay Idle while the first one
  // listens, which shows that the state is not shared through the service.
  SurfaceProbe other;
  for (bool send : {false, true}) {
    // The choice is handed over as a function that reads this variable, and the accepted pair has
    // to carry the value of the round: {"hi", false} first, then {"hi", true}.
    sendNow = send;
    DictationWiring::Begin(surface, *service);
    EXPECT_EQ(surface.State, IDictationSurface::DictationState::Listening);
    EXPECT_EQ(other.State, IDictationSurface::DictationState::Idle);
    auto finishing = DictationWiring::FinishAsync(
        surface, service, [&] { return sendNow; }, dispatcher);
    // The task ends once the result has been posted, not once it has been shown, so the surface is
    // still Transcribing here. Draining the dispatcher, as a frame would, is what applies the
    // result.
    finishing.GetResult();
    EXPECT_EQ(surface.State, IDictationSurface::DictationState::Transcribing);
    dispatcher->Drain({});
    EXPECT_EQ(surface.Accepted.back(), (std::pair<std::string, bool>{"hi", send}));
  }

  // A transcription made of blanks alone counts as nothing heard. It ends in a notice instead of
  // putting blank text into the composer.
  auto silent = std::make_shared<DictationService>(std::make_shared<HeardRecorder>(),
                                                   std::make_shared<FixedTranscriber>("  "));
  DictationWiring::Begin(surface, *silent);
  DictationWiring::FinishAsync(surface, silent, {}, dispatcher).GetResult();
  dispatcher->Drain({});
  EXPECT_EQ(surface.Notices.back(), DictationWiring::NothingHeardNotice);
}

}  // namespace
}  // namespace modules::chat
