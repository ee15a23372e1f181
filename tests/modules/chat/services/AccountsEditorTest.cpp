/*
 * Exercises the account editor and the account catalog against a settings object held in memory.
 * The fixture stores accounts and an active id in its settings, and each editor reads them through
 * a callback. Tests then select, draft, save or remove an account and look at the returned rows or
 * save result. A save result is not written back to the settings, so later expectations in a test
 * still start from what was stored. Plain tests at the end cover the static preset and detail
 * helpers, which need no settings.
 */
#include <gtest/gtest.h>

#include "modules/chat/contracts/AccountCatalog.h"
#include "modules/chat/services/AccountsEditor.h"

namespace modules::chat {
namespace {

// Address handed to both the editor and the catalog for the built-in account; its host and port
// reappear at the start of that account's detail line.
const std::string BuiltIn = "https://ludrin.local:8443/";

// Builds a stored account that needs no key. Its capability flags show up in detail lines as
// "agent mode" and "tools", without "images".
ProviderAccount Account(std::string id, std::string url = "http://127.0.0.1:11434/v1") {
  return ProviderAccount{std::move(id),  "Local",
                         std::move(url), ProviderCapabilities{true, true, false, false},
                         false,          std::string("openai-compatible")};
}

class AccountsEditorTest : public ::testing::Test {
 protected:
  // The lambda copies the fixture's settings at the moment it is called. It captures this, so an
  // editor must not outlive the fixture.
  AccountsEditor Editor() {
    return AccountsEditor([this] { return settings_; }, BuiltIn);
  }
  // Replaces both the list and the active id. Leaving out the second argument therefore clears an
  // earlier active id rather than keeping it.
  void Store(std::vector<ProviderAccount> accounts, std::optional<std::string> active = std::nullopt) {
    settings_.Accounts = base::wire::MakeList(std::move(accounts));
    settings_.ActiveAccountId = std::move(active);
  }
  ChatSettingsData settings_{"m", "p"};
};

TEST_F(AccountsEditorTest, TheBuiltInAccountIsAlwaysFirstAndCannotBeClaimed) {
  // Nothing is stored and no active id is set, yet the built-in account is listed and counts as
  // active.
  std::vector<AccountRow> rows = Editor().Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Id, "ludrin");
  EXPECT_TRUE(rows[0].IsActive);
  EXPECT_FALSE(rows[0].CanRemove);
  EXPECT_EQ(rows[0].Detail,
            "ludrin.local:8443 \u00B7 pinned cert \u00B7 agent mode \u00B7 tools \u00B7 images");

  // A stored record that uses the built-in id is skipped, so two stored accounts still give a
  // catalog of two: the built-in one and a1.
  ProviderAccount impostor = Account("ludrin");
  impostor.DisplayName = "fake";
  // "gone" matches no account, which makes Active fall back to the built-in account instead of
  // failing.
  Store({impostor, Account("a1")}, "gone");
  const auto all = AccountCatalog::All(settings_, BuiltIn);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].DisplayName, "Ludrin (local)");
  EXPECT_EQ(all[1].Id, "a1");
  EXPECT_EQ(AccountCatalog::Active(settings_, BuiltIn).Id, "ludrin");
  settings_.ActiveAccountId = "a1";
  EXPECT_EQ(AccountCatalog::Active(settings_, BuiltIn).Id, "a1");
  // Upsert refuses the reserved id as well and returns the list unchanged, even though this list
  // contains the built-in account under that id.
  EXPECT_EQ(AccountCatalog::Upsert(all, impostor), all);
}

TEST_F(AccountsEditorTest, ADraftIsCreatedOnceAndSavedAsANewActiveAccount) {
  AccountsEditor editor = Editor();
  const std::optional<ProviderAccount> draft = editor.AddDraft(ProviderAccount{});
  ASSERT_TRUE(draft);
  // The draft gets a generated id of eight characters, so tests must read it back from the draft
  // rather than expect a fixed value.
  EXPECT_EQ(TextOf(draft->Id).size(), 8u);
  EXPECT_EQ(draft->BaseUrl, "https://");
  EXPECT_TRUE(draft->RequiresApiKey);
  // One draft can be open at a time: a second request gives an empty result until the first is
  // saved or removed.
  EXPECT_FALSE(editor.AddDraft(ProviderAccount{}));
  const auto rows = editor.Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[1].IsDraft);
  EXPECT_EQ(rows[1].DisplayName, "New account");
  EXPECT_EQ(rows[1].Detail, "unsaved \u00B7 pick a provider to begin");
  // The draft row carries no account, so code that reads rows has to test this field before using
  // it.
  EXPECT_FALSE(rows[1].Account);
  EXPECT_TRUE(editor.IsCreating());

  // The id in the form's account does not count. The save goes to the selected draft, so "ignored"
  // is replaced by the draft's id.
  const AccountsSave save = editor.Save(Account("ignored"), "", true);
  EXPECT_TRUE(save.Created);
  EXPECT_EQ(save.ActiveAccountId, *draft->Id);
  ASSERT_EQ(save.Accounts.size(), 1u);
  EXPECT_EQ(save.Accounts[0].Id, draft->Id);
  // An empty key text means there is no key to store, not that an empty key should be stored.
  EXPECT_FALSE(save.KeyToSave);
  EXPECT_FALSE(editor.IsCreating());
}

