// The Accounts category driven by the composition, against a real OpenAI-compatible peer where a test
// needs one: the npm package @dwmkerr/mock-llm on 127.0.0.1 at a free port, stopped by its process id.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "ChatModuleFixture.h"
#include "application/PendingWork.h"
#include "base/ChildProcess.h"
#include "base/Files.h"
#include "base/Regex.h"
#include "modules/chat/contracts/IApiKeyStore.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/settings/AccountCard.h"
#include "modules/chat/screens/settings/ChatAccountsSettings.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "modules/chat/screens/settings/ProviderTile.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/Chip.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/PasswordBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"

namespace modules::chat {
namespace {

using namespace std::chrono_literals;
using module_test::ChatFolder;
using module_test::ChatHost;
using module_test::Utc;

// Test key store held in memory, one key per account id, with keys compared as plain strings.
// `Keys` is public so that a test can look at exactly what the wiring kept or forgot, without
// going through `Read`. Keeping a key for an id that already has one replaces it, and forgetting
// an unknown id does nothing.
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

// Only the id, name and base URL are set; the other fields keep their defaults. The stored
// accounts share one base URL, so tests tell them apart by id and name.
ProviderAccount LocalAccount(std::string id, std::string name) {
  ProviderAccount account;
  account.Id = std::move(id);
  account.DisplayName = std::move(name);
  account.BaseUrl = "http://127.0.0.1:11434/v1";
  return account;
}

// The chat module over a folder with its settings page on the Accounts category.
struct AccountsHost {
  // The order matters. Settings are stored and waited for before `Build`, so the composition
  // starts with them already in the store. The key store is swapped in only afterwards, because
  // the state it goes into does not exist until `Build` returns. The shell's bounds equal the size
  // of the surface it is drawn on, 1280 by 820.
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
  // Waits for the pending work to finish before loading, then reads from the store and not from
  // the page, so an assertion on the result is about what was really written.
  ChatSettingsData Saved() {
    host.app.Work->WhenIdleAsync().Wait();
    return *state->Store->LoadSettingsAsync({}).Result();
  }
  // Frames until the connection test has reported.
  std::string TestLine() {
    // Each round renders a frame and then reads the line, and any text but the progress text
    // counts as the report. The test must therefore be requested before this is called. After 30
    // seconds the fallback text is returned, which makes the caller's comparison fail with a
    // readable message and not hang.
    for (auto deadline = std::chrono::steady_clock::now() + 30s;
         std::chrono::steady_clock::now() < deadline;) {
      Frame();
      const std::string line = Accounts().TestResultLine()->Text();
      if (line != "· testing…") return line;
      std::this_thread::sleep_for(20ms);
    }
    return "(no answer)";
  }
  // Renders two frames and writes a picture to the test output folder. No assertion reads the
  // picture.
  void Save(const std::string& name) {
    Frame();
    Frame();
    surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name);
  }

  // Declaration order is construction order: `host` is built from `folder.Path()`, so `folder` has
  // to stay above it. It also means the host is destroyed before the folder it works in.
  ChatFolder folder;
  ChatHost host;
  std::shared_ptr<KeysKept> keys = std::make_shared<KeysKept>();
  std::shared_ptr<ChatCompositionState> state;
  std::unique_ptr<tirsane::gfx::Surface> surface = tirsane::gfx::Surface::Create(1280, 820);
};

// "home" is both first in the list and the active account, so a test that selects "lab" has an
// account that is edited without being active.
ChatSettingsData TwoAccounts() {
  ChatSettingsData settings;
  settings.Accounts = base::wire::MakeList(
      std::vector<ProviderAccount>{LocalAccount("home", "Home box"), LocalAccount("lab", "Lab box")});
  settings.ActiveAccountId = "home";
  return settings;
}

// The built-in account comes first and the stored ones follow in their stored order, hence three
// cards for two stored accounts.
TEST(ChatAccountsWiring, TheListShowsTheBuiltInAccountAndTheStoredOnesWithTheActiveOneEdited) {
  AccountsHost h(TwoAccounts());
  const auto& cards = h.Accounts().Cards();
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0]->Row().Id, "ludrin");
  EXPECT_EQ(cards[0]->Row().Glyph, tirsane::IconGlyph::Bolt);
  EXPECT_FALSE(cards[0]->RemoveButton()->IsEnabled());
  EXPECT_EQ(cards[0]->RemoveButton()->Tooltip(), "Built in · cannot be removed");
  EXPECT_EQ(cards[1]->Row().Glyph, tirsane::IconGlyph::Computer);
  // This card is both the active account and the one being edited, and "editing" wins. Once
  // another account is selected, the same chip reads "active", as the next test shows.
  EXPECT_EQ(cards[1]->StatusChip()->Text(), "editing");
  EXPECT_EQ(cards[2]->StatusChip()->Text(), "");
  EXPECT_EQ(h.Accounts().EditorTitle()->Text(), "Home box");
  EXPECT_EQ(h.Accounts().ApiKeyBox()->Text(), "");
  EXPECT_EQ(h.Accounts().KeyLabel()->Text(),
            "API key — stored in the owner-only key file on this machine, never synced");
  EXPECT_EQ(h.Page().Mode(), ChatSettingsMode::Edit);
}

