// The Accounts, Data & sync and Advanced categories and the JSON view driven by the composition; the
// connection test runs against a real OpenAI-compatible peer, the npm package @dwmkerr/mock-llm on
// 127.0.0.1 at a free port, stopped with the test.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "ChatModuleFixture.h"
#include "application/PendingWork.h"
#include "base/ChildProcess.h"
#include "base/Files.h"
#include "base/Regex.h"
#include "modules/chat/agents/FakeModelServer.h"
#include "modules/chat/contracts/IApiKeyStore.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/screens/ChatAccountsWiring.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/settings/AccountCard.h"
#include "modules/chat/screens/settings/ChatAccountsSettings.h"
#include "modules/chat/screens/settings/ChatAdvancedSettings.h"
#include "modules/chat/screens/settings/ChatDataSyncSettings.h"
#include "modules/chat/screens/settings/ChatJsonSettings.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "modules/chat/screens/settings/ProviderTile.h"
#include "modules/chat/services/AccountsEditor.h"
#include "modules/chat/services/FileApiKeyStore.h"
#include "support/MemoryClipboard.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/Chip.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/PasswordBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/editor/EditorStatusStrip.h"
#include "tirsane/editor/JsonView.h"
#include "tirsane/gfx/FrameWork.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"

namespace modules::chat {
namespace {

using namespace std::chrono_literals;
using module_test::ChatFolder;
using module_test::ChatHost;
using module_test::Utc;

class KeysKept final : public IApiKeyStore {
 public:
  std::optional<std::string> Read(const std::string& id) const override {
    auto it = Keys.find(id);
    return it == Keys.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  void Keep(const std::string& id, const std::string& key) override { Keys[id] = key; }
  void Forget(const std::string& id) override { Keys.erase(id); }
  std::map<std::string, std::string> Keys;
};

ProviderAccount LocalAccount(std::string id, std::string name) {
  ProviderAccount account;
  account.Id = std::move(id);
  account.DisplayName = std::move(name);
  account.BaseUrl = "http://127.0.0.1:11434/v1";
  return account;
}

// The chat module over a folder with its settings page on the Accounts category.
struct AccountsHost {
  explicit AccountsHost(std::optional<ChatSettingsData> stored = std::nullopt) : host(folder.Path(), Utc(7)) {
    if (stored) host.Provider().GetRequiredService<IChatStore>()->SaveSettingsAsync(*stored, {}).Wait();
    state = host.Build();
    state->ApiKeys = keys;
    state->Shell->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    state->Rail->SetSelectedIndex(state->RailIndex("Settings"));
    Page().SetSelectedCategory(ChatSettingsCategory::Accounts);
    Frame();
  }
  void Frame() { host.app.Scene->Render(surface->Canvas(), 0.016f); }
  ChatSettingsPage& Page() { return *state->SettingsPage; }
  ChatAccountsSettings& Accounts() { return Page().AccountsCategory(); }
  ChatSettingsData Saved() {
    Settle();
    return *state->Store->LoadSettingsAsync({}).Result();
  }
  // A save with a key writes the key off the frame and lands on the frame after it: what it started
  // finishes, a frame applies it, and the settings' own write finishes.
  // The frame is drawn while waiting: a save lands on the frame between its steps, so a wait that held
  // the frame thread would wait for itself.
  void Settle() {
    for (int pass = 0; pass < 2; ++pass) {
      base::Task<> idle = host.app.Work->WhenIdleAsync();
      for (auto deadline = std::chrono::steady_clock::now() + 30s;
           !idle.IsCompleted() && std::chrono::steady_clock::now() < deadline;) {
        Frame();
        std::this_thread::sleep_for(1ms);
      }
      ASSERT_TRUE(idle.IsCompleted()) << "the settings' work did not end";
      Frame();
    }
  }
  // Frames until the connection test has reported.
  std::string TestLine() {
    for (auto deadline = std::chrono::steady_clock::now() + 30s;
         std::chrono::steady_clock::now() < deadline;) {
      Frame();
      const std::string line = Accounts().TestResultLine()->Text();
      if (line != "· testing…") return line;
      std::this_thread::sleep_for(20ms);
    }
    return "(no answer)";
  }
  void Save(const std::string& name) {
    Frame();
    Frame();
    surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name);
  }
  // A click at the middle of a control, through the scene as the window sends it.
  void Press(const tirsane::UiElement& element) {
    Frame();
    const tirsane::gfx::Point at{element.Bounds().MidX(), element.Bounds().MidY()};
    host.app.Scene->PointerMove(at);
    host.app.Scene->PointerDown({at});
    host.app.Scene->PointerUp({at});
    Frame();
  }

  ChatFolder folder;
  ChatHost host;
  std::shared_ptr<KeysKept> keys = std::make_shared<KeysKept>();
  std::shared_ptr<ChatCompositionState> state;
  std::unique_ptr<tirsane::gfx::Surface> surface = tirsane::gfx::Surface::Create(1280, 820);
};

// The document is written and checked off the frame: the text once it has landed.
std::string SettingsDocumentText(AccountsHost& h) {
  h.Page().JsonRequested.Invoke();
  h.Settle();
  return h.Page().Json().JsonText();
}

ChatSettingsData TwoAccounts() {
  ChatSettingsData settings;
  settings.Accounts = base::wire::MakeList(
      std::vector<ProviderAccount>{LocalAccount("home", "Home box"), LocalAccount("lab", "Lab box")});
  settings.ActiveAccountId = "home";
  return settings;
}

TEST(ChatAccountsWiring, TheListShowsTheBuiltInAccountAndTheStoredOnesWithTheActiveOneEdited) {
  AccountsHost h(TwoAccounts());
  const auto cards = h.Accounts().BuiltCards();
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0]->Row().Id, "ludrin");
  EXPECT_EQ(cards[0]->Row().Glyph, tirsane::IconGlyph::Bolt);
  EXPECT_FALSE(cards[0]->RemoveButton()->IsEnabled());
  EXPECT_EQ(cards[0]->RemoveButton()->Tooltip(), "Built in · cannot be removed");
  EXPECT_EQ(cards[1]->Row().Glyph, tirsane::IconGlyph::Computer);
  // The active account says so while it is edited too; the edit shows in its border.
  EXPECT_EQ(cards[1]->StatusChip()->Text(), "active");
  EXPECT_TRUE(cards[1]->IsEditing());
  EXPECT_EQ(cards[1]->ActivateButton(), nullptr);
  EXPECT_EQ(cards[2]->StatusChip()->Text(), "");
  ASSERT_NE(cards[2]->ActivateButton(), nullptr);
  ASSERT_NE(cards[0]->ActivateButton(), nullptr) << "the built-in account can be made active again";
  EXPECT_EQ(h.Accounts().EditorTitle()->Text(), "Home box");
  EXPECT_EQ(h.Accounts().ApiKeyBox()->Text(), "");
  EXPECT_EQ(h.Accounts().KeyLabel()->Text(), "API key — owner-only key file here, never synced");
  EXPECT_EQ(h.Page().Mode(), ChatSettingsMode::Edit);
}

TEST(ChatAccountsWiring, SelectingTheSelectedAccountChangesNothingAndAnotherShowsIt) {
  AccountsHost h(TwoAccounts());
  h.Accounts().AccountNameBox()->SetText("Home box, renamed");
  h.Page().AccountSelected.Invoke("home");
  EXPECT_EQ(h.Accounts().AccountNameBox()->Text(), "Home box, renamed");
  EXPECT_EQ(h.Accounts().EditorTitle()->Text(), "Home box");

  h.Page().AccountSelected.Invoke("lab");
  EXPECT_EQ(h.Accounts().EditorTitle()->Text(), "Lab box");
  EXPECT_TRUE(h.Accounts().Card(2)->IsEditing());
  EXPECT_EQ(h.Accounts().Card(1)->StatusChip()->Text(), "active");
  // The edit of the account left is kept for the save.
  h.Page().AccountSelected.Invoke("home");
  EXPECT_EQ(h.Accounts().AccountNameBox()->Text(), "Home box, renamed");
}

