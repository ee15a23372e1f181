#include "modules/chat/screens/ChatAccountsWiring.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "application/PendingWork.h"
#include "base/ErrorSentence.h"
#include "base/Files.h"
#include "base/Task.h"
#include "base/Text.h"
#include "modules/chat/contracts/AccountAddress.h"
#include "modules/chat/contracts/AccountCatalog.h"
#include "modules/chat/contracts/ApiKeyText.h"
#include "modules/chat/contracts/ChatRemoteSync.h"
#include "modules/chat/contracts/IApiKeyStore.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatSettingsSaving.h"
#include "modules/chat/screens/ChatStreamers.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/settings/ChatAccountsSettings.h"
#include "modules/chat/screens/settings/ChatAppearanceSettings.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "modules/chat/services/AccountsEditor.h"
#include "modules/chat/services/ConnectionProbeService.h"
#include "modules/chat/services/SettingsEdits.h"
#include "modules/chat/services/SettingsService.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/PasswordBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/Slider.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::chat {
namespace {

// What the accounts wiring alone keeps: the account whose server the page's model list came from.
struct AccountsWiringPart {
  std::string ModelListAccountId;
};

using State = std::shared_ptr<ChatCompositionState>;
using Editor = std::shared_ptr<AccountsEditor>;

std::vector<std::shared_ptr<ChatPanel>> AccountPanes(const ChatCompositionState& s) {
  std::vector<std::shared_ptr<ChatPanel>> panes;
  if (!s.Workbench) return panes;
  if (s.Workbench->FirstPane()) panes.push_back(s.Workbench->FirstPane());
  if (s.Workbench->SecondPane()) panes.push_back(s.Workbench->SecondPane());
  return panes;
}

void ShowTestLine(ChatSettingsPage& page, std::string text, bool passed) {
  ChatAccountsSettings& accounts = page.AccountsCategory();
  const auto& line = accounts.TestResultLine();
  const bool says = !text.empty();
  line->SetText(std::move(text));
  line->SetTooltip(std::nullopt);
  accounts.SetTestPassed(passed);
  page.Layout();
  // Where the form scrolls (a small window) the line sits under the key box, out of view.
  if (says) line->BringIntoView(line->Bounds());
}

// Under the Base URL box: why the address cannot be used, or nothing.
void ShowAddressRefusal(ChatSettingsPage& page, const std::optional<std::string>& refusal) {
  ChatAccountsSettings& accounts = page.AccountsCategory();
  const std::string text = refusal.value_or("");
  if (accounts.AddressRefusalLine()->Text() == text) return;
  accounts.AddressRefusalLine()->SetText(text);
  page.Layout();
}

std::string SavedModelOfAccount(const ChatCompositionState& s, const std::string& id) {
  return AccountCatalog::ModelOf(s.Settings, s.LudrinBaseUrl, id);
}

// Every listed account's model as the settings before the save hold it, the saved account's replaced by
// the one picked for it; accounts the save removed are forgotten with their models.
base::wire::Map<std::string> ModelsAfterSave(const ChatCompositionState& s, const ChatSettingsData& next,
                                             const std::string& savedId, const std::string& picked) {
  std::vector<std::pair<std::string, std::string>> models;
  for (const ProviderAccount& account : AccountCatalog::All(next, s.LudrinBaseUrl)) {
    const std::string id = account.Id.value_or("");
    std::string model = id == savedId && !picked.empty() ? picked : SavedModelOfAccount(s, id);
    if (!model.empty()) models.emplace_back(id, std::move(model));
  }
  return base::wire::MakeMap(std::move(models));
}

std::string ModelIn(const base::wire::Map<std::string>& models, const std::string& id) {
  for (const auto& [account, model] : *models)
    if (account == id) return model;
  return std::string();
}

void ShowAccount(ChatCompositionState& s, const ProviderAccount& account, bool creating) {
  ChatSettingsPage& page = *s.SettingsPage;
  ChatAccountsSettings& accounts = page.AccountsCategory();
  const bool builtIn = account.Id == ProviderAccount::LudrinId;
  page.SetMode(creating ? ChatSettingsMode::Create : ChatSettingsMode::Edit);
  accounts.SetSelectedProviderId(AccountsEditor::ProviderIdFor(account));
  ShowTestLine(page, "", false);
  // The switch reads whether the account is the one in use; on it an account stays active until another
  // is made so, so the active account's switch is on and cannot be turned off.
  const bool active = !creating && AccountCatalog::Active(s.Settings, s.LudrinBaseUrl).Id == account.Id;
  accounts.MakeActiveToggle()->SetIsOn(creating || active);
  accounts.MakeActiveToggle()->SetIsEnabled(!active);
  accounts.MakeActiveToggle()->SetText(active ? "This is the active account"
                                              : "Make this the active account");
  accounts.EditorTitle()->SetText(creating ? AccountsEditor::DraftName : account.DisplayName.value_or(""));
  accounts.SetSelectedAccountId(account.Id);
  accounts.ApplySelection();
  accounts.AccountNameBox()->SetText(account.DisplayName.value_or(""));
  accounts.BaseUrlBox()->SetText(account.BaseUrl.value_or(""));
  for (tirsane::UiElement* field : std::initializer_list<tirsane::UiElement*>{
           accounts.AccountNameBox().get(), accounts.BaseUrlBox().get(), accounts.ApiKeyBox().get(),
           accounts.AgentModeCheck().get(), accounts.ToolsCheck().get(), accounts.InlineImagesCheck().get(),
           accounts.ImageAttachCheck().get()})
    field->SetIsEnabled(!builtIn);
  // A kept key is never shown; the empty box reads "unchanged".
  accounts.ApiKeyBox()->SetText("");
  accounts.AgentModeCheck()->SetIsChecked(account.Capabilities.AgentMode);
  accounts.ToolsCheck()->SetIsChecked(account.Capabilities.Tools);
  accounts.InlineImagesCheck()->SetIsChecked(account.Capabilities.InlineImages);
  accounts.ImageAttachCheck()->SetIsChecked(account.Capabilities.ImageAttach);
  ShowAddressRefusal(page, std::nullopt);
  // The picker offers the model of the account shown, never another account's: the list a connection
  // test fetched belongs to the server it tested.
  tirsane::ComboBox& models = *accounts.DefaultModelPicker();
  const std::string model = creating ? std::string() : SavedModelOfAccount(s, account.Id.value_or(""));
  std::string& listed = s.PartOf<AccountsWiringPart>()->ModelListAccountId;
  if (account.Id != listed) {
    models.Items().clear();
    listed = account.Id.value_or("");
  }
  if (!model.empty() &&
      std::find(models.Items().begin(), models.Items().end(), model) == models.Items().end())
    models.Items().push_back(model);
  const auto found = std::find(models.Items().begin(), models.Items().end(), model);
  models.SetSelectedIndex(found == models.Items().end() ? (models.Items().empty() ? -1 : 0)
                                                        : static_cast<int>(found - models.Items().begin()));
}

void RefreshRegister(ChatCompositionState& s, AccountsEditor& editor, const std::string& selectedId) {
  std::vector<ChatAccountRow> rows;
  for (const AccountRow& row : editor.Rows()) {
    if (!row.Account)
      rows.push_back({row.Id, row.DisplayName, row.Detail, tirsane::IconGlyph::Plus, false, true, true});
    else
      rows.push_back({row.Id, row.DisplayName, row.Detail, ChatAccountsWiring::GlyphFor(*row.Account),
                      row.IsActive, row.CanRemove});
  }
  s.SettingsPage->AccountsCategory().SetAccounts(std::move(rows));
  const auto [account, draft] = editor.Show(selectedId);
  ShowAccount(s, account, draft);
}

ProviderAccount Collect(const ChatCompositionState& s, const AccountsEditor& editor) {
  const ChatAccountsSettings& accounts = s.SettingsPage->AccountsCategory();
  ProviderAccount account;
  account.Id = editor.SelectedId();
  account.DisplayName = base::Trim(accounts.AccountNameBox()->Text());
  account.BaseUrl = base::Trim(accounts.BaseUrlBox()->Text());
  account.Capabilities.AgentMode = accounts.AgentModeCheck()->IsChecked();
  account.Capabilities.Tools = accounts.ToolsCheck()->IsChecked();
  account.Capabilities.InlineImages = accounts.InlineImagesCheck()->IsChecked();
  account.Capabilities.ImageAttach = accounts.ImageAttachCheck()->IsChecked();
  account.RequiresApiKey = true;
  std::string kind = AccountsEditor::KindFor(accounts.SelectedProviderId());
  account.Kind = kind.empty() ? std::string(ProviderAccount::DefaultKind) : kind;
  return account;
}

// Whether requests to the account shown would carry a key: the one typed, else the one kept for it
// (read only for an address that could not carry one, the rare case).
bool ShownAccountHasKey(const ChatCompositionState& s, const AccountsEditor& editor) {
  if (!s.SettingsPage->AccountsCategory().ApiKeyBox()->Text().empty()) return true;
  if (!s.ApiKeys || editor.IsCreating()) return false;
  const std::optional<std::string> kept = s.ApiKeys->Read(editor.SelectedId());
  return kept && !kept->empty();
}

// Why the address in the form cannot be saved or tested, said under its box; none when it can: an
// address no model server can have, or plain http to another machine with a key. The built-in account's
// address is pinned, not typed: an edition without its server leaves it empty, and a chat on it says that
// no model is connected.
std::optional<std::string> RefuseTypedAddress(ChatCompositionState& s, const AccountsEditor& editor) {
  if (editor.SelectedId() == ProviderAccount::LudrinId) return std::nullopt;
  const std::string address = base::Trim(s.SettingsPage->AccountsCategory().BaseUrlBox()->Text());
  auto refusal = AccountAddress::Refusal(address);
  if (!refusal)
    if (auto keyRefusal = AccountAddress::KeyRefusal(address); keyRefusal && ShownAccountHasKey(s, editor))
      refusal = std::move(keyRefusal);
  ShowAddressRefusal(*s.SettingsPage, refusal);
  return refusal;
}

base::Task<> SyncAfterSave(std::shared_ptr<ChatRemoteSync> sync) {
  base::Task<std::optional<ChatSyncResult>> syncing = sync->SyncAsync({});
  co_await syncing;
}

base::Task<> TestConnection(std::weak_ptr<ChatCompositionState> weak,
                            std::shared_ptr<ConnectionProbeService> probe,
                            std::shared_ptr<tirsane::FrameDispatcher> dispatcher, ProviderAccount account,
                            std::optional<std::string> key) {
  const std::string id = account.Id.value_or("");
  base::Task<ConnectionProbeResult> testing = probe->TestAsync(std::move(account), std::move(key));
  ConnectionProbeResult result = co_await testing;
  auto apply = [weak, result, id] {
    auto s = weak.lock();
    if (!s || !s->SettingsPage) return;
    ChatAccountsSettings& accounts = s->SettingsPage->AccountsCategory();
    if (result.Reachable) {
      tirsane::ComboBox& models = *accounts.DefaultModelPicker();
      models.Items() = result.Models;
      s->PartOf<AccountsWiringPart>()->ModelListAccountId = id;
      if (!models.Items().empty()) models.SetSelectedIndex(0);
    }
    ShowTestLine(*s->SettingsPage, result.Line, result.Reachable);
  };
  if (dispatcher)
    dispatcher->Post(std::move(apply));
  else
    apply();
}

// `removed`: the ids of stored accounts removed since the last save. Their keys are forgotten only now
// that the removal is saved: until then the settings still hold the account, and a key forgotten early
// would leave it keyless if the user never saved.
void ApplySettings(const State& state, AccountsEditor& editor, std::vector<std::string>& removed) {
  ChatCompositionState& s = *state;
  ChatSettingsPage& page = *s.SettingsPage;
  ChatAccountsSettings& accounts = page.AccountsCategory();
  ChatAppearanceSettings& appearance = page.Appearance();
  // The keys were written before this (KeyWrites): what stays to do is the settings' own save.
  const std::string editedId = editor.SelectedId();
  const std::string activeBefore = AccountCatalog::Active(s.Settings, s.LudrinBaseUrl).Id.value_or("");
  AccountsSave saved =
      editor.Save(Collect(s, editor), accounts.ApiKeyBox()->Text(), accounts.MakeActiveToggle()->IsOn());
  removed.clear();
  try {
    if (!s.ChatDir.empty()) base::Files::CreateFolder(s.ChatDir, "chat folder");
  } catch (const base::IOException&) {
    // The chat's own writes say it when they cannot make the folder.
  }
  if (s.RemoteSync) s.RemoteSync->Forget();

  // The picked model is the model of the account the editor shows; the settings' default model is the
  // model of the account active after the save, which a switch must not carry over from another one.
  tirsane::ComboBox& models = *accounts.DefaultModelPicker();
  const int index = models.SelectedIndex();
  const std::string picked = index >= 0 && index < static_cast<int>(models.Items().size())
                                 ? base::Trim(models.Items()[static_cast<std::size_t>(index)])
                                 : std::string();
  const std::string activeAfter =
      saved.ActiveAccountId.empty() ? std::string(ProviderAccount::LudrinId) : saved.ActiveAccountId;
  ChatSettingsData next = s.Settings;
  next.Accounts = base::wire::MakeList(saved.Accounts);
  next.ActiveAccountId = saved.ActiveAccountId;
  // Kept in the settings, so that a restart still knows each account's model.
  next.AccountModels = ModelsAfterSave(s, next, editedId, picked);
  next.DefaultModel = ModelIn(next.AccountModels, activeAfter);
  next.SystemPrompt = base::Trim(accounts.SystemPromptBox()->Text());
  next.UpdatedUtc = s.UtcNow();
  next.FontScale = appearance.FontScale()->Value();
  next.Theme = SettingsEdits::ThemeFor(appearance.Theme()->SelectedIndex());
  next.LineHeight = appearance.LineHeight()->Value();
  next.ParagraphSpacing = appearance.ParagraphSpacing()->Value();
  next.ListItemSpacing = appearance.ListItemSpacing()->Value();
  next.MessageSpacing = appearance.MessageSpacing()->Value();
  next.ReadingWidth = page.ReadingWidth();
  s.Settings = next;
  s.ApplyTheme();
  for (const auto& pane : AccountPanes(s)) {
    pane->SetFontScale(s.Settings.FontScale);
    pane->SetDensity(page.CurrentDensity());
    pane->SetReadingWidth(s.Settings.ReadingWidth);
  }
  ChatSettingsSaving::Save(s, s.Settings, "the chat settings and accounts");
  const std::string defaultModel = s.Settings.DefaultModel.value_or("");
  const bool switched = activeAfter != activeBefore;
  for (const auto& pane : AccountPanes(s)) {
    // An account without a model of its own yet takes the first its server offers (the pane's model
    // list fills an empty model), never the model of the account before.
    if ((!defaultModel.empty() || switched) && defaultModel != pane->Model()) {
      pane->SetModel(defaultModel);
      pane->SyncModelPicker();
    }
    pane->SetSystemPrompt(s.Settings.SystemPrompt.value_or(""));
    // A solution's toolset keeps the panes on its own streamer; otherwise they follow the active account.
    if (!s.Toolset) {
      s.ModelClient =
          ChatStreamers::ApplyAccount(state, pane, AccountCatalog::Active(s.Settings, s.LudrinBaseUrl));
      s.PaneAgents.erase(pane.get());
    }
    pane->RefreshModels();
  }
  // An agent in use goes on with the account as it now stands: its address, its key, its capabilities.
  ChatStreamers::RebuildAgent(state);
  if (s.RemoteSync) s.Work->Track(SyncAfterSave(s.RemoteSync));
  if (s.RefreshSettingsPage) s.RefreshSettingsPage();
}

// What a save does to the key file: the typed key kept, the keys of the removed accounts forgotten.
struct KeyWrites {
  std::string AccountId;
  std::optional<std::string> Key;
  std::vector<std::string> Forget;
  bool Any() const { return Key.has_value() || !Forget.empty(); }
};

KeyWrites KeyWritesFor(const ChatCompositionState& s, const AccountsEditor& editor,
                       const std::vector<std::string>& removed) {
  KeyWrites writes;
  writes.AccountId = editor.SelectedId();
  const std::string typed = s.SettingsPage->AccountsCategory().ApiKeyBox()->Text();
  if (writes.AccountId != ProviderAccount::LudrinId && !typed.empty()) writes.Key = typed;
  const std::vector<ProviderAccount> listed = editor.Catalog();
  for (const std::string& id : removed) {
    const bool kept = id == writes.AccountId ||
                      std::any_of(listed.begin(), listed.end(), [&](const auto& a) { return a.Id == id; });
    if (!kept) writes.Forget.push_back(id);
  }
  return writes;
}

// Another program may hold the key file's lock: the writes wait for it on the pool, never on the frame,
// and only as long as the store's patience. Once they land, the rest of the save runs on the frame; when
// they could not, nothing is saved, the form keeps what was typed and its line says which file is held,
// and the save ends with the fault, so that a close waiting for it names what was not kept.
base::Task<> WriteKeysThenApply(std::weak_ptr<ChatCompositionState> weak, Editor editor,
                                std::shared_ptr<std::vector<std::string>> removed,
                                std::shared_ptr<bool> saving, std::shared_ptr<IApiKeyStore> keys,
                                std::shared_ptr<tirsane::FrameDispatcher> dispatcher, KeyWrites writes) {
  base::Task<> writing = base::Run([keys, writes] {
    if (writes.Key) keys->Keep(writes.AccountId, *writes.Key);
    for (const std::string& id : writes.Forget) keys->Forget(id);
  });
  std::exception_ptr fault;
  try {
    co_await std::move(writing);
  } catch (...) {
    fault = std::current_exception();
  }
  const std::optional<std::string> failure =
      fault ? std::optional<std::string>(base::ErrorSentence::Of(fault)) : std::nullopt;
  auto apply = [weak, editor, removed, saving, failure, accountId = writes.AccountId] {
    *saving = false;
    auto s = weak.lock();
    if (!s || !s->SettingsPage) return;
    if (failure) {
      // The line holds one row: the held file's name leads, the whole sentence is its tooltip.
      ShowTestLine(*s->SettingsPage, "Not saved: " + *failure, false);
      s->SettingsPage->AccountsCategory().TestResultLine()->SetTooltip("Nothing was saved. " + *failure +
                                                                       " Save again once it lets go.");
      return;
    }
    // The save belongs to the account it was pressed on, whichever card was chosen since.
    if (editor->SelectedId() != accountId)
      if (auto account = editor->Select(accountId, Collect(*s, *editor))) ShowAccount(*s, *account, false);
    ApplySettings(s, *editor, *removed);
  };
  if (dispatcher)
    dispatcher->Post(std::move(apply));
  else
    apply();
  if (fault) std::rethrow_exception(fault);
}

// What a close that could not wait for the save names.
std::string SavedAccountName(const ChatCompositionState& s) {
  const std::string name = base::Trim(s.SettingsPage->AccountsCategory().AccountNameBox()->Text());
  return name.empty() ? "an account and its key" : "the account \u201c" + name + "\u201d and its key";
}

// The page's save: the key writes first, off the frame, then the settings.
void SaveAccounts(const State& state, const Editor& editor,
                  const std::shared_ptr<std::vector<std::string>>& removed,
                  const std::shared_ptr<bool>& saving) {
  ChatCompositionState& s = *state;
  // One save at a time: a second press while the key file is written would race the first's outcome.
  if (*saving) return;
  KeyWrites writes = KeyWritesFor(s, *editor, *removed);
  if (!writes.Any() || !s.ApiKeys) {
    ApplySettings(state, *editor, *removed);
    return;
  }
  *saving = true;
  ShowTestLine(*s.SettingsPage, "· saving…", true);
  const std::string what = SavedAccountName(s);
  s.Work->Track(
      WriteKeysThenApply(state, editor, removed, saving, s.ApiKeys, s.Dispatcher, std::move(writes)), what);
}

}  // namespace