TEST(ChatAccountsWiring, SelectingTheSelectedAccountChangesNothingAndAnotherShowsIt) {
  AccountsHost h(TwoAccounts());
  h.Accounts().AccountNameBox()->SetText("Home box, renamed");
  // "home" is already selected. Loading it into the editor again would replace the typed name with
  // the stored one. The title keeps the stored name while the box holds the unsaved one.
  h.Page().AccountSelected.Invoke("home");
  EXPECT_EQ(h.Accounts().AccountNameBox()->Text(), "Home box, renamed");
  EXPECT_EQ(h.Accounts().EditorTitle()->Text(), "Home box");

  // Selecting an account only moves the editor: "lab" becomes the edited card while "home" stays
  // the active one.
  h.Page().AccountSelected.Invoke("lab");
  EXPECT_EQ(h.Accounts().EditorTitle()->Text(), "Lab box");
  EXPECT_EQ(h.Accounts().Cards()[2]->StatusChip()->Text(), "editing");
  EXPECT_EQ(h.Accounts().Cards()[1]->StatusChip()->Text(), "active");
  // The edit of the account left is kept for the save.
  h.Page().AccountSelected.Invoke("home");
  EXPECT_EQ(h.Accounts().AccountNameBox()->Text(), "Home box, renamed");
}

TEST(ChatAccountsWiring, SavingTheBuiltInAccountStoresNoKeyAndKeepsTheList) {
  AccountsHost h(TwoAccounts());
  h.Page().AccountSelected.Invoke("ludrin");
  EXPECT_FALSE(h.Accounts().AccountNameBox()->IsEnabled());
  EXPECT_FALSE(h.Accounts().ApiKeyBox()->IsEnabled());
  // The box is disabled, yet code can still put text into it. This shows that the save itself
  // leaves out a key for the built-in account and does not rely on the box being locked.
  h.Accounts().ApiKeyBox()->SetText("sk-should-not-be-kept");
  h.Page().SaveRequested.Invoke();
  EXPECT_TRUE(h.keys->Keys.empty());
  // The ids are sorted before comparing, so the test fixes which accounts are stored but not their
  // order. The built-in "ludrin" is shown as a card but must not turn up in the stored list.
  const ChatSettingsData saved = h.Saved();
  std::vector<std::string> ids;
  for (const ProviderAccount& account : *saved.Accounts) ids.push_back(account.Id.value_or(""));
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"home", "lab"}));
  EXPECT_EQ(saved.ActiveAccountId, "home");
}

TEST(ChatAccountsWiring, ActiveOnKeepsTheActiveAccountForAnExistingOneAndMovesItToANewDraft) {
  AccountsHost h(TwoAccounts());
  h.Page().AccountSelected.Invoke("lab");
  // For an account that already exists, turning this on and saving leaves "home" active. For the
  // new draft further down, the same toggle does move the active account.
  h.Accounts().MakeActiveToggle()->SetIsOn(true);
  h.Accounts().ApiKeyBox()->SetText("sk-lab");
  h.Page().SaveRequested.Invoke();
  EXPECT_EQ(h.Saved().ActiveAccountId, "home");
  EXPECT_EQ(h.keys->Keys, (std::map<std::string, std::string>{{"lab", "sk-lab"}}));
  // The key never reaches a file of the chat folder.
  int files = 0;
  // Searches each regular file below the chat folder for the key's text, after `Saved` has waited
  // for the pending writes.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(h.folder.Path())) {
    if (!entry.is_regular_file()) continue;
    ++files;
    EXPECT_EQ(base::Files::ReadAllText(entry.path()).find("sk-lab"), std::string::npos) << entry.path();
  }
  // Without this, an empty folder would let the search above pass without having looked at
  // anything.
  EXPECT_GT(files, 0);

  // A new draft starts with the toggle already on, and picking a tile gives it a base URL.
  h.Page().AddAccountRequested.Invoke();
  EXPECT_EQ(h.Page().Mode(), ChatSettingsMode::Create);
  EXPECT_TRUE(h.Accounts().MakeActiveToggle()->IsOn());
  h.Accounts().Tiles()[0]->Picked.Invoke();
  EXPECT_FALSE(h.Accounts().BaseUrlBox()->Text().empty());
  h.Accounts().AccountNameBox()->SetText("Fresh");
  h.Page().SaveRequested.Invoke();
  const ChatSettingsData saved = h.Saved();
  ASSERT_EQ(saved.Accounts->size(), 3u);
  // The draft's id is not known to the test, so the active id is compared with that of the third
  // stored record. The size is asserted first because index 2 is read here.
  EXPECT_EQ(saved.ActiveAccountId, (*saved.Accounts)[2].Id);
  EXPECT_EQ((*saved.Accounts)[2].DisplayName, "Fresh");
  EXPECT_EQ(h.Page().Mode(), ChatSettingsMode::Edit);
}