TEST(ChatAccountsWiring, SavingTheBuiltInAccountStoresNoKeyAndKeepsTheList) {
  AccountsHost h(TwoAccounts());
  h.Page().AccountSelected.Invoke("ludrin");
  EXPECT_FALSE(h.Accounts().AccountNameBox()->IsEnabled());
  EXPECT_FALSE(h.Accounts().ApiKeyBox()->IsEnabled());
  h.Accounts().ApiKeyBox()->SetText("sk-should-not-be-kept");
  h.Page().SaveRequested.Invoke();
  EXPECT_TRUE(h.keys->Keys.empty());
  const ChatSettingsData saved = h.Saved();
  std::vector<std::string> ids;
  for (const ProviderAccount& account : *saved.Accounts) ids.push_back(account.Id.value_or(""));
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"home", "lab"}));
  EXPECT_EQ(saved.ActiveAccountId, "home");
}

// A key a request header cannot carry is refused as it is typed, by Save and by Test connection alike:
// the line under the form says why, and nothing of it is kept.
TEST(ChatAccountsWiring, AKeyAHeaderCannotCarryIsRefusedWithASentence) {
  AccountsHost h(TwoAccounts());
  h.Page().AccountSelected.Invoke("lab");
  h.Accounts().AccountNameBox()->SetText("Lab, renamed");
  h.Accounts().ApiKeyBox()->SetText("sk-lab\r\nX-Injected: yes");
  h.Page().SaveRequested.Invoke();
  EXPECT_TRUE(h.keys->Keys.empty());
  EXPECT_NE(h.Accounts().TestResultLine()->Text().find("line break"), std::string::npos)
      << h.Accounts().TestResultLine()->Text();
  // Named first: a range over a temporary's list would read it after the temporary is gone.
  const ChatSettingsData saved = h.Saved();
  for (const ProviderAccount& account : *saved.Accounts) EXPECT_NE(account.DisplayName, "Lab, renamed");
  h.Accounts().TestResultLine()->SetText("");
  h.Accounts().ApiKeyBox()->SetText(std::string(5000, 'k'));
  h.Page().TestConnectionRequested.Invoke();
  EXPECT_NE(h.Accounts().TestResultLine()->Text().find("longer than 4096"), std::string::npos)
      << h.Accounts().TestResultLine()->Text();
}

TEST(ChatAccountsWiring, ActiveOffKeepsTheActiveAccountForAnExistingOneAndOnMovesItToANewDraft) {
  AccountsHost h(TwoAccounts());
  h.Page().AccountSelected.Invoke("lab");
  EXPECT_FALSE(h.Accounts().MakeActiveToggle()->IsOn());
  EXPECT_TRUE(h.Accounts().MakeActiveToggle()->IsEnabled());
  h.Accounts().ApiKeyBox()->SetText("sk-lab");
  h.Page().SaveRequested.Invoke();
  EXPECT_EQ(h.Saved().ActiveAccountId, "home");
  // The caption beside the cards says how the active account is switched.
  h.Page().Layout();
  const std::string caption = h.Accounts().ListCaption()->Text();
  EXPECT_EQ(caption.rfind("Chats, agents and runs use the active account.", 0), 0u) << caption;
  EXPECT_EQ(h.keys->Keys, (std::map<std::string, std::string>{{"lab", "sk-lab"}}));
  // The key never reaches a file of the chat folder.
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(h.folder.Path())) {
    if (!entry.is_regular_file()) continue;
    ++files;
    EXPECT_EQ(base::Files::ReadAllText(entry.path()).find("sk-lab"), std::string::npos) << entry.path();
  }
  EXPECT_GT(files, 0);

  h.Page().AddAccountRequested.Invoke();
  EXPECT_EQ(h.Page().Mode(), ChatSettingsMode::Create);
  EXPECT_TRUE(h.Accounts().MakeActiveToggle()->IsOn());
  h.Accounts().Tiles()[0]->Picked.Invoke();
  EXPECT_FALSE(h.Accounts().BaseUrlBox()->Text().empty());
  h.Accounts().AccountNameBox()->SetText("Fresh");
  h.Accounts().BaseUrlBox()->SetText("https://fresh.example:9000/v1");
  h.Page().SaveRequested.Invoke();
  const ChatSettingsData saved = h.Saved();
  ASSERT_EQ(saved.Accounts->size(), 3u);
  EXPECT_EQ(saved.ActiveAccountId, (*saved.Accounts)[2].Id);
  EXPECT_EQ((*saved.Accounts)[2].DisplayName, "Fresh");
  EXPECT_EQ(h.Page().Mode(), ChatSettingsMode::Edit);
  // The panes now talk to the new active account.
  EXPECT_EQ(h.state->PrimaryPane->ServerLabel(), "fresh.example:9000");
  EXPECT_NE(h.state->ModelClient, nullptr);
}

// Clicked as a user does on a fresh profile: Add account, a provider tile, Create with the active
// toggle left on. The tile seeds the address even when it is the one the new draft already shows as
// selected (the OpenAI-compatible one, for the draft's bare "https://"); the new account is the active
// one and the panes talk to it (its card reads "active", its border says it is edited); the provider
// reads back as the one the address suggests.
TEST(ChatAccountsWiring, AnAccountCreatedByClicksBecomesActiveAndReadsBackItsProvider) {
  struct Case {
    std::size_t Tile;
    std::optional<std::string> Url;  // none keeps the tile's seeded address
    std::string Provider;
    std::string Host;  // the panes' server label once the account is active: the port unless the scheme's
  };
  const std::vector<Case> cases{
      {2, std::nullopt, "OpenAI-compatible", "api.openai.com"},
      {0, std::nullopt, "Ollama", "127.0.0.1:11434"},
      {3, std::nullopt, "Anthropic", "api.anthropic.com"},
      // An address of neither local preset nor the secure scheme is guessed as a custom server.
      {2, "http://127.0.0.1:8080/v1", "Custom", "127.0.0.1:8080"},
  };
  for (const Case& c : cases) {
    AccountsHost h;
    ASSERT_EQ(h.Accounts().CardCount(), 1u);
    h.Press(*h.Accounts().AddAccountButton());
    ASSERT_EQ(h.Page().Mode(), ChatSettingsMode::Create);
    // The card's title row names the draft as its row in the list does, never blank.
    EXPECT_EQ(h.Accounts().EditorTitle()->Text(), "New account");
    h.Press(*h.Accounts().Tiles()[c.Tile]);
    EXPECT_EQ(h.Accounts().BaseUrlBox()->Text(),
              AccountsEditor::PresetSeed(ChatAccountsWiring::Presets()[c.Tile].Id).first);
    h.Accounts().AccountNameBox()->SetText("Mine");
    if (c.Url) h.Accounts().BaseUrlBox()->SetText(*c.Url);
    EXPECT_TRUE(h.Accounts().MakeActiveToggle()->IsOn());
    h.Press(*h.Accounts().SaveButton());
    ASSERT_EQ(h.Page().Mode(), ChatSettingsMode::Edit) << c.Provider;

    const ChatSettingsData saved = h.Saved();
    ASSERT_TRUE(saved.Accounts);
    ASSERT_EQ(saved.Accounts->size(), 1u);
    EXPECT_EQ(saved.ActiveAccountId, (*saved.Accounts)[0].Id) << c.Provider;
    const auto cards = h.Accounts().BuiltCards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_FALSE(cards[0]->Row().IsActive);
    EXPECT_TRUE(cards[1]->Row().IsActive) << c.Provider;
    EXPECT_EQ(cards[1]->StatusChip()->Text(), "active");
    EXPECT_TRUE(cards[1]->IsEditing());
    EXPECT_EQ(h.Accounts().ProviderPicker()->SelectedItem(), c.Provider);
    EXPECT_EQ(h.state->PrimaryPane->ServerLabel(), c.Host) << c.Provider;
  }
}