TEST_F(AccountsEditorTest, SavingAnExistingAccountWithMakeActiveOffKeepsTheActiveIdAndHandsBackTheKey) {
  Store({Account("a1"), Account("a2")});
  AccountsEditor editor = Editor();
  // Selecting reports success just when the selection moves: choosing a1 again or an unknown id
  // gives false.
  ASSERT_TRUE(editor.Select("a1", ProviderAccount{}));
  EXPECT_FALSE(editor.Select("a1", ProviderAccount{}));
  EXPECT_FALSE(editor.Select("nope", ProviderAccount{}));
  ProviderAccount edited = Account("whatever");
  edited.DisplayName = "Renamed";
  const AccountsSave save = editor.Save(edited, "sk-1", false);
  EXPECT_FALSE(save.Created);
  // No active id was stored, so the save names the built-in account, which was active by default,
  // instead of leaving the id empty.
  EXPECT_EQ(save.ActiveAccountId, "ludrin");
  ASSERT_EQ(save.Accounts.size(), 2u);
  EXPECT_EQ(save.Accounts[0].Id, "a1");  // a saved account keeps its place
  EXPECT_EQ(save.Accounts[0].DisplayName, "Renamed");
  EXPECT_EQ(save.Accounts[1].Id, "a2");
  // The key comes back paired with the selected account's id, not with the "whatever" id from the
  // form.
  EXPECT_EQ(save.KeyToSave, std::make_pair(std::string("a1"), std::string("sk-1")));

  // The built-in account cannot be edited.
  AccountsEditor other = Editor();
  // With no active id stored, a new editor starts on the built-in account. Saving there returns
  // the stored list as it was and drops the key "sk-2".
  const AccountsSave unchanged = other.Save(edited, "sk-2", false);
  EXPECT_EQ(unchanged.Accounts, *settings_.Accounts);
  EXPECT_FALSE(unchanged.KeyToSave);
}

// Make-active on a save makes the selected account the active one, whether it was stored before, is the
// built-in one or is being created; off, the active account stays, even when it is the one saved.
TEST_F(AccountsEditorTest, MakeActiveOnASaveMakesTheSelectedAccountActiveBothWays) {
  struct Case {
    const char* name;
    std::optional<std::string> active;
    std::string select;  // "draft" for a new account
    bool makeActive;
    std::string expected;  // "draft" for the new account's id
  };
  const Case cases[] = {
      {"another stored account, on", "a1", "a2", true, "a2"},
      {"and back again", "a2", "a1", true, "a1"},
      {"another stored account, off", "a1", "a2", false, "a1"},
      {"the built-in account, on", "a1", "ludrin", true, "ludrin"},
      {"from the built-in account to a stored one", std::nullopt, "a2", true, "a2"},
      {"the active account itself, off: it stays active", "a1", "a1", false, "a1"},
      {"the active account itself, on", "a1", "a1", true, "a1"},
      {"a new account, on", "a1", "draft", true, "draft"},
      {"a new account, off", "a1", "draft", false, "a1"},
  };
  // Settings and editor are rebuilt in each round, so no selection or draft carries over into the
  // next case.
  for (const Case& c : cases) {
    Store({Account("a1"), Account("a2")}, c.active);
    AccountsEditor editor = Editor();
    std::string draftId;
    if (c.select == "draft")
      draftId = TextOf(editor.AddDraft(ProviderAccount{})->Id);
    else
      editor.Select(c.select, ProviderAccount{});
    // The draft id is known only at run time, so the word "draft" in the table is swapped for the
    // real id here and in the expectation.
    const std::string shown = c.select == "draft" ? draftId : c.select;
    const AccountsSave save = editor.Save(Account(shown), "", c.makeActive);
    EXPECT_EQ(save.ActiveAccountId, c.expected == "draft" ? draftId : c.expected) << c.name;
    EXPECT_EQ(save.Created, c.select == "draft") << c.name;
  }
}