TEST(ChatAccountsWiring, CancelDropsTheDraftAndRemoveForgetsAStoredAccountsKey) {
  AccountsHost h(TwoAccounts());
  h.keys->Keep("lab", "sk-lab");
  h.Page().AddAccountRequested.Invoke();
  // Three cards plus the draft, which has a card of its own before it is saved. Cancelling takes
  // the count back to three.
  ASSERT_EQ(h.Accounts().Cards().size(), 4u);
  h.Save("chat-settings-accounts-new.png");
  h.Page().CancelRequested.Invoke();
  EXPECT_EQ(h.Accounts().Cards().size(), 3u);
  EXPECT_EQ(h.Page().Mode(), ChatSettingsMode::Edit);

  // A request to remove the built-in account is ignored, so the count stays at three. Removing
  // "lab" drops its card and its key at once, with no save requested.
  h.Page().RemoveAccountRequested.Invoke("ludrin");
  EXPECT_EQ(h.Accounts().Cards().size(), 3u);
  h.Page().RemoveAccountRequested.Invoke("lab");
  EXPECT_EQ(h.Accounts().Cards().size(), 2u);
  EXPECT_TRUE(h.keys->Keys.empty());
}

// A relative path, so the peer is found only when the tests run from the folder that holds
// `node_modules`; otherwise the connection test is skipped.
constexpr const char* PeerScript = "node_modules/@dwmkerr/mock-llm/dist/main.js";
// The two models listed here are what the test later expects, both in the "2 models" of the result
// line and as the picker's items.
constexpr const char* PeerConfig = R"yaml(rules:
  - path: "/v1/models"
    method: GET
    response:
      status: 200
      content: |
        {"object": "list", "data": [{"id": "echo-1", "object": "model"}, {"id": "echo-2", "object": "model"}]}
)yaml";

// Binds to port 0, which `address{}` leaves in place, so the system picks a free port, and
// `getsockname` reads which one. The socket is closed again before returning: the peer can then
// bind that port, or the test can use it as one where nobody listens.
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
  // The peer takes its host and port from environment variables, so `env` sets them for the child
  // alone and then starts node.
  base::ChildProcess peer(std::vector<std::string>{"env", "HOST=127.0.0.1", "PORT=" + std::to_string(port),
                                                   "node", std::filesystem::absolute(PeerScript).string(),
                                                   "--config", (config.Path() / "mock-llm.yaml").string()});
  AccountsHost h;
  h.Page().AddAccountRequested.Invoke();
  h.Accounts().Tiles()[5]->Picked.Invoke();
  // Name and address are set after the tile is picked, because picking a tile fills in a base URL
  // that would overwrite the peer's.
  h.Accounts().AccountNameBox()->SetText("Mock peer");
  h.Accounts().BaseUrlBox()->SetText("http://127.0.0.1:" + std::to_string(port) + "/v1");

  // Only the time varies, so "● reachable · 12 ms · 2 models · capabilities probed below" matches.
  // The anchors rule out any extra text.
  const base::Regex reachable(
      "^\u25CF reachable \u00B7 \\d+ ms \u00B7 2 models \u00B7 capabilities probed below$");
  std::string line;
  // Node needs time to start listening, and until then a test reports a failure. Each round asks
  // anew and waits for that answer. The 20 seconds are checked only between rounds, so a slow
  // answer can carry the loop past them.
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

  // A fresh unused port is taken instead of the peer's old one, so the result does not depend on
  // how quickly the killed process lets go of its port.
  h.Accounts().BaseUrlBox()->SetText("http://127.0.0.1:" + std::to_string(UnusedPort()) + "/v1");
  h.Page().TestConnectionRequested.Invoke();
  line = h.TestLine();
  // The prefix is 18 bytes long in UTF-8, as "×" and "·" take two bytes each. A longer line
  // therefore means that a reason follows it.
  EXPECT_TRUE(line.starts_with("\u00D7 unreachable \u00B7 ") && line.size() > 18) << line;
  EXPECT_FALSE(h.Accounts().TestPassed());
  // A failed test clears the passed state but keeps the models found by the earlier successful
  // one.
  EXPECT_EQ(h.Accounts().DefaultModelPicker()->Items(), (std::vector<std::string>{"echo-1", "echo-2"}));
}

}  // namespace
}  // namespace modules::chat