TEST(ChatAccountsWiring, TheModuleKeepsATypedKeyInAnOwnerOnlyFileOutsideTheSettings) {
  ChatFolder folder;
  ChatHost host(folder.Path(), Utc(7));
  host.Provider().GetRequiredService<IChatStore>()->SaveSettingsAsync(TwoAccounts(), {}).Wait();
  auto state = host.Build();
  ASSERT_NE(std::dynamic_pointer_cast<FileApiKeyStore>(state->ApiKeys), nullptr);
  state->SettingsPage->AccountSelected.Invoke("lab");
  state->SettingsPage->AccountsCategory().ApiKeyBox()->SetText("sk-lab-secret");
  state->SettingsPage->SaveRequested.Invoke();
  // The key is written off the frame; the rest of the save lands on the frame after it.
  host.app.Work->WhenIdleAsync().Wait();
  state->Dispatcher->Drain({});
  host.app.Work->WhenIdleAsync().Wait();
  EXPECT_EQ(state->ApiKeys->Read("lab"), "sk-lab-secret");
  const std::filesystem::path keys = std::filesystem::path(state->ChatDir) / "keys";
  ASSERT_TRUE(std::filesystem::is_directory(keys));
  for (const auto& entry : std::filesystem::directory_iterator(keys))
    EXPECT_EQ(entry.status().permissions() &
                  (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none)
        << entry.path();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
    if (!entry.is_regular_file() || entry.path().parent_path() == keys) continue;
    EXPECT_EQ(base::Files::ReadAllText(entry.path()).find("sk-lab-secret"), std::string::npos)
        << entry.path();
  }
  // The box never shows a kept key back.
  EXPECT_EQ(state->SettingsPage->AccountsCategory().ApiKeyBox()->Text(), "");
}