const std::vector<ChatProviderPreset>& ChatAccountsWiring::Presets() {
  using G = tirsane::IconGlyph;
  static const std::vector<ChatProviderPreset> List = {
      {"ollama", "Ollama", "local", G::Computer},          {"lmstudio", "LM Studio", "local", G::Settings},
      {"openai", "OpenAI-compatible", "", G::Cloud},       {"anthropic", "Anthropic", "cloud", G::Cloud},
      {"azure-openai", "Azure OpenAI", "cloud", G::Cloud}, {"custom", "Custom", "manual", G::Sliders},
  };
  return List;
}

tirsane::IconGlyph ChatAccountsWiring::GlyphFor(const ProviderAccount& account) {
  if (account.Id == ProviderAccount::LudrinId) return tirsane::IconGlyph::Bolt;
  const std::string url = account.BaseUrl.value_or("");
  if (url.find("127.0.0.1") != std::string::npos || url.find("localhost") != std::string::npos)
    return tirsane::IconGlyph::Computer;
  return tirsane::IconGlyph::Cloud;
}

void ChatAccountsWiring::Bind(const State& state) {
  ChatCompositionState& s = *state;
  ChatSettingsPage& page = *s.SettingsPage;
  ChatAccountsSettings& accounts = page.AccountsCategory();
  std::weak_ptr<ChatCompositionState> weak = state;
  auto editor = std::make_shared<AccountsEditor>(
      [weak] {
        auto locked = weak.lock();
        return locked ? locked->Settings : ChatSettingsData{};
      },
      s.LudrinBaseUrl);
  accounts.SystemPromptBox()->SetText(s.Settings.SystemPrompt.value_or(""));
  accounts.SetProviderPresets(Presets());
  ChatCompositionState* raw = state.get();

  page.ProviderPicked.Subscribe([raw, editor](const std::string& presetId) {
    if (!editor->IsCreating()) return;
    ChatAccountsSettings& a = raw->SettingsPage->AccountsCategory();
    const auto [url, capabilities] = AccountsEditor::PresetSeed(presetId);
    a.BaseUrlBox()->SetText(url);
    a.AgentModeCheck()->SetIsChecked(capabilities.AgentMode);
    a.ToolsCheck()->SetIsChecked(capabilities.Tools);
    a.InlineImagesCheck()->SetIsChecked(capabilities.InlineImages);
    a.ImageAttachCheck()->SetIsChecked(capabilities.ImageAttach);
    ShowTestLine(*raw->SettingsPage, "", false);
  });
  page.TestConnectionRequested.Subscribe([weak, editor] {
    auto locked = weak.lock();
    if (!locked) return;
    ChatCompositionState& c = *locked;
    if (const auto refusal = RefuseTypedAddress(c, *editor)) {
      ShowTestLine(*c.SettingsPage, "", false);
      return;
    }
    ShowTestLine(*c.SettingsPage, "· testing…", true);
    const ProviderAccount account = Collect(c, *editor);
    const std::string typed = c.SettingsPage->AccountsCategory().ApiKeyBox()->Text();
    if (const auto refusal = ApiKeyText::Refusal(typed)) {
      ShowTestLine(*c.SettingsPage, *refusal, false);
      return;
    }
    c.Work->Track(TestConnection(weak, c.Connection, c.Dispatcher, account, typed));
  });
  page.CancelRequested.Subscribe([raw, editor] {
    editor->Cancel();
    RefreshRegister(*raw, *editor, editor->SelectedId());
  });
  page.AccountSelected.Subscribe([raw, editor](const std::string& id) {
    if (auto account = editor->Select(id, Collect(*raw, *editor))) ShowAccount(*raw, *account, false);
  });
  page.AddAccountRequested.Subscribe([raw, editor] {
    if (auto draft = editor->AddDraft(Collect(*raw, *editor))) RefreshRegister(*raw, *editor, *draft->Id);
  });
  auto removedAccounts = std::make_shared<std::vector<std::string>>();
  auto saving = std::make_shared<bool>(false);
  page.RemoveAccountRequested.Subscribe([raw, editor, removedAccounts](const std::string& id) {
    const int removed = editor->Remove(id);
    if (removed == 0) return;
    if (removed == 2) removedAccounts->push_back(id);
    RefreshRegister(*raw, *editor, editor->SelectedId());
  });
  page.SaveRequested.Subscribe([weak, editor, removedAccounts, saving] {
    auto locked = weak.lock();
    if (!locked) return;
    // A key a request header cannot carry is refused as it is typed: nothing of the form is saved.
    const std::string typed = locked->SettingsPage->AccountsCategory().ApiKeyBox()->Text();
    if (const auto refusal = ApiKeyText::Refusal(typed)) {
      ShowTestLine(*locked->SettingsPage, *refusal, false);
      return;
    }
    // An address no model server can have is refused as it is typed: nothing of the form is saved.
    if (RefuseTypedAddress(*locked, *editor)) return;
    SaveAccounts(locked, editor, removedAccounts, saving);
  });
  // "Make active" on a card is the page's save with that account shown and its switch on: the account
  // left keeps its edits, as a click on another card keeps them, and the save stores them too.
  page.ActivateAccountRequested.Subscribe([weak, editor, removedAccounts, saving](const std::string& id) {
    auto locked = weak.lock();
    if (!locked) return;
    // The switch saves the account left too: an address of it that cannot be used stops the switch, and
    // says why under its box.
    if (RefuseTypedAddress(*locked, *editor)) return;
    if (editor->SelectedId() != id) {
      const auto account = editor->Select(id, Collect(*locked, *editor));
      if (!account) return;
      ShowAccount(*locked, *account, false);
      // The account made active is refused as its Save and Test would refuse it: its stored address may
      // have been edited by hand.
      if (RefuseTypedAddress(*locked, *editor)) return;
    }
    locked->SettingsPage->AccountsCategory().MakeActiveToggle()->SetIsOn(true);
    SaveAccounts(locked, editor, removedAccounts, saving);
  });
  RefreshRegister(s, *editor, editor->ActiveId());
}

}  // namespace modules::chat