// The stored order is the order the user made: saving, switching away from or activating an account
// leaves every account where it was.
TEST_F(AccountsEditorTest, AccountsKeepTheirPlacesWhenSavedSwitchedFromOrMadeActive) {
  // Reduces a list to its ids, so the comparisons look at order and membership alone.
  const auto ids = [](const std::vector<ProviderAccount>& accounts) {
    std::vector<std::string> listed;
    for (const ProviderAccount& account : accounts) listed.push_back(TextOf(account.Id));
    return listed;
  };
  const std::vector<std::string> abc{"a", "b", "c"};
  struct Case {
    const char* name;
    std::vector<ProviderAccount> list;
    ProviderAccount account;
    std::vector<std::string> expected;
  };
  // Replacing happens at the first match and later repeats are dropped: a, b, a with a new a
  // becomes a, b. An unknown id goes to the end.
  const Case upserts[] = {
      {"the first", {Account("a"), Account("b"), Account("c")}, Account("a"), abc},
      {"the middle", {Account("a"), Account("b"), Account("c")}, Account("b"), abc},
      {"the last", {Account("a"), Account("b"), Account("c")}, Account("c"), abc},
      {"a new one is appended", {Account("a"), Account("b")}, Account("c"), abc},
      {"a repeated id keeps its first place",
       {Account("a"), Account("b"), Account("a")},
       Account("a"),
       {"a", "b"}},
  };
  for (const Case& c : upserts) {
    ProviderAccount edited = c.account;
    edited.DisplayName = "edited";
    const auto updated = AccountCatalog::Upsert(c.list, edited);
    EXPECT_EQ(ids(updated), c.expected) << c.name;
    // Comparing the two conditions catches both errors: an edited account that kept its old name
    // and another account that was renamed.
    for (const ProviderAccount& account : updated)
      EXPECT_EQ(account.DisplayName == "edited", account.Id == edited.Id) << c.name;
  }

  Store({Account("a"), Account("b"), Account("c")});
  AccountsEditor editor = Editor();
  ASSERT_TRUE(editor.Select("a", ProviderAccount{}));
  // Passes the contents of a, the account being left, while moving to b. This must not reorder the
  // catalog.
  ASSERT_TRUE(editor.Select("b", Account("a")));
  EXPECT_EQ(ids(editor.Catalog()), (std::vector<std::string>{"ludrin", "a", "b", "c"}));
  const AccountsSave save = editor.Save(Account("b"), "", true);
  EXPECT_EQ(save.ActiveAccountId, "b");
  // The saved list leaves out the built-in account, which the catalog above puts first.
  EXPECT_EQ(ids(save.Accounts), abc);
}

TEST_F(AccountsEditorTest, Removing) {
  Store({Account("a1")}, "a1");
  AccountsEditor editor = Editor();
  // The result tells the cases apart: 0 when removal is refused, 2 for a stored account and 1 for
  // an unsaved draft.
  EXPECT_EQ(editor.Remove("ludrin"), 0);
  EXPECT_EQ(editor.SelectedId(), "a1");
  EXPECT_EQ(editor.Remove("a1"), 2);
  EXPECT_EQ(editor.SelectedId(), "ludrin");
  // The settings still hold a1 here, so the editor itself has to remember the removal for the
  // catalog to shrink to the built-in account.
  EXPECT_EQ(editor.Catalog().size(), 1u);
  const auto draft = editor.AddDraft(ProviderAccount{});
  EXPECT_EQ(editor.Remove(TextOf(draft->Id)), 1);
  EXPECT_EQ(editor.SelectedId(), "a1");
  EXPECT_EQ(editor.Rows().size(), 1u);
}

TEST(AccountPresets, ProviderIdsKindsAndSeeds) {
  struct Case {
    std::string Kind, Url, Expected;
  };
  // Accounts of the same kind are told apart by address: port 11434 gives ollama, port 12345 gives
  // lmstudio, other https addresses give openai whatever the case of the scheme, and plain http
  // gives custom. For anthropic the kind wins even with port 11434, and an unknown kind is
  // returned as it is.
  for (const Case& c :
       {Case{"openai-compatible", "http://127.0.0.1:11434/v1", "ollama"},
        Case{"openai-compatible", "http://127.0.0.1:12345/v1", "lmstudio"},
        Case{"openai-compatible", "HTTPS://api.example.com", "openai"},
        Case{"openai-compatible", "http://example.com", "custom"},
        Case{"anthropic", "http://127.0.0.1:11434", "anthropic"}, Case{"other", "x", "other"}}) {
    ProviderAccount account = Account("a", c.Url);
    account.Kind = c.Kind;
    EXPECT_EQ(AccountsEditor::ProviderIdFor(account), c.Expected) << c.Url;
  }
  // A custom or missing provider id falls back to the compatible kind, while other ids pass
  // through as their own kind.
  EXPECT_EQ(AccountsEditor::KindFor("custom"), "openai-compatible");
  EXPECT_EQ(AccountsEditor::KindFor(std::nullopt), "openai-compatible");
  EXPECT_EQ(AccountsEditor::KindFor("azure-openai"), "azure-openai");
  EXPECT_EQ(AccountsEditor::KindFor("mistral"), "mistral");
  EXPECT_EQ(AccountsEditor::PresetSeed("ollama").first, "http://127.0.0.1:11434/v1");
  EXPECT_TRUE(AccountsEditor::PresetSeed("ollama").second.AgentMode);
  // An unknown preset still gives a usable start, the same bare scheme that a new draft begins
  // with.
  EXPECT_EQ(AccountsEditor::PresetSeed("unknown").first, "https://");
  // Text that does not parse as an address is shown whole, where the built-in account shows just
  // host and port.
  EXPECT_EQ(AccountsEditor::Detail(Account("a", "not a url")), "not a url \u00B7 agent mode \u00B7 tools");
  // No address yet: the line starts with what the account can do, not with a separator.
  EXPECT_EQ(AccountsEditor::Detail(Account("a", "")), "agent mode \u00B7 tools");
}

}  // namespace
}  // namespace modules::chat