// Another program holds the key file's lock (a descriptor of the test's own: flock belongs to the open
// file, so it contends as another process would). The press returns at once, the frame goes on, and
// when the store's patience runs out the line says which file is held and the form keeps what was
// typed; nothing of the save is written. Once the lock is let go, Save saves.
TEST(ChatAccountsWiring, ASaveWhileTheKeyFileIsLockedElsewhereNeverWaitsOnTheFrameAndSaysSo) {
  AccountsHost h(TwoAccounts());
  const std::filesystem::path keyFolder = h.folder.Path() / "held-keys";
  std::filesystem::create_directories(keyFolder);
  auto store = std::make_shared<FileApiKeyStore>(keyFolder, 300ms);
  h.state->ApiKeys = store;
  const std::filesystem::path lockFile = keyFolder / FileApiKeyStore::LockName;
  const int held = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  std::atomic<bool> letGo = false;
  // Let go in the end whatever happens, so a save that waits on the frame fails the test, not hangs it.
  std::jthread holder([&] {
    std::this_thread::sleep_for(3s);
    letGo = true;
    ::close(held);
  });

  h.Page().AccountSelected.Invoke("lab");
  h.Accounts().AccountNameBox()->SetText("Lab, renamed");
  h.Accounts().ApiKeyBox()->SetText("sk-lab");
  h.Page().SaveRequested.Invoke();
  EXPECT_FALSE(letGo) << "the save waited on the frame for the lock";
  EXPECT_EQ(h.Accounts().TestResultLine()->Text(), "· saving…");
  // A second press while the first is under way starts nothing of its own.
  h.Page().SaveRequested.Invoke();
  std::string line;
  for (auto deadline = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < deadline;) {
    h.Frame();
    line = h.Accounts().TestResultLine()->Text();
    if (line != "· saving…") break;
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_FALSE(letGo) << "the refusal came only once the lock was let go";
  EXPECT_EQ(line.rfind("Not saved: 'api-keys.json.lock' is held by another program", 0), 0u) << line;
  const std::string whole = h.Accounts().TestResultLine()->Tooltip().value_or("");
  EXPECT_NE(whole.find("(in '" + keyFolder.string() + "')"), std::string::npos) << whole;
  EXPECT_EQ(h.Accounts().AccountNameBox()->Text(), "Lab, renamed");
  EXPECT_EQ(h.Accounts().ApiKeyBox()->Text(), "sk-lab");
  EXPECT_EQ(h.Accounts().EditorTitle()->Text(), "Lab box");
  h.Settle();
  for (const ProviderAccount& account : *h.state->Settings.Accounts)
    EXPECT_NE(account.DisplayName, "Lab, renamed");
  EXPECT_EQ(store->Read("lab"), std::nullopt);

  holder.join();
  h.Page().SaveRequested.Invoke();
  h.Settle();
  bool renamed = false;
  for (const ProviderAccount& account : *h.state->Settings.Accounts)
    renamed |= account.DisplayName == "Lab, renamed";
  EXPECT_TRUE(renamed);
  EXPECT_EQ(store->Read("lab"), "sk-lab");
  EXPECT_EQ(h.Accounts().ApiKeyBox()->Text(), "");
}

// At the smallest window a new account's form scrolls in its card, and Create's outcome sits under the
// key box, below what the card shows: the line is scrolled into view whenever it says something, so a
// save never ends unseen. The key file is held elsewhere, so the save is seen under way, then refused.
TEST(ChatAccountsWiring, SavesOutcomeLineIsScrolledIntoViewAtTheSmallestWindow) {
  AccountsHost h(TwoAccounts());
  const std::filesystem::path keyFolder = h.folder.Path() / "held-keys";
  std::filesystem::create_directories(keyFolder);
  h.state->ApiKeys = std::make_shared<FileApiKeyStore>(keyFolder, 300ms);
  const int held =
      ::open((keyFolder / FileApiKeyStore::LockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  h.surface = tirsane::gfx::Surface::Create(1024, 700);
  h.state->Shell->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1024, 700));
  h.Frame();
  h.Page().AddAccountRequested.Invoke();
  h.Frame();
  h.Accounts().AccountNameBox()->SetText("Held account");
  h.Accounts().BaseUrlBox()->SetText("http://127.0.0.1:9/v1");
  h.Accounts().ApiKeyBox()->SetText("sk-held");
  h.Frame();
  const tirsane::UiElement& line = *h.Accounts().TestResultLine();
  const tirsane::UiElement* view = line.Parent();
  while (view && !dynamic_cast<const tirsane::ScrollView*>(view)) view = view->Parent();
  ASSERT_NE(view, nullptr);
  const auto inView = [&](const std::string& when) {
    h.Frame();
    EXPECT_GE(line.Bounds().Top, view->Bounds().Top) << when;
    EXPECT_LE(line.Bounds().Bottom, view->Bounds().Bottom)
        << when << ": the line is below what its card shows";
  };
  h.Page().SaveRequested.Invoke();
  ASSERT_EQ(h.Accounts().TestResultLine()->Text(), "\u00b7 saving\u2026");
  inView("saving");
  std::string said;
  for (auto deadline = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < deadline;) {
    h.Frame();
    said = h.Accounts().TestResultLine()->Text();
    if (said != "\u00b7 saving\u2026") break;
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(said.rfind("Not saved: ", 0), 0u) << said;
  inView("refused");
  ::close(held);
  h.Settle();
}

// A removed account's key is forgotten only when the removal is saved: until then the settings still
// hold the account, and it must not come back keyless.
TEST(ChatAccountsWiring, CancelDropsTheDraftAndASavedRemovalForgetsTheAccountsKey) {
  AccountsHost h(TwoAccounts());
  h.keys->Keep("lab", "sk-lab");
  h.Page().AddAccountRequested.Invoke();
  ASSERT_EQ(h.Accounts().CardCount(), 4u);
  h.Save("chat-settings-accounts-new.png");
  h.Page().CancelRequested.Invoke();
  EXPECT_EQ(h.Accounts().CardCount(), 3u);
  EXPECT_EQ(h.Page().Mode(), ChatSettingsMode::Edit);

  h.Page().RemoveAccountRequested.Invoke("ludrin");
  EXPECT_EQ(h.Accounts().CardCount(), 3u);
  h.Page().RemoveAccountRequested.Invoke("lab");
  EXPECT_EQ(h.Accounts().CardCount(), 2u);
  EXPECT_EQ(h.keys->Keys.count("lab"), 1u);
  h.Page().SaveRequested.Invoke();
  h.Settle();
  EXPECT_TRUE(h.keys->Keys.empty());
  const ChatSettingsData saved = h.Saved();
  ASSERT_TRUE(saved.Accounts);
  for (const auto& account : *saved.Accounts) EXPECT_NE(account.Id, "lab");
}

// Accounts A and B, each its own model server: the active account is switched both ways from the page,
// by a card's "Make active" and by the editor's switch and Save, each pressed through the scene as the
// window sends it; the page shows which account is active and the next chat reaches that account's
// server, and no other.
TEST(ChatAccountsWiring, AStoredAccountIsMadeActiveFromItsCardOrItsEditorAndTheNextChatReachesIt) {
  test::FakeModelServer serverA, serverB;
  serverA.Script({test::Sse::Reply({"from A"})});
  serverB.Script({test::Sse::Reply({"from B"})});
  ChatSettingsData stored;
  ProviderAccount a = LocalAccount("a", "Server A"), b = LocalAccount("b", "Server B");
  a.BaseUrl = serverA.BaseUrl();
  b.BaseUrl = serverB.BaseUrl();
  stored.Accounts = base::wire::MakeList(std::vector<ProviderAccount>{a, b});
  stored.ActiveAccountId = "a";
  // A model only A's server is asked for: B's lists "qwen3:8b" and "llama3.2".
  stored.DefaultModel = "probe-model-A";
  AccountsHost h(stored);

  enum class Way { Card, Editor };
  struct Case {
    const char* name;
    Way way;
    std::string target;
    std::string reply;  // what the next chat shows
  };
  const std::string noModel =
      "*No model connected — add or activate an account in Chat › Settings › Accounts.*";
  const Case cases[] = {
      {"A to B by B's card", Way::Card, "b", "from B"},
      {"B to A by A's editor", Way::Editor, "a", "from A"},
      {"A to B by B's editor", Way::Editor, "b", "from B"},
      {"B to A by A's card", Way::Card, "a", "from A"},
      // The built-in account has no server here: nothing is sent anywhere, and the pane says so.
      {"A to the built-in account by its card", Way::Card, "ludrin", noModel},
      {"back to B by B's card", Way::Card, "b", "from B"},
      {"back to A by A's card", Way::Card, "a", "from A"},
  };
  auto cardOf = [&h](const std::string& id) -> std::shared_ptr<AccountCard> {
    for (const auto& card : h.Accounts().BuiltCards())
      if (card->Row().Id == id) return card;
    return nullptr;
  };
  for (const Case& c : cases) {
    const auto before = std::make_pair(serverA.ChatBodies().size(), serverB.ChatBodies().size());
    auto card = cardOf(c.target);
    ASSERT_NE(card, nullptr) << c.name;
    if (c.way == Way::Card) {
      ASSERT_NE(card->ActivateButton(), nullptr) << c.name;
      h.Press(*card->ActivateButton());
    } else {
      // A press on the card's glyph opens it in the editor, where the switch is off and can be turned on.
      h.Frame();
      const tirsane::gfx::Point at{card->Bounds().Left + 26, card->Bounds().MidY()};
      h.host.app.Scene->PointerMove(at);
      h.host.app.Scene->PointerDown({at});
      h.host.app.Scene->PointerUp({at});
      h.Frame();
      ASSERT_EQ(h.Accounts().EditorTitle()->Text(), card->Row().Name) << c.name;
      auto toggle = h.Accounts().MakeActiveToggle();
      EXPECT_FALSE(toggle->IsOn()) << c.name;
      h.Press(*toggle);
      EXPECT_TRUE(toggle->IsOn()) << c.name;
      h.Press(*h.Accounts().SaveButton());
    }
    EXPECT_EQ(h.Saved().ActiveAccountId, c.target) << c.name;
    EXPECT_EQ(h.state->Settings.ActiveAccountId, c.target) << c.name;
    // The page says which account is active: its card's chip, no "Make active" on it, the others offer it.
    for (const auto& shown : h.Accounts().BuiltCards()) {
      const bool active = shown->Row().Id == c.target;
      EXPECT_EQ(shown->Row().IsActive, active) << c.name << " " << shown->Row().Id;
      EXPECT_EQ(shown->StatusChip()->Text(), active ? "active" : "") << c.name << " " << shown->Row().Id;
      EXPECT_EQ(shown->ActivateButton() == nullptr, active) << c.name << " " << shown->Row().Id;
    }
    if (c.way == Way::Editor) {
      EXPECT_EQ(h.Accounts().MakeActiveToggle()->Text(), "This is the active account") << c.name;
      EXPECT_FALSE(h.Accounts().MakeActiveToggle()->IsEnabled()) << c.name;
    }
    h.Save(std::string("chat-settings-accounts-active-") + c.target + ".png");
    ChatPanel& pane = *h.state->PrimaryPane;
    // The pane asks the account now active for its models and takes one of them.
    for (auto deadline = std::chrono::steady_clock::now() + 10s;
         std::chrono::steady_clock::now() < deadline && c.target != "ludrin" && pane.Model().empty();) {
      h.Frame();
      pane.Update(0.016f);
      std::this_thread::sleep_for(5ms);
    }
    pane.Update(0.016f);
    EXPECT_EQ(pane.StatusLink()->Text() == "no model connected", c.target == "ludrin") << c.name;
    pane.Send("which server?");
    // The reply streams in while the frames go on, the pane being updated as the window updates it.
    for (auto deadline = std::chrono::steady_clock::now() + 20s;
         std::chrono::steady_clock::now() < deadline &&
         (pane.IsStreaming() || pane.Messages().empty() || pane.Messages().back()->Text != c.reply);) {
      h.Frame();
      pane.Update(0.016f);
      std::this_thread::sleep_for(5ms);
    }
    ASSERT_FALSE(pane.Messages().empty()) << c.name;
    EXPECT_EQ(pane.Messages().back()->Text, c.reply) << c.name;
    const auto after = std::make_pair(serverA.ChatBodies().size(), serverB.ChatBodies().size());
    EXPECT_EQ(after.first - before.first, c.target == "a" ? 1u : 0u) << c.name;
    EXPECT_EQ(after.second - before.second, c.target == "b" ? 1u : 0u) << c.name;
    // Each account keeps its own model: A its own, B one that B's server offers, never A's.
    const auto bodies = c.target == "a" ? serverA.ChatBodies() : serverB.ChatBodies();
    if (c.target == "a" && !bodies.empty()) {
      EXPECT_NE(bodies.back().find(R"("model":"probe-model-A")"), std::string::npos) << c.name;
    }
    if (c.target == "b" && !bodies.empty()) {
      EXPECT_EQ(bodies.back().find("probe-model-A"), std::string::npos) << c.name;
      EXPECT_NE(bodies.back().find(R"("model":"qwen3:8b")"), std::string::npos) << c.name;
    }
  }
}

// A press anywhere on a card opens its account, and anywhere on a provider tile picks it: on their texts
// as on their blank and glyph, through the scene's pointer entry as the window sends it.
TEST(ChatAccountsWiring, APressAnywhereOnACardOrTileDoesWhatAPressOnItDoes) {
  struct Case {
    const char* name;
    std::function<tirsane::gfx::Point(const AccountCard&)> at;
  };
  const auto middleOf = [](const tirsane::UiElement& element) {
    return tirsane::gfx::Point{element.Bounds().Left + 4, element.Bounds().MidY()};
  };
  const Case cases[] = {
      {"name", [&](const AccountCard& card) { return middleOf(*card.NameLabel()); }},
      {"detail", [&](const AccountCard& card) { return middleOf(*card.DetailLabel()); }},
      {"glyph",
       [](const AccountCard& card) {
         return tirsane::gfx::Point{card.Bounds().Left + 26, card.Bounds().MidY()};
       }},
      {"blank",
       [](const AccountCard& card) {
         return tirsane::gfx::Point{card.Bounds().Left + 52, card.Bounds().Top + 4};
       }},
  };
  for (const Case& c : cases) {
    AccountsHost h(TwoAccounts());
    ASSERT_EQ(h.Accounts().EditorTitle()->Text(), "Home box") << c.name;
    h.Frame();
    const auto& lab = h.Accounts().Card(2);
    const tirsane::gfx::Point at = c.at(*lab);
    h.host.app.Scene->PointerMove(at);
    h.host.app.Scene->PointerDown({at});
    h.host.app.Scene->PointerUp({at});
    h.Frame();
    EXPECT_EQ(h.Accounts().EditorTitle()->Text(), "Lab box") << c.name;
    EXPECT_TRUE(h.Accounts().Card(2)->IsEditing()) << c.name;
  }
  // The new account's provider tiles take a press on their title and note as on their blank.
  struct TileCase {
    const char* name;
    std::function<tirsane::gfx::Point(const ProviderTile&)> at;
  };
  const TileCase tileCases[] = {
      {"title", [&](const ProviderTile& tile) { return middleOf(*tile.TitleLines().front()); }},
      {"note", [&](const ProviderTile& tile) { return middleOf(*tile.Note()); }},
      {"blank",
       [](const ProviderTile& tile) {
         return tirsane::gfx::Point{tile.Bounds().MidX(), tile.Bounds().Top + 3};
       }},
  };
  for (const TileCase& c : tileCases) {
    AccountsHost h;
    h.Press(*h.Accounts().AddAccountButton());
    ASSERT_EQ(h.Page().Mode(), ChatSettingsMode::Create) << c.name;
    h.Frame();
    const auto& lmStudio = h.Accounts().Tiles()[1];
    ASSERT_NE(h.Accounts().SelectedProviderId(), lmStudio->Preset().Id) << c.name;
    const tirsane::gfx::Point at = c.at(*lmStudio);
    h.host.app.Scene->PointerMove(at);
    h.host.app.Scene->PointerDown({at});
    h.host.app.Scene->PointerUp({at});
    h.Frame();
    EXPECT_EQ(h.Accounts().SelectedProviderId(), lmStudio->Preset().Id) << c.name;
    EXPECT_EQ(h.Accounts().BaseUrlBox()->Text(), "http://127.0.0.1:1234/v1") << c.name;
  }
}

// Two accounts on one machine differ by their port, on their cards and in the chat's footer.
TEST(ChatAccountsWiring, TwoAccountsOnOneHostAreToldApartByTheirPort) {
  ChatSettingsData stored = TwoAccounts();
  std::vector<ProviderAccount> accounts(stored.Accounts->begin(), stored.Accounts->end());
  accounts[0].BaseUrl = "http://127.0.0.1:28191/v1";
  accounts[1].BaseUrl = "http://127.0.0.1:28192/v1";
  stored.Accounts = base::wire::MakeList(std::move(accounts));
  AccountsHost h(stored);
  const auto cards = h.Accounts().BuiltCards();
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[1]->DetailLabel()->Text().rfind("127.0.0.1:28191 \u00B7 ", 0), 0u)
      << cards[1]->DetailLabel()->Text();
  EXPECT_EQ(cards[2]->DetailLabel()->Text().rfind("127.0.0.1:28192 \u00B7 ", 0), 0u)
      << cards[2]->DetailLabel()->Text();
  EXPECT_EQ(h.state->PrimaryPane->ServerLabel(), "127.0.0.1:28191");
}

// What a model server address cannot be is refused with a sentence under the Base URL box, on Save and
// on Test connection alike, and nothing is saved or sent with it.
TEST(ChatAccountsWiring, AnAddressNoModelServerCanHaveIsRefusedOnSaveAndOnTest) {
  test::FakeModelServer server;
  ChatSettingsData stored = TwoAccounts();
  std::vector<ProviderAccount> accounts(stored.Accounts->begin(), stored.Accounts->end());
  accounts[0].BaseUrl = server.BaseUrl();
  stored.Accounts = base::wire::MakeList(std::move(accounts));
  const std::string port = server.BaseUrl().substr(std::string("http://127.0.0.1:").size());
  struct Case {
    const char* name;
    std::string address;
    std::string says;  // part of the sentence; empty when the address is fine
  };
  const Case cases[] = {
      {"ftp", "ftp://127.0.0.1:" + port, "http or https only"},
      {"user and password", "http://user:password@127.0.0.1:" + port, "user name or password"},
      {"user alone", "http://user@127.0.0.1:" + port, "user name or password"},
      {"space inside", "http://127.0.0.1:" + port + "/v1 x", "holds a space"},
      {"IPv6 with a zone id", "http://[fe80::1%25eth0]:" + port + "/v1", "host or port"},
      {"a port past 65535", "http://127.0.0.1:70000/v1", "host or port"},
      {"no scheme", "127.0.0.1:" + port, "http:// or https://"},
      {"empty", "", "empty"},
      {"too long", "http://127.0.0.1:" + port + "/" + std::string(3000, 'a'), "longer than 2048"},
      {"a well-formed one", server.BaseUrl(), ""},
  };
  for (const Case& c : cases) {
    AccountsHost h(stored);
    // The pane lists the active account's models as the module starts: that request is let land first.
    std::size_t requestsBefore = server.Requests().size();
    for (auto deadline = std::chrono::steady_clock::now() + 5s;
         std::chrono::steady_clock::now() < deadline;) {
      std::this_thread::sleep_for(100ms);
      if (server.Requests().size() == requestsBefore && requestsBefore > 0) break;
      requestsBefore = server.Requests().size();
    }
    h.Accounts().BaseUrlBox()->SetText(c.address);
    h.Press(*h.Accounts().TestConnectionButton());
    const std::string tested = c.says.empty() ? h.TestLine() : h.Accounts().TestResultLine()->Text();
    const std::string refusal = h.Accounts().AddressRefusalLine()->Text();
    if (c.says.empty()) {
      EXPECT_EQ(refusal, "") << c.name;
      EXPECT_EQ(tested.rfind("\u25CF reachable", 0), 0u) << c.name << ": " << tested;
      continue;
    }
    EXPECT_NE(refusal.find(c.says), std::string::npos) << c.name << ": " << refusal;
    EXPECT_EQ(refusal.rfind("The base URL cannot be used: ", 0), 0u) << c.name;
    EXPECT_GT(h.Accounts().AddressRefusalLine()->Bounds().Width(), 0) << c.name << ": the sentence is shown";
    h.Save(std::string("chat-settings-accounts-refused-") + c.name + ".png");
    h.Press(*h.Accounts().SaveButton());
    EXPECT_NE(h.Accounts().AddressRefusalLine()->Text().find(c.says), std::string::npos) << c.name;
    EXPECT_EQ(h.Saved().Accounts->front().BaseUrl, server.BaseUrl()) << c.name << ": nothing is saved";
    // Make active on the other card saves the account left too: it is refused as well.
    h.Press(*h.Accounts().Card(2)->ActivateButton());
    EXPECT_EQ(h.Saved().ActiveAccountId, "home") << c.name;
    EXPECT_EQ(server.Requests().size(), requestsBefore) << c.name << ": nothing is sent with it";
  }
}

// A key goes over plain http only to this machine: to another one the pair of address and key is refused
// under the Base URL box, by Save and by Test connection alike, whether the key is typed or kept for the
// account, and nothing is saved or tested; https, a loopback address or no key pass.
TEST(ChatAccountsWiring, AKeyGoesOverPlainHttpOnlyToThisMachine) {
  struct Case {
    const char* name;
    std::string address;
    std::string typed;
    std::string kept;  // the key kept for the account beforehand
    bool refused;
  };
  const Case cases[] = {
      {"http elsewhere, key typed", "http://192.0.2.10:8080/v1", "sk-typed", "", true},
      {"http to a private address, key typed", "http://10.1.2.3:11434/v1", "sk-typed", "", true},
      {"http elsewhere, key kept", "http://192.0.2.10:8080/v1", "", "sk-kept", true},
      {"http to this machine, key typed", "http://127.0.0.1:9/v1", "sk-typed", "", false},
      {"http to localhost, key kept", "http://localhost:9/v1", "", "sk-kept", false},
      {"https elsewhere, key typed", "https://192.0.2.10/v1", "sk-typed", "", false},
      {"http elsewhere, no key", "http://192.0.2.10:8080/v1", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AccountsHost h(TwoAccounts());
    if (!c.kept.empty()) h.keys->Keep("lab", c.kept);
    h.Page().AccountSelected.Invoke("lab");
    h.Accounts().BaseUrlBox()->SetText(c.address);
    h.Accounts().ApiKeyBox()->SetText(c.typed);
    h.Page().SaveRequested.Invoke();
    const ChatSettingsData stored = h.Saved();
    std::string saved;
    for (const ProviderAccount& account : *stored.Accounts)
      if (account.Id == "lab") saved = account.BaseUrl.value_or("");
    const std::string refusal = h.Accounts().AddressRefusalLine()->Text();
    if (!c.refused) {
      EXPECT_EQ(refusal, "");
      EXPECT_EQ(saved, c.address);
      continue;
    }
    EXPECT_EQ(refusal.rfind("The base URL cannot be used with a key: ", 0), 0u) << refusal;
    EXPECT_NE(refusal.find("use https, or no key"), std::string::npos) << refusal;
    h.Save(std::string("chat-settings-accounts-key-refused-") + c.name + ".png");
    EXPECT_EQ(saved, "http://127.0.0.1:11434/v1") << "nothing is saved";
    EXPECT_EQ(h.keys->Read("lab"), c.kept.empty() ? std::nullopt : std::optional<std::string>(c.kept));
    h.Page().TestConnectionRequested.Invoke();
    EXPECT_EQ(h.Accounts().TestResultLine()->Text(), "") << "nothing is tested";
  }
}

// Make active on a card refuses the account as its Save and Test would: a stored address edited by hand
// to hold a user name and password, or plain http to another machine with the account's key kept. The
// account stays inactive and its sentence shows under the Base URL box.
TEST(ChatAccountsWiring, MakeActiveRefusesAStoredAddressItsSaveWouldRefuse) {
  struct Case {
    const char* name;
    std::string address;
    std::string kept;
    std::string says;  // part of the sentence; empty when the account is made active
  };
  const Case cases[] = {
      {"user and password", "http://user:secret@127.0.0.1:9/v1", "", "user name or password"},
      {"http elsewhere with its key", "http://192.0.2.10:8080/v1", "sk-kept", "with a key"},
      {"http to this machine with its key", "http://127.0.0.1:9/v1", "sk-kept", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChatSettingsData stored = TwoAccounts();
    std::vector<ProviderAccount> accounts(stored.Accounts->begin(), stored.Accounts->end());
    accounts[1].BaseUrl = c.address;
    stored.Accounts = base::wire::MakeList(std::move(accounts));
    AccountsHost h(stored);
    if (!c.kept.empty()) h.keys->Keep("lab", c.kept);
    h.Page().ActivateAccountRequested.Invoke("lab");
    EXPECT_EQ(h.Saved().ActiveAccountId, c.says.empty() ? "lab" : "home");
    const std::string refusal = h.Accounts().AddressRefusalLine()->Text();
    if (c.says.empty())
      EXPECT_EQ(refusal, "");
    else
      EXPECT_NE(refusal.find(c.says), std::string::npos) << refusal;
  }
}

// A stored address that cannot be used (a profile edited by hand) is refused before any request, in the
// program's words: the chat answers with the sentence and the server hears nothing.
TEST(ChatAccountsWiring, AStoredAddressThatCannotBeUsedIsRefusedBeforeAnyRequest) {
  test::FakeModelServer server;
  const std::string hostPort = server.BaseUrl().substr(std::string("http://").size());
  for (const std::string& address : {"http://user:password@" + hostPort, "ftp://" + hostPort}) {
    ChatSettingsData stored = TwoAccounts();
    std::vector<ProviderAccount> accounts(stored.Accounts->begin(), stored.Accounts->end());
    accounts[0].BaseUrl = address;
    stored.Accounts = base::wire::MakeList(std::move(accounts));
    stored.DefaultModel = "qwen3:8b";
    AccountsHost h(stored);
    ChatPanel& pane = *h.state->PrimaryPane;
    pane.Send("hello?");
    for (auto deadline = std::chrono::steady_clock::now() + 10s;
         std::chrono::steady_clock::now() < deadline && (pane.IsStreaming() || pane.Messages().size() < 2);) {
      h.Frame();
      pane.Update(0.016f);
      std::this_thread::sleep_for(5ms);
    }
    ASSERT_GE(pane.Messages().size(), 2u) << address;
    EXPECT_EQ(pane.Messages().back()->Text.rfind("The base URL cannot be used: ", 0), 0u)
        << address << ": " << pane.Messages().back()->Text;
    pane.Update(0.016f);
    EXPECT_EQ(pane.StatusLink()->Text(), "no model connected") << address;
    EXPECT_TRUE(server.Requests().empty()) << address;
  }
}

// Tab visits the Accounts page in reading order: the cards, then the editor's fields as they stand.
TEST(ChatAccountsWiring, TabFollowsTheReadingOrderOfTheAccountsPage) {
  AccountsHost h(TwoAccounts());
  ChatAccountsSettings& a = h.Accounts();
  h.host.app.Scene->SetFocus(a.AddAccountButton().get());
  std::vector<const tirsane::UiElement*> visited;
  for (int i = 0; i < 14; ++i) {
    h.host.app.Scene->KeyDown({tirsane::Key::Tab});
    h.Frame();
    visited.push_back(h.host.app.Scene->Focused());
  }
  std::vector<const tirsane::UiElement*> editor = {a.ProviderPicker().get(), a.AccountNameBox().get(),
                                                   a.BaseUrlBox().get(),     a.TestConnectionButton().get(),
                                                   a.ApiKeyBox().get(),      a.AgentModeCheck().get()};
  const auto firstEditor = std::find(visited.begin(), visited.end(), editor.front());
  ASSERT_NE(firstEditor, visited.end());
  EXPECT_EQ(
      std::vector<const tirsane::UiElement*>(firstEditor, firstEditor + static_cast<long>(editor.size())),
      editor);
  // The cards come before the editor, each a stop of its own; Enter opens the one focused.
  const auto lab = std::find(visited.begin(), firstEditor, a.Card(2).get());
  ASSERT_NE(lab, firstEditor);
  h.host.app.Scene->SetFocusByKeyboard(a.Card(2).get());
  h.host.app.Scene->KeyDown({tirsane::Key::Enter});
  h.Frame();
  EXPECT_EQ(a.EditorTitle()->Text(), "Lab box");
  // Enter on its "Make active" makes it active, and the keys stay on its card in the list rebuilt.
  h.host.app.Scene->SetFocusByKeyboard(a.Card(2)->ActivateButton().get());
  h.host.app.Scene->KeyDown({tirsane::Key::Enter});
  h.Frame();
  EXPECT_EQ(h.Saved().ActiveAccountId, "lab");
  ASSERT_EQ(a.CardCount(), 3u);
  EXPECT_EQ(h.host.app.Scene->Focused(), a.Card(2).get());
  EXPECT_TRUE(h.host.app.Scene->IsFocusRingShown());
}

// Make active on the middle card of three: the card stays where it was, so a second press at the same
// point lands on the same account (now active, with nothing to press there) rather than on the one that
// would have slid under the pointer; the stored order is the order the user made.
TEST(ChatAccountsWiring, MakeActiveOnTheMiddleCardLeavesEveryCardInItsPlace) {
  ChatSettingsData stored = TwoAccounts();
  stored.ActiveAccountId.reset();
  AccountsHost h(stored);
  const auto order = [&h] {
    std::vector<std::string> ids;
    for (const auto& card : h.Accounts().BuiltCards()) ids.push_back(card->Row().Id);
    return ids;
  };
  const std::vector<std::string> before{"ludrin", "home", "lab"};
  ASSERT_EQ(order(), before);
  auto activate = h.Accounts().Card(1)->ActivateButton();
  ASSERT_NE(activate, nullptr);
  h.Frame();
  const tirsane::gfx::Point at{activate->Bounds().MidX(), activate->Bounds().MidY()};
  for (int press = 0; press < 2; ++press) {
    h.host.app.Scene->PointerMove(at);
    h.host.app.Scene->PointerDown({at});
    h.host.app.Scene->PointerUp({at});
    h.Frame();
    EXPECT_EQ(h.Saved().ActiveAccountId, "home") << "press " << press;
    EXPECT_EQ(order(), before) << "press " << press;
    EXPECT_EQ(h.Accounts().Card(1)->StatusChip()->Text(), "active") << "press " << press;
  }
  const ChatSettingsData saved = h.Saved();
  ASSERT_TRUE(saved.Accounts);
  std::vector<std::string> ids;
  for (const auto& account : *saved.Accounts) ids.push_back(TextOf(account.Id));
  EXPECT_EQ(ids, (std::vector<std::string>{"home", "lab"}));
  h.Save("chat-settings-accounts-make-active-middle.png");
}

ChatSettingsData ManyAccounts(int count) {
  std::vector<ProviderAccount> accounts;
  for (int n = 0; n < count; ++n)
    accounts.push_back(LocalAccount("a" + std::to_string(n), "Box " + std::to_string(n)));
  ChatSettingsData settings;
  settings.Accounts = base::wire::MakeList(std::move(accounts));
  settings.ActiveAccountId = "a0";
  return settings;
}

// What the Accounts page's settled frame does, scrolled to its last card, and Home's after leaving it.
std::pair<tirsane::gfx::FrameWork, tirsane::gfx::FrameWork> AccountsThenHome(int count) {
  AccountsHost h(ManyAccounts(count));
  h.Frame();
  h.Accounts().CardList()->ScrollToItem(h.Accounts().CardCount() - 1);
  h.Frame();
  h.Frame();
  const tirsane::gfx::FrameWork accounts = h.host.app.Scene->LastFrameWork();
  h.state->Route(h.state->RailIndex("Home"));
  h.Settle();
  h.Frame();
  h.Frame();
  return {accounts, h.host.app.Scene->LastFrameWork()};
}

// A card is built only near the list's view: a hundred times the accounts costs the Accounts frame, and
// Home's after it, about the same.
TEST(ChatAccountsWiring, ManyAccountsCostTheFrameWhatItShows) {
  const auto [fewAccounts, fewHome] = AccountsThenHome(100);
  const auto [manyAccounts, manyHome] = AccountsThenHome(10000);
  for (const auto& [page, few, many] :
       {std::tuple{"Accounts", fewAccounts, manyAccounts}, std::tuple{"Home", fewHome, manyHome}}) {
    EXPECT_LE(many.Placed, 2 * few.Placed + 8) << page;
    EXPECT_LE(many.Drawn, 2 * few.Drawn + 8) << page;
    EXPECT_LE(many.TextRuns, 2 * few.TextRuns + 8) << page;
  }
}

TEST(ChatSettingsFormsWiring, TheJsonViewCountsProblemsBlocksInvalidTextAndSavesAValidEdit) {
  AccountsHost h;
  h.Page().SetSelectedCategory(ChatSettingsCategory::Advanced);
  ChatJsonSettings& json = h.Page().Json();
  json.EditAsJsonButton()->Clicked.Invoke();
  h.Settle();
  ASSERT_TRUE(h.Page().ShowingJson());
  EXPECT_NE(json.JsonText().find("\"appearance\""), std::string::npos);
  EXPECT_TRUE(json.EditAsFormButton()->IsEnabled());
  EXPECT_EQ(json.StatusStrip()->ProblemText(), "no problems");
  h.Save("chat-settings-json.png");

  // A wrong kind for two settings: two errors, and the way back stays shut.
  std::string broken = json.JsonText();
  const auto replaceValue = [&](const std::string& key, const std::string& value) {
    const std::size_t at = broken.find("\"" + key + "\"");
    ASSERT_NE(at, std::string::npos) << key;
    const std::size_t colon = broken.find(':', at);
    const std::size_t end = broken.find_first_of(",\n}", colon);
    broken.replace(colon + 1, end - colon - 1, " " + value);
  };
  replaceValue("fontScale", "\"large\"");
  replaceValue("reduceMotion", "\"sometimes\"");
  json.SetJsonText(broken);
  EXPECT_EQ(json.Validation(), (JsonValidation{false, 2}));
  EXPECT_EQ(json.StatusStrip()->ProblemText(), "2 problems");
  EXPECT_FALSE(json.EditAsFormButton()->IsEnabled());
  EXPECT_EQ(json.EditAsFormButton()->Tooltip(), "Fix the problems before switching back");
  json.EditAsFormButton()->Clicked.Invoke();
  EXPECT_TRUE(h.Page().ShowingJson());
  json.SetJsonText("{ not json");
  EXPECT_FALSE(json.Validation().CanSave);

  // A valid edit is saved and the form comes back showing it.
  std::string edited = SettingsDocumentText(h);
  const std::size_t at = edited.find("\"logLevel\"");
  ASSERT_NE(at, std::string::npos);
  edited.replace(edited.find("Information", at), 11, "Debug");
  json.SetJsonText(edited);
  ASSERT_TRUE(json.EditAsFormButton()->IsEnabled());
  json.EditAsFormButton()->Clicked.Invoke();
  EXPECT_FALSE(h.Page().ShowingJson());
  EXPECT_EQ(h.Saved().LogLevel, "Debug");
  EXPECT_EQ(h.Page().Advanced().LogLevelBox()->Text(), "Debug");
}

TEST(ChatSettingsFormsWiring, DataAndAdvancedEditsAreSavedAndTheButtonsReport) {
  AccountsHost h;
  h.Page().SetSelectedCategory(ChatSettingsCategory::DataSync);
  ChatDataSyncSettings& data = h.Page().DataSync();
  EXPECT_EQ(data.DataFolderBox()->Text(), h.state->ChatDir);
  EXPECT_EQ(data.KeepSessionsBox()->Text(), "forever");
  EXPECT_EQ(data.CorpusRows().size(), 3u);
  EXPECT_EQ(data.StorageStatus()->Detail(), "\u00B7 no connection configured");
  h.Save("chat-settings-data.png");
  data.KeepSessionsBox()->SetText("2 weeks");
  data.CacheLimitBox()->SetText("1 GB");
  data.SyncToggle()->SetIsOn(false);
  data.SyncToggle()->Toggled.Invoke(false);
  ChatSettingsData saved = h.Saved();
  EXPECT_EQ(saved.KeepSessionDays, 14);
  EXPECT_EQ(saved.AttachmentCacheMb, 1024);
  EXPECT_FALSE(saved.SyncToLudrin);

  std::filesystem::create_directories(std::filesystem::path(h.state->ChatDir) / "attachments");
  base::Files::WriteAllTextAtomic(std::filesystem::path(h.state->ChatDir) / "attachments" / "a.bin",
                                  std::string(1572864, 'x'));
  data.ClearCacheButton()->Clicked.Invoke();
  EXPECT_EQ(data.StorageStatus()->State(), "connected");
  EXPECT_TRUE(data.StorageStatus()->IsOk());
  EXPECT_EQ(data.StorageStatus()->Detail(), "\u00B7 cleared 1.5 MB of cached attachments");

  h.Page().SetSelectedCategory(ChatSettingsCategory::Advanced);
  ChatAdvancedSettings& advanced = h.Page().Advanced();
  EXPECT_EQ(advanced.KeepLogsBox()->Text(), "7 days");
  advanced.RequestTimeoutBox()->SetText("9000");
  advanced.LogLevelBox()->SetText("warning");
  advanced.ExperimentFor("voiceInput")->SetIsOn(true);
  advanced.ExperimentFor("voiceInput")->Toggled.Invoke(true);
  saved = h.Saved();
  EXPECT_EQ(saved.RequestTimeoutSeconds, 3600);
  EXPECT_EQ(saved.LogLevel, "Warning");
  EXPECT_TRUE(saved.ExperimentVoiceInput);
  h.Save("chat-settings-advanced.png");

  auto clipboard = std::make_shared<test_support::MemoryClipboard>();
  h.host.app.Scene->SetClipboard(clipboard);
  // The report counts every chat: they are counted off the frame, and the report is copied when the
  // frame takes the counts.
  advanced.CopyButton()->Clicked.Invoke();
  EXPECT_FALSE(clipboard->GetText());
  h.Settle();
  EXPECT_TRUE(clipboard->GetText().value_or("").starts_with("Tirsane Chat "))
      << clipboard->GetText().value_or("");
}

constexpr const char* PeerScript = "node_modules/@dwmkerr/mock-llm/dist/main.js";
constexpr const char* PeerConfig = R"yaml(rules:
  - path: "/v1/models"
    method: GET
    response:
      status: 200
      content: |
        {"object": "list", "data": [{"id": "echo-1", "object": "model"}, {"id": "echo-2", "object": "model"}]}
)yaml";

int UnusedPort() {
  int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t size = sizeof address;
  ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(socket);
  return ntohs(address.sin_port);
}

TEST(ChatAccountsWiring, TestConnectionReachesAMockPeerAndReportsAClosedPort) {
  if (!std::filesystem::exists(PeerScript) || std::system("command -v node >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "the mock-llm peer is not installed (run scripts/setup)";
  ChatFolder config;
  base::Files::WriteAllTextAtomic(config.Path() / "mock-llm.yaml", PeerConfig);
  const int port = UnusedPort();
  base::ChildProcess peer(std::vector<std::string>{"env", "HOST=127.0.0.1", "PORT=" + std::to_string(port),
                                                   "node", std::filesystem::absolute(PeerScript).string(),
                                                   "--config", (config.Path() / "mock-llm.yaml").string()});
  AccountsHost h;
  h.Page().AddAccountRequested.Invoke();
  h.Accounts().Tiles()[5]->Picked.Invoke();
  h.Accounts().AccountNameBox()->SetText("Mock peer");
  h.Accounts().BaseUrlBox()->SetText("http://127.0.0.1:" + std::to_string(port) + "/v1");

  const base::Regex reachable(
      "^\u25CF reachable \u00B7 \\d+ ms \u00B7 2 models \u00B7 capabilities probed below$");
  std::string line;
  for (auto deadline = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < deadline;) {
    h.Page().TestConnectionRequested.Invoke();
    line = h.TestLine();
    if (reachable.IsMatch(line)) break;
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_TRUE(reachable.IsMatch(line)) << line;
  EXPECT_TRUE(h.Accounts().TestPassed());
  EXPECT_EQ(h.Accounts().DefaultModelPicker()->Items(), (std::vector<std::string>{"echo-1", "echo-2"}));
  EXPECT_EQ(h.Accounts().DefaultModelPicker()->SelectedIndex(), 0);
  h.Save("chat-settings-accounts.png");
  peer.Kill();

  h.Accounts().BaseUrlBox()->SetText("http://127.0.0.1:" + std::to_string(UnusedPort()) + "/v1");
  h.Page().TestConnectionRequested.Invoke();
  line = h.TestLine();
  EXPECT_TRUE(line.starts_with("\u00D7 unreachable \u00B7 ") && line.size() > 18) << line;
  EXPECT_FALSE(h.Accounts().TestPassed());
  EXPECT_EQ(h.Accounts().DefaultModelPicker()->Items(), (std::vector<std::string>{"echo-1", "echo-2"}));
}

// After a connection test the editor is taller by its result line; at the admin window's two sizes
// (its content area beside the rail, between the app bar and the status line) Cancel and Create stay
// whole in view rather than sliding under the editor's bottom edge.
TEST(ChatAccountsWiring, CancelAndCreateStayInViewAfterAConnectionTestAtBothWindowSizes) {
  AccountsHost h;
  h.Page().AddAccountRequested.Invoke();
  h.Accounts().Tiles()[5]->Picked.Invoke();
  h.Accounts().BaseUrlBox()->SetText("http://127.0.0.1:" + std::to_string(UnusedPort()) + "/v1");
  h.Page().TestConnectionRequested.Invoke();
  ASSERT_TRUE(h.TestLine().starts_with("\u00D7 unreachable"));
  const auto inView = [](const tirsane::UiElement& element, const tirsane::gfx::Rect& window) {
    const tirsane::gfx::Rect& b = element.Bounds();
    if (b.IsEmpty() || !element.IsVisible() || b.Top < window.Top || b.Bottom > window.Bottom) return false;
    for (const tirsane::UiElement* up = element.Parent(); up; up = up->Parent())
      if (dynamic_cast<const tirsane::ScrollView*>(up) &&
          (b.Top < up->Bounds().Top || b.Bottom > up->Bounds().Bottom))
        return false;
    return true;
  };
  for (const auto& [width, height] : {std::pair{1232.0f, 745.0f}, std::pair{976.0f, 625.0f}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(width)));
    const auto window = tirsane::gfx::Rect::FromXYWH(0, 0, width, height);
    h.state->Shell->SetBounds(window);
    h.Frame();
    h.Frame();
    EXPECT_EQ(h.Accounts().SaveButton()->Text(), "Create");
    EXPECT_TRUE(inView(*h.Accounts().CancelButton(), window))
        << h.Accounts().CancelButton()->Bounds().ToString();
    EXPECT_TRUE(inView(*h.Accounts().SaveButton(), window)) << h.Accounts().SaveButton()->Bounds().ToString();
    EXPECT_GE(h.Accounts().SaveButton()->Bounds().Left, h.Accounts().CancelButton()->Bounds().Right);
  }
  h.Save("chat-settings-accounts-tested-narrow.png");
}

// After a connection test every Tab stop of the editor is in view and shows its focus: the scene's ring
// round it, or the control's own focus for one that draws it (a text box).
TEST(ChatAccountsWiring, EveryTabStopOfTheEditorIsSeenAfterAConnectionTest) {
  AccountsHost h;
  h.Page().AddAccountRequested.Invoke();
  h.Accounts().Tiles()[5]->Picked.Invoke();
  h.Accounts().BaseUrlBox()->SetText("http://127.0.0.1:" + std::to_string(UnusedPort()) + "/v1");
  h.Press(*h.Accounts().TestConnectionButton());
  ASSERT_TRUE(h.TestLine().starts_with("\u00D7 unreachable"));
  tirsane::UiScene& scene = *h.host.app.Scene;
  const auto shown = [](const tirsane::UiElement& element) {
    tirsane::gfx::Rect visible = element.Bounds();
    for (const tirsane::UiElement* e = &element; e; e = e->Parent()) {
      if (!e->IsVisible()) return false;
      visible = visible.Intersect(e->Bounds());
    }
    return !visible.IsEmpty();
  };
  const tirsane::UiElement* editor = h.Accounts().SaveButton()->Parent();
  for (const auto& [width, height] : {std::pair{1232.0f, 745.0f}, std::pair{976.0f, 625.0f}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(width)));
    h.state->Shell->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, width, height));
    h.Frame();
    int stops = 0;
    for (int i = 0; i < 24; ++i) {
      scene.KeyDown({tirsane::Key::Tab});
      scene.KeyUp({tirsane::Key::Tab});
      h.Frame();
      const tirsane::UiElement* focused = scene.Focused();
      ASSERT_NE(focused, nullptr) << "after " << i + 1 << " Tab presses";
      const std::string what = std::string(typeid(*focused).name()) + " at " + focused->Bounds().ToString();
      EXPECT_TRUE(scene.IsFocusRingShown()) << what;
      EXPECT_TRUE(shown(*focused)) << what;
      if (tirsane::UiScene::IsInSubtree(editor, focused)) ++stops;
    }
    EXPECT_GT(stops, 0);
  }
}

}  // namespace
}  // namespace modules::chat
